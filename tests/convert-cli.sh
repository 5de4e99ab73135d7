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
check "--help" grep -q '^Usage: velnoro-convert --from-x | --to-x | --hats' <<<"$("$convert" --help)"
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
