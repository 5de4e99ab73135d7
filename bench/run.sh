#!/usr/bin/env bash
# Builds the benchmark in Release and prints one table: start-up and peak
# memory of the real executable against a bare Qt window built the same way,
# and every key at several document sizes against typing "a". Runs under its
# own Xvfb.
#   usage: bench/run.sh [STARTUP-RUNS] [KEY-SAMPLES] [MEMORY-RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [[ -z "${VELNORO_BENCH_INSIDE_XVFB:-}" ]]; then
    bash "$root/scripts/install-deps.sh" build test >&2
    bash "$root/scripts/build.sh" "$root/build-bench" -DCMAKE_BUILD_TYPE=Release \
        -DVELNORO_BUILD_TESTS=OFF -DVELNORO_BUILD_BENCH=ON >&2
    export VELNORO_BENCH_INSIDE_XVFB=1
    exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -nolisten tcp -noreset" \
        bash "$0" "$@"
fi

startup_runs=${1:-31}
key_samples=${2:-1000}
memory_runs=${3:-7}
bench="$root/build-bench/bench/velnoro-bench"
bare="$root/build-bench/bench/velnoro-bare-window"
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
# From exec to the X server's MapNotify for the window, as the user sees it
# appear: the real program and the bare window in turns, after warm-up runs.
for _ in 1 2 3; do "$mapwatch" "$app" >/dev/null; "$mapwatch" "$bare" >/dev/null; done
velnoro_us=()
bare_us=()
for _ in $(seq "$startup_runs"); do
    velnoro_us+=("$("$mapwatch" "$app" 2>/dev/null)")
    bare_us+=("$("$mapwatch" "$bare" 2>/dev/null)")
done
velnoro_start=$(printf '%s\n' "${velnoro_us[@]}" | median)
bare_start=$(printf '%s\n' "${bare_us[@]}" | median)
awk -v v="$velnoro_start" -v b="$bare_start" -v n="$startup_runs" 'BEGIN {
    r = v / b
    printf "| start-up, exec to window mapped, median of %d | %.1f ms | %.1f ms | %.3f | | <= 1.05 | %s |\n",
        n, v / 1000, b / 1000, r, (r <= 1.05 ? "yes" : "NO")
}'
"$bench" keys "$key_samples" 2>/dev/null
velnoro_kb=()
bare_kb=()
for _ in $(seq "$memory_runs"); do
    velnoro_kb+=("$(peak_memory_kb "$app")")
    bare_kb+=("$(peak_memory_kb "$bare")")
done
velnoro_peak=$(printf '%s\n' "${velnoro_kb[@]}" | median)
bare_peak=$(printf '%s\n' "${bare_kb[@]}" | median)
awk -v v="$velnoro_peak" -v b="$bare_peak" -v n="$memory_runs" 'BEGIN {
    r = v / b
    printf "| peak memory (VmHWM), median of %d | %.1f MB | %.1f MB | %.3f | | <= 1.05 | %s |\n",
        n, v / 1024, b / 1024, r, (r <= 1.05 ? "yes" : "NO")
}'
echo
echo "Baselines: start-up and memory against a bare QMainWindow holding one QPlainTextEdit of"
echo "the same size, a program of its own built the same way; keys against typing \"a\" through"
echo "the same event path. Start-up runs from exec to the X server's MapNotify; keys are timed"
echo "from key-down to the repainted window. Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), Qt $(qtpaths6 --qt-version 2>/dev/null || echo 6), Xvfb."
