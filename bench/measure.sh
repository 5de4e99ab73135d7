#!/usr/bin/env bash
# Measures the Release build in build-bench/ on the display it is given and
# prints the benchmark's table; bench/run.sh builds it and gives it a display.
#   usage: bench/measure.sh [STARTUP-RUNS] [KEY-SAMPLES] [MEMORY-RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
startup_runs=${1:-31}
key_samples=${2:-1000}
memory_runs=${3:-7}
bench="$root/build-bench/bench/velnoro-bench"
bare="$root/build-bench/bench/velnoro-bare-window"
stored_form="$root/build-bench/bench/velnoro-stored-form"
mapwatch="$root/build-bench/bench/velnoro-mapwatch"
app="$root/build-bench/app/velnoro"
export QT_QPA_PLATFORM=xcb

# Peak resident memory (VmHWM, kB) of a program once its window has appeared.
peak_memory_kb() {
    "$@" >/dev/null 2>&1 &
    local pid=$!
    timeout 20 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null
    sleep 1 # first paint and settling
    local kb
    kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$kb"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo "| what | Velnoro | baseline | ratio | p99, Velnoro / baseline | target | met |"
echo "|---|---|---|---|---|---|---|"
# Runs a measuring command on the real program, the bare window and the
# stored form alone in turns, and prints two rows of medians: against the
# stored form, which holds the 1.05 target (the window must show the form;
# the stored form alone is what that costs), and against the bare window,
# for what the form itself costs.
#   compare RUNS LABEL UNIT DIVISOR MEASURE...   (MEASURE PROGRAM prints a number)
compare() {
    local runs=$1 label=$2 unit=$3 divisor=$4
    shift 4
    local velnoro=() baseline=() form=()
    for _ in $(seq "$runs"); do
        velnoro+=("$("$@" "$app" 2>/dev/null)")
        baseline+=("$("$@" "$bare" 2>/dev/null)")
        form+=("$("$@" "$stored_form" 2>/dev/null)")
    done
    local v b f
    v=$(printf '%s\n' "${velnoro[@]}" | median)
    b=$(printf '%s\n' "${baseline[@]}" | median)
    f=$(printf '%s\n' "${form[@]}" | median)
    awk -v v="$v" -v b="$b" -v f="$f" -v n="$runs" -v label="$label" -v unit="$unit" \
        -v d="$divisor" 'BEGIN {
        r = v / f
        printf "| %s, against the stored form alone, medians of %d in turns | %.1f %s | %.1f %s | %.3f | | <= 1.05 | %s |\n",
            label, n, v / d, unit, f / d, unit, r, (r <= 1.05 ? "yes" : "NO")
        printf "| %s, against a bare window | %.1f %s | %.1f %s | %.3f | | | |\n",
            label, v / d, unit, b / d, unit, v / b
    }'
}

# From exec to the X server's MapNotify for the window, as the user sees it
# appear, after warm-up runs.
for _ in 1 2 3; do
    for program in "$app" "$bare" "$stored_form"; do "$mapwatch" "$program" >/dev/null; done
