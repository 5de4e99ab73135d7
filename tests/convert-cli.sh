#!/usr/bin/env bash
# velnoro-convert as scripts use it: its options, standard input and files,
# the bytes it keeps, input that is not UTF-8, missing files, and rewriting
# in place, whole or not at all, even when the disk fills in the middle.
#   usage: convert-cli.sh PATH-TO-VELNORO-CONVERT VERSION
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/harness.sh
. "$here/lib/harness.sh"
convert=$(realpath "${1:?usage: $0 PATH-TO-VELNORO-CONVERT VERSION}")
version=${2:?usage: $0 PATH-TO-VELNORO-CONVERT VERSION}
cd "$harness_work" || exit 1

status_of() { local status=0; "$@" >/dev/null 2>&1 || status=$?; echo "$status"; }
check "--help" grep -q '^Usage: velnoro-convert --from=NOTATION | --to=NOTATION | --from-x | --to-x | --hats' <<<"$("$convert" --help)"
check "--version" equals "velnoro-convert (Velnoro) $version" "$("$convert" --version | head -n1)"
check "--help and --version end well" equals "0 0" \
    "$(status_of "$convert" --help) $(status_of "$convert" --version)"
check "no conversion chosen: status 2" equals 2 "$(status_of "$convert" file.txt)"
check "an unknown option: status 2" equals 2 "$(status_of "$convert" --from-x --fast)"
check "--in-place without files: status 2" equals 2 "$(status_of "$convert" --to-x --in-place)"

check "standard input to standard output" equals "Ĉu vi ŝatas ĝin? Linux" \
    "$(printf 'Cxu vi sxatas gxin? Linux' | "$convert" --from-x)"
printf '\xef\xbb\xbfCxu vi sxatas gxin?\r\nJes, mi sxatas.\r\n' >bom-crlf.txt
printf '\xef\xbb\xbfĈu vi ŝatas ĝin?\r\nJes, mi ŝatas.\r\n' >bom-crlf.expected
"$convert" --from-x bom-crlf.txt >bom-crlf.out
check "byte-order mark and CRLF kept" cmp bom-crlf.out bom-crlf.expected
"$convert" --to-x bom-crlf.out >back.out
check "and back, byte for byte" cmp back.out bom-crlf.txt
printf 'Chu vi povas shanghi la paghon?\n' >h-system.txt
check "--hats puts back the hats of the h-system" equals "Ĉu vi povas ŝanĝi la paĝon?" \
    "$("$convert" --hats h-system.txt)"

# A word of a million letters (a hash, a base64 block): each conversion
# finishes and leaves it as it was.
million_letters() { head -c 1000000 /dev/zero | tr '\0' a; printf ' %s\n' "$1"; }
million_letters sxi >long-word.x
million_letters ŝi >long-word.letters
million_letters cu >long-word.bare
million_letters ĉu >long-word.hats
"$convert" --from-x long-word.x >long-word.out
check "a million letters, --from-x" cmp long-word.out long-word.letters
"$convert" --to-x long-word.letters >long-word.out
check "a million letters, --to-x" cmp long-word.out long-word.x
"$convert" --hats long-word.bare >long-word.out
check "a million letters, --hats" cmp long-word.out long-word.hats

# Not UTF-8, between two good files: named with its line, nothing of it
# written, the others done, status 2.
printf 'cxu\n' >good1.txt
printf 'unu\ndu \xe6u\n' >latin3.txt
printf 'sxi\n' >good2.txt
mixed_status=0
"$convert" --from-x good1.txt latin3.txt good2.txt >mixed.out 2>mixed.err || mixed_status=$?
check "not UTF-8: status 2" equals 2 "$mixed_status"
check "not UTF-8: the file and the line named" grep -q 'latin3.txt:2: not UTF-8' mixed.err
check "not UTF-8: nothing written for it, the others done" equals $'ĉu\nŝi' "$(cat mixed.out)"

# Both kinds of failure: the worse status, 2, whichever comes first.
status_of_both() { local status=0; "$convert" --from-x "$@" >/dev/null 2>&1 || status=$?; echo "$status"; }
check "not UTF-8, then a missing file: status 2" equals 2 "$(status_of_both latin3.txt missing.txt)"
check "a missing file, then not UTF-8: status 2" equals 2 "$(status_of_both missing.txt latin3.txt)"

missing_status=0
"$convert" --from-x good1.txt missing.txt good2.txt >missing.out 2>missing.err || missing_status=$?
check "a missing file: status 1" equals 1 "$missing_status"
check "a missing file: named" grep -q 'missing.txt' missing.err
check "a missing file: the others done" equals $'ĉu\nŝi' "$(cat missing.out)"

# In place: each file rewritten.
cp good1.txt in-place1.txt
cp h-system.txt in-place2.txt
"$convert" --from-x --in-place in-place1.txt good2.txt
check "in place: rewritten" equals "ĉu ŝi" "$(cat in-place1.txt good2.txt | tr '\n' ' ' | sed 's/ $//')"
check "in place: status 0" equals 0 "$(status_of "$convert" --to-x --in-place in-place1.txt)"
check "in place: and back" equals "cxu" "$(cat in-place1.txt)"

