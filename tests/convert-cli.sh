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

# Output that cannot be written (a full disk) is an error, not success.
full_output_status=0
"$convert" --from-x good1.txt >/dev/full 2>full-output.err || full_output_status=$?
check "standard output full: status 1" equals 1 "$full_output_status"
check "standard output full: said" grep -q 'standard output: could not write' full-output.err

# Standard input from a pipe and from a file, whole.
check "standard input from a file" equals "ĉu" "$("$convert" --from-x <good1.txt)"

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