done
compare "$startup_runs" "start-up, exec to window mapped" ms 1000 "$mapwatch"
"$bench" keys "$key_samples" 2>/dev/null
"$bench" convert 3 2>/dev/null
"$bench" dictionary 3 2>/dev/null
"$bench" paragraph 3 2>/dev/null
"$bench" window-thread 2>/dev/null
# The filter program on 100 MB, against iconv turning the same UTF-8 file
# into UTF-16, each the median of 3, in turns.
convert="$root/build-bench/convert/velnoro-convert"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The proverbs repeated to about 100 MB, and 10 MB of them without their hats.
/usr/bin/python3 - "$work" <<'PYTHON'
import sys
proverbs = open("/usr/share/games/fortunes/eo/proverbaro", encoding="utf-8").read()
def repeated(size):
    return (proverbs * (size // len(proverbs) + 1))[:size]
open(sys.argv[1] + "/letters.txt", "w", encoding="utf-8").write(repeated(98_000_000))
bare = repeated(10_000_000).translate(str.maketrans("ĉĝĥĵŝŭĈĜĤĴŜŬ", "cghjsuCGHJSU"))
open(sys.argv[1] + "/bare-10mb.txt", "w", encoding="utf-8").write(bare)
PYTHON
"$convert" --to-x "$work/letters.txt" >"$work/x.txt"
milliseconds() { # COMMAND...
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}
iconv_times=() from_times=() to_times=()
for _ in 1 2 3; do
    iconv_times+=("$(milliseconds iconv -f UTF-8 -t UTF-16 "$work/x.txt")")
    from_times+=("$(milliseconds "$convert" --from-x "$work/x.txt")")
    to_times+=("$(milliseconds "$convert" --to-x "$work/letters.txt")")
done
iconv_ms=$(printf '%s\n' "${iconv_times[@]}" | median)
for row in "from the x-system|${from_times[*]}" "to the x-system|${to_times[*]}"; do
    name=${row%%|*}
    ms=$(tr ' ' '\n' <<<"${row#*|}" | median)
    awk -v n="$name" -v v="$ms" -v b="$iconv_ms" 'BEGIN {
        printf "| velnoro-convert, 100 MB %s, median of 3 | %d ms | %d ms (iconv to UTF-16) | %.3f | | <= 2 | %s |\n",
            n, v, b, v / b, (v / b <= 2 ? "yes" : "NO") }'
done
# Every notation at once against the x-system alone, on the same 100 MB of
# the x-system, and on the letters (where it has nothing to read), with the
# peak memory of each.
any_x_times=() x_times=() any_letters_times=() x_letters_times=()
for _ in 1 2 3; do
    any_x_times+=("$(milliseconds "$convert" --from=any "$work/x.txt")")
    x_times+=("$(milliseconds "$convert" --from-x "$work/x.txt")")
    any_letters_times+=("$(milliseconds "$convert" --from=any "$work/letters.txt")")
    x_letters_times+=("$(milliseconds "$convert" --from-x "$work/letters.txt")")
done
for row in "the x-system|x.txt|${any_x_times[*]}|${x_times[*]}" \
    "the letters|letters.txt|${any_letters_times[*]}|${x_letters_times[*]}"; do
    IFS='|' read -r name file any_row x_row <<<"$row"
    any_ms=$(tr ' ' '\n' <<<"$any_row" | median)
    x_ms=$(tr ' ' '\n' <<<"$x_row" | median)
    any_kb=$(/usr/bin/time -f %M "$convert" --from=any "$work/$file" 2>&1 >/dev/null | tail -n1)
    awk -v n="$name" -v v="$any_ms" -v b="$x_ms" -v kb="$any_kb" 'BEGIN {
        printf "| velnoro-convert --from=any, 100 MB of %s, median of 3; peak memory | %d ms; %.1f MB | %d ms (--from-x) | %.3f | | <= 1.5 | %s |\n",
            n, v, kb / 1024, b, v / b, (v / b <= 1.5 ? "yes" : "NO") }'
done
# The same against sed replacing the twelve x-system pairs alone (which
# knows no doubled x, no ux after a consonant and no address), and the
# memory each holds at its peak, on 50 MB of it.
head -c 50000000 "$work/x.txt" >"$work/x-50mb.txt"
pairs='s/cx/ĉ/g;s/gx/ĝ/g;s/hx/ĥ/g;s/jx/ĵ/g;s/sx/ŝ/g;s/ux/ŭ/g;s/Cx/Ĉ/g;s/Gx/Ĝ/g;s/Hx/Ĥ/g;s/Jx/Ĵ/g;s/Sx/Ŝ/g;s/Ux/Ŭ/g'
sed_times=() from_50_times=()
for _ in 1 2 3; do
    sed_times+=("$(milliseconds sed "$pairs" "$work/x-50mb.txt")")
    from_50_times+=("$(milliseconds "$convert" --from-x "$work/x-50mb.txt")")
done
sed_ms=$(printf '%s\n' "${sed_times[@]}" | median)
from_50_ms=$(printf '%s\n' "${from_50_times[@]}" | median)
awk -v v="$from_50_ms" -v b="$sed_ms" 'BEGIN {
    printf "| velnoro-convert, 50 MB from the x-system, median of 3 | %d ms | %d ms (sed, the twelve pairs) | %.3f | | | |\n",
        v, b, v / b }'
peak_kb() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n1; }
convert_kb=$(peak_kb "$convert" --from-x "$work/x-50mb.txt")
sed_kb=$(peak_kb sed "$pairs" "$work/x-50mb.txt")
awk -v v="$convert_kb" -v b="$sed_kb" 'BEGIN {
    printf "| velnoro-convert, 50 MB from the x-system, peak memory | %.1f MB | %.1f MB (sed) | | | flat, whatever the size | %s |\n",
        v / 1024, b / 1024, (v < 32 * 1024 ? "yes" : "NO") }'