# In place, as in-place tools on Linux do: the owner, group and mode stay
# (as root, for a file of another user's); a read-only file and a file with
# a second name are refused, left exactly as they were; a symbolic link
# stays one, and the file it names is rewritten.
mode_and_owner() { stat -c '%a %U:%G' "$1"; }
printf 'cxu\n' >owned.txt
chmod 640 owned.txt
if [[ $(id -u) -eq 0 ]]; then
    chown nobody:nogroup owned.txt
    "$convert" --from-x --in-place owned.txt
    check "in place: another user's file keeps its owner, group and mode" equals \
        "640 nobody:nogroup ĉu" "$(mode_and_owner owned.txt) $(cat owned.txt)"
else
    echo "SKIP: another user's file (not root)"
    "$convert" --from-x --in-place owned.txt
    check "in place: the file keeps its mode" equals "640 ĉu" \
        "$(stat -c %a owned.txt) $(cat owned.txt)"
fi
printf 'cxu\n' >read-only.txt
chmod 444 read-only.txt
read_only_status=0
"$convert" --from-x --in-place read-only.txt good2.txt 2>read-only.err || read_only_status=$?
check "in place, read-only: status 1" equals 1 "$read_only_status"
check "in place, read-only: said" grep -q 'read-only.txt: not rewritten, left as it was: it is read-only' \
    read-only.err
check "in place, read-only: left as it was" equals "444 cxu" \
    "$(stat -c %a read-only.txt) $(cat read-only.txt)"
printf 'cxu\n' >linked.txt
ln linked.txt second-name.txt
linked_status=0
"$convert" --from-x --in-place linked.txt 2>linked.err || linked_status=$?
check "in place, two names: status 1" equals 1 "$linked_status"
check "in place, two names: said" grep -q 'linked.txt: not rewritten.*2 names' linked.err
check "in place, two names: both left as they were" equals "cxu cxu 2" \
    "$(cat linked.txt) $(cat second-name.txt) $(stat -c %h linked.txt)"
printf 'cxu\n' >target.txt
ln -s target.txt link.txt
"$convert" --from-x --in-place link.txt
check "in place, a symbolic link: still one, its file rewritten" equals "target.txt ĉu" \
    "$(readlink link.txt) $(cat target.txt)"

# Output that cannot be written (a full disk) is an error, not success: said
# once, and no later file is read for it.
full_output_status=0
"$convert" --from-x good1.txt good2.txt missing.txt >/dev/full 2>full-output.err || full_output_status=$?
check "standard output full: status 1" equals 1 "$full_output_status"
check "standard output full: said once, and the rest not tried" equals \
    "velnoro-convert: standard output: could not write" "$(cat full-output.err)"
for _ in $(seq 3000); do printf 'Ĉu vi ŝatas ĝin? '; done >letters.txt
for conversion in --to-x --hats; do
    full_output_status=0
    "$convert" "$conversion" letters.txt letters.txt >/dev/full 2>full-output.err || full_output_status=$?
    check "standard output full, $conversion: status 1, said once" equals \
        "1 velnoro-convert: standard output: could not write" "$full_output_status $(cat full-output.err)"
done

# In place, the set-user-ID, set-group-ID and sticky bits are kept too.
for mode in 4755 2755 1755; do
    printf 'cxu\n' >"mode-$mode.txt"
    chmod "$mode" "mode-$mode.txt"
    "$convert" --from-x --in-place "mode-$mode.txt"
    check "in place: mode $mode kept" equals "$mode ĉu" "$(stat -c %a "mode-$mode.txt") $(cat "mode-$mode.txt")"
done

# A file removed while it is rewritten is not made again: its owner and mode
# are gone with it.
head -c 100000000 < <(yes 'Cxu vi sxatas gxin?') >removed.txt
"$convert" --from-x --in-place removed.txt 2>removed.err &
converting=$!
# The new file is open once the filter holds a file it made (Qt makes it
# nameless where it can, to be named at the end).
new_file_waits() { find "/proc/$converting/fd" -lname '*(deleted)' 2>/dev/null | grep -q .; }
! poll 30 new_file_waits || rm removed.txt
removed_status=0
wait "$converting" || removed_status=$?
check "removed meanwhile: status 1" equals 1 "$removed_status"
check "removed meanwhile: said" grep -q 'removed.txt: not rewritten.*could not be read' removed.err
check "removed meanwhile: not made again, no new file left" equals "" "$(ls removed.txt* 2>/dev/null)"

# Standard input from a pipe and from a file, whole; from a file, read from
# where it stands, as cat reads it.
check "standard input from a file" equals "ĉu" "$("$convert" --from-x <good1.txt)"
printf 'unu cxu\n' >partly-read.x
printf 'unu cu\n' >partly-read.bare
check "standard input from where it stands, --from-x" equals "ĉu" \
    "$({ head -c 4 >/dev/null; "$convert" --from-x; } <partly-read.x)"