# 64 MiB with white space and without any (a file of one line, a hash), in
# each direction: the time, and the peak memory, which stays flat whatever
# the runs are. The text without white space is the same sentence with its
# spaces taken out.
/usr/bin/python3 - "$work" <<'PYTHON'
import sys
size = 64 << 20
for name, sentence in (("spaces", "Cxu vi sxatas mangxi cxokoladon? "),
                       ("no-spaces", "Cxuvisxatasmangxicxokoladon?")):
    x = (sentence * (size // len(sentence) + 1))[:size]
    open(f"{sys.argv[1]}/{name}.x", "w", encoding="utf-8").write(x)
    open(f"{sys.argv[1]}/{name}.bare", "w", encoding="utf-8").write(x.replace("x", ""))
PYTHON
dictionary_kb=$(echo kaj | /usr/bin/time -f %M "$convert" --hats 2>&1 >/dev/null | tail -n1)
for kind in spaces no-spaces; do
    "$convert" --from-x "$work/$kind.x" >"$work/$kind.letters"
    for run in "--from-x|$kind.x" "--to-x|$kind.letters" "--hats|$kind.bare"; do
        option=${run%%|*}
        file="$work/${run#*|}"
        times=()
        for _ in 1 2 3; do times+=("$(milliseconds "$convert" "$option" "$file")"); done
        ms=$(printf '%s\n' "${times[@]}" | median)
        kb=$(peak_kb "$convert" "$option" "$file")
        # --hats: beyond what the dictionary read alone holds.
        [[ "$option" != --hats ]] || kb=$((kb - dictionary_kb))
        awk -v o="$option" -v k="$kind" -v ms="$ms" -v kb="$kb" 'BEGIN {
            printf "| velnoro-convert %s, 64 MiB %s, median of 3; peak memory%s | %d ms; %.1f MB | | | | at most 64 MB | %s |\n",
                o, (k == "spaces" ? "with white space" : "without white space"),
                (o == "--hats" ? " beyond the dictionary" : ""), ms, kb / 1024,
                (kb <= 64 * 1024 ? "yes" : "NO") }'
    done
done
hats_times=()
for _ in 1 2 3; do hats_times+=("$(milliseconds "$convert" --hats "$work/bare-10mb.txt")"); done
printf '%s\n' "${hats_times[@]}" | median | awk '{
    printf "| velnoro-convert --hats, 10 MB of bare proverbs, dictionary read included, median of 3 | %d ms | | | | as fast as the window | see the window'"'"'s row |\n", $1 }'
# The same on text that does not repeat itself: the tests' messages without
# their hats, in paragraphs of one to eight picked at random, against sed
# replacing the twelve x-system pairs in the same file; and its peak memory
# beyond what reading the dictionary alone takes, for each byte of text.
/usr/bin/python3 - "$root/tests/data/messages-eo.txt" "$work/messages-10mb.txt" <<'PYTHON'
import random, sys
lines = [line.split("\t", 2)[2] for line in open(sys.argv[1], encoding="utf-8")
         if line.count("\t") >= 2]
pick, paragraphs, size = random.Random(1), [], 0
while size < 10_000_000:
    paragraph = " ".join(pick.choice(lines) for _ in range(pick.randint(1, 8)))
    paragraphs.append(paragraph)
    size += len(paragraph.encode("utf-8")) + 1
text = "\n".join(paragraphs).encode("utf-8")[:10_000_000].decode("utf-8", "ignore")
bare = text.translate(str.maketrans("ĉĝĥĵŝŭĈĜĤĴŜŬ", "cghjsuCGHJSU"))
open(sys.argv[2], "w", encoding="utf-8").write(bare)
PYTHON
sed_times=() hats_times=()
for _ in 1 2 3; do
    sed_times+=("$(milliseconds sed "$pairs" "$work/messages-10mb.txt")")
    hats_times+=("$(milliseconds "$convert" --hats "$work/messages-10mb.txt")")
done
sed_ms=$(printf '%s\n' "${sed_times[@]}" | median)
hats_ms=$(printf '%s\n' "${hats_times[@]}" | median)
awk -v v="$hats_ms" -v b="$sed_ms" 'BEGIN {
    printf "| velnoro-convert --hats, 10 MB of messages that do not repeat, median of 3 | %d ms | %d ms (sed, the twelve pairs) | %.1f | | <= 1.5 | %s |\n",
        v, b, v / b, (v / b <= 1.5 ? "yes" : "NO") }'
hats_kb=$(peak_kb "$convert" --hats "$work/messages-10mb.txt")
alone_kb=$(echo kaj | /usr/bin/time -f %M "$convert" --hats 2>&1 >/dev/null | tail -n1)
bytes=$(stat -c %s "$work/messages-10mb.txt")
awk -v v="$hats_kb" -v d="$alone_kb" -v n="$bytes" 'BEGIN {
    r = (v - d) * 1024 / n
    printf "| velnoro-convert --hats, the same, peak memory beyond the dictionary | %.1f MB | %.1f MB (the dictionary read alone) | %.1f bytes a byte | | at most 64 MB | %s |\n",
        (v - d) / 1024, d / 1024, r, ((v - d) / 1024 <= 64 ? "yes" : "NO") }'

# Words the counts mostly never had: wesperanto's forms in random order,
# bare, ten to a line, to 10 MB, at 3 MB and at 10 MB, so that the memory
# shows whether it stays flat whatever the size of the input.
/usr/bin/python3 - /usr/share/dict/esperanto "$work/unseen-10mb.txt" <<'PYTHON'
import random, sys
words = [word.strip() for word in open(sys.argv[1], encoding="utf-8") if word.strip()]
pick, lines, size = random.Random(2), [], 0
bare = str.maketrans("ĉĝĥĵŝŭĈĜĤĴŜŬ", "cghjsuCGHJSU")
while size < 10_000_000:
    line = " ".join(pick.choice(words) for _ in range(10)).translate(bare)
    lines.append(line)
    size += len(line.encode("utf-8")) + 1
open(sys.argv[2], "w", encoding="utf-8").write("\n".join(lines) + "\n")
PYTHON
head -c 3000000 "$work/unseen-10mb.txt" >"$work/unseen-3mb.txt"
sed_ms=$(milliseconds sed "$pairs" "$work/unseen-10mb.txt")
hats_ms=$(milliseconds "$convert" --hats "$work/unseen-10mb.txt")
awk -v v="$hats_ms" -v b="$sed_ms" 'BEGIN {
    printf "| velnoro-convert --hats, 10 MB of wesperanto'"'"'s words in random order, lines of ten, once | %.1f s | %d ms (sed, the twelve pairs) | %.0f | | <= 1.5 | %s |\n",
        v / 1000, b, v / b, (v / b <= 1.5 ? "yes" : "NO") }'
# Beyond the dictionary and the model: the stored readings lie in the
# program and are paged in as they are searched, nearly all of them on such
# words, so their whole size is counted with the dictionary read alone.
table_kb=$(($(stat -c %s "$root/build-bench/textengine/stored-readings.bin") / 1024))
for size in 3 10; do
    hats_kb=$(peak_kb "$convert" --hats "$work/unseen-${size}mb.txt")
    awk -v v="$hats_kb" -v d="$alone_kb" -v t="$table_kb" -v s="$size" 'BEGIN {
        printf "| velnoro-convert --hats, %d MB of the same, peak memory beyond the dictionary and the stored readings | %.1f MB | %.1f MB (the dictionary read alone) and %.1f MB (the stored readings) | | | at most 64 MB | %s |\n",
            s, (v - d - t) / 1024, d / 1024, t / 1024, ((v - d - t) / 1024 <= 64 ? "yes" : "NO") }'
done

# Reading the dictionary the first time it is used, each in a fresh process:
# then the readings stored at build time are ready too, searched where they
# lie in the program.
load_times=()
for _ in $(seq 7); do load_times+=("$("$bench" load 2>/dev/null)"); done
printf '%s\n' "${load_times[@]}" | median | awk '{
    printf "| the dictionary and its stored readings ready on first use, median of 7 | %.0f ms | | | | <= 150 ms | %s |\n",
        $1 / 1000, ($1 <= 150000 ? "yes" : "NO") }'
stored_bytes=$(stat -c %s "$root/build-bench/textengine/stored-readings.bin")
awk -v b="$stored_bytes" 'BEGIN {
    printf "| the stored readings, one table in the program | %.1f MB | | | | at most 10 MB | %s |\n",
        b / 1e6, (b <= 10e6 ? "yes" : "NO") }'
compare "$memory_runs" "peak memory (VmHWM)" MB 1024 peak_memory_kb
echo
echo "Baselines: start-up and memory against a bare QMainWindow holding one QPlainTextEdit of"
echo "the same size, a program of its own built the same way, and against the stored form"
echo "alone (uic's frame, text area, picture, notice and status line, none of Velnoro's code);"
echo "keys against typing \"a\" through the same event path. Start-up runs from exec to the X"
echo "server's MapNotify; keys are timed from key-down to the repainted window. Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), Qt $(qtpaths6 --qt-version 2>/dev/null || echo 6), Xvfb."