check "standard input from where it stands, --hats" equals "ĉu" \
    "$({ head -c 4 >/dev/null; "$convert" --hats; } <partly-read.bare)"

# A run without white space longer than the filter holds as one word, in
# each direction: all of it comes through, its letters converted.
run_of() { head -c "$1" /dev/zero | tr '\0' "$2"; }
{ run_of 20000000 a; printf 'sxi'; run_of 20000000 b; printf ' cxu\n'; } >long-run.x
{ run_of 20000000 a; printf 'ŝi'; run_of 20000000 b; printf ' ĉu\n'; } >long-run.letters
"$convert" --from-x <long-run.x >long-run.out
check "a run of 40 MB, --from-x from a pipe" cmp long-run.out long-run.letters
"$convert" --to-x long-run.letters >long-run.out
check "a run of 40 MB, --to-x" cmp long-run.out long-run.x
{ run_of 20000000 a; printf ' cu\n'; } >long-run.bare
{ run_of 20000000 a; printf ' ĉu\n'; } >long-run.hats
"$convert" --hats <long-run.bare >long-run.out
check "a run of 20 MB, --hats from a pipe" cmp long-run.out long-run.hats

# Some megabytes of text are read in pieces at once, a thread each; where
# the system gives no more threads (a user's limit on processes), they are
# read on the threads there are, and read the same.
for _ in $(seq 40000); do printf 'Cu vi sangis gin? Si ne scias.\n'; done >many-lines.bare
"$convert" --hats many-lines.bare >many-lines.out
check "some megabytes, --hats" equals "40000 Ĉu vi ŝanĝis ĝin? Ŝi ne scias." \
    "$(sort many-lines.out | uniq -c | sed 's/^ *//')"
if [[ $(id -u) == 0 ]] && command -v su >/dev/null; then
    # shellcheck disable=SC2016 # the inner shell expands it
    su nobody -s /bin/bash -c 'ulimit -u 1 && exec "$0" --hats' "$convert" \
        <many-lines.bare >no-threads.out 2>no-threads.err || true
    check "some megabytes, --hats, where no thread can be had" cmp no-threads.out many-lines.out
else
    echo "SKIP: --hats where no thread can be had (not root)"
fi

# Without the dictionary, --hats converts nothing and says why: a
# dictionary beside the program that cannot be read, and (where a mount
# namespace can be had) none at all.
mkdir -p lonely/dictionaries
cp "$convert" lonely/
: >lonely/dictionaries/eo.aff
: >lonely/dictionaries/eo.dic
unread_status=0
"$PWD/lonely/velnoro-convert" --hats h-system.txt >unread.out 2>unread.err || unread_status=$?
check "a dictionary that cannot be read: status 1, nothing written" equals "1 0" \
    "$unread_status $(wc -c <unread.out)"
check "a dictionary that cannot be read: said, and why" grep -q \
    'dictionary in .*lonely/dictionaries could not be read: eo.dic holds no words' unread.err
rm -r lonely/dictionaries
mkdir empty
if unshare --mount --map-root-user true 2>/dev/null; then
    missing_status=0
    # shellcheck disable=SC2016 # the inner shell expands them
    unshare --mount --map-root-user sh -c 'mount --bind "$1" /usr/share/hunspell && exec "$2" --hats "$3"' \
        sh "$PWD/empty" "$PWD/lonely/velnoro-convert" h-system.txt >missing-dictionary.out \
        2>missing-dictionary.err || missing_status=$?
    check "no dictionary: status 1, nothing written" equals "1 0" \
        "$missing_status $(wc -c <missing-dictionary.out)"
    check "no dictionary: said where it was looked for" grep -q \
        'dictionary (eo.aff, eo.dic) was not found in .*lonely/dictionaries, /usr/share/hunspell' \
        missing-dictionary.err
else
    echo "SKIP: no dictionary at all (no mount namespace here)"
fi

# The disk fills in the middle of the rewrite (a file-size limit of 16 KB
# for a result of some 60 KB): once the program stops at the signal, as a
# crash would, and once it sees the error; the old file stays whole either
# way, and no half file is left behind beside it.
for _ in $(seq 3000); do printf 'Ĉu vi ŝatas ĝin? '; done >big.txt
cp big.txt big.before
(ulimit -f 16; "$convert" --to-x --in-place big.txt) 2>/dev/null || true
check "killed in the middle: the old file whole" cmp big.txt big.before
rm -f big.txt.*
full_status=0
(trap '' XFSZ; ulimit -f 16; "$convert" --to-x --in-place big.txt) 2>full.err || full_status=$?
check "disk full: status 1" equals 1 "$full_status"
check "disk full: said, the file left as it was" grep -q 'big.txt: not rewritten, left as it was' full.err
check "disk full: the old file whole" cmp big.txt big.before
check "disk full: no half file beside it" equals "" "$(ls big.txt.* 2>/dev/null)"

finish convert-cli
