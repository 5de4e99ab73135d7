#!/usr/bin/env bash
# velnoro-convert's notations on real text: each written and read back, byte
# for byte; Latin-3 as iconv writes and reads it; UTF-8 broken as tools
# break it, mended; and what each refuses, with its status.
#   usage: convert-notations.sh PATH-TO-VELNORO-CONVERT MESSAGES-FILE
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/harness.sh
. "$here/lib/harness.sh"
convert=$(realpath "${1:?usage: $0 PATH-TO-VELNORO-CONVERT MESSAGES-FILE}")
messages_file=$(realpath "${2:?usage: $0 PATH-TO-VELNORO-CONVERT MESSAGES-FILE}")
cd "$harness_work" || exit 1

status_of() { local status=0; "$@" >/dev/null 2>&1 || status=$?; echo "$status"; }

# The tree's real messages, one a line, and the proverbs, with the few
# letters that they write with combining marks as the one letter they stand
# for, as the conversions give them back.
{ cut -f 3 "$messages_file"; cat /usr/share/games/fortunes/eo/proverbaro; } |
    perl -CSD -pe 'my %hat = (c => "\x{109}", g => "\x{11D}", h => "\x{125}", j => "\x{135}",
        s => "\x{15D}", C => "\x{108}", G => "\x{11C}", H => "\x{124}", J => "\x{134}", S => "\x{15C}");
        s/([cghjsCGHJS])\x{302}/$hat{$1}/g; s/u[\x{306}\x{30C}]|\x{1D4}/\x{16D}/g;
        s/U[\x{306}\x{30C}]|\x{1D3}/\x{16C}/g' >messages.txt

# One example of each notation, as the manual page gives them.
check "--from=x" equals "Ĉu ŝi?" "$(printf 'Cxu sxi?' | "$convert" --from=x)"
check "--from=h" equals "Ĉu vi povas ŝanĝi la paĝon?" \
    "$(printf 'Chu vi povas shanghi la paghon?' | "$convert" --from=h)"
check "--from=caret" equals "Ĉi-momente aŭ c^2" "$(printf 'C^i-momente au^ c^2' | "$convert" --from=caret)"
check "--from=caret-before" equals "Ĉi aŭ ^C" "$(printf '^Ci a^u ^C' | "$convert" --from=caret-before)"
check "--from=latex" equals "ĉu ĉu ĉu ŭ ŭ \\usepackage" \
    "$(printf '\\^cu \\^{c}u \\^ cu \\u{u} \\u u \\usepackage' | "$convert" --from=latex)"
check "--from=html" equals "ĉu ĉu ĉu aŭ &amp;" \
    "$(printf '&#265;u &#x109;u &ccirc;u a&ubreve; &amp;' | "$convert" --from=html)"
check "--from=any" equals "Ĉu ĉi ĉu ĉu ĉu ĉambro" \
    "$(printf 'Cxu c^i \\^cu &#265;u ^cu Ä‰ambro Ä‰i' | "$convert" --from=any | cut -d' ' -f1-6)"
for notation in x h caret caret-before latex html; do
    written=$(printf 'Ĉu ŝi aŭ?' | "$convert" --to=$notation)
    expected=$(case $notation in
        x) echo 'Cxu sxi aux?' ;; h) echo 'Chu shi au?' ;; caret) echo 'C^u s^i au^?' ;;
        caret-before) echo '^Cu ^si a^u?' ;; latex) echo '\^Cu \^si a\u{u}?' ;;
        html) echo '&#264;u &#349;i a&#365;?' ;; esac)
    check "--to=$notation" equals "$expected" "$written"
done
check "--to=any: status 2" equals 2 "$(status_of "$convert" --to=any)"
check "an unknown notation: status 2" equals 2 "$(status_of "$convert" --from=circumflex)"
check "two notations: status 2" equals 2 "$(status_of "$convert" --from=caret --to=html)"

# Letters to each notation and back, on the real messages, whole files in
# pieces of the filter's own size.
for notation in x caret caret-before latex html; do
    "$convert" --to=$notation messages.txt >"messages.$notation"
    "$convert" --from=$notation "messages.$notation" >back.txt
    check "real messages to $notation and back" cmp back.txt messages.txt
done

# Latin-3 as iconv writes it: every line that Latin-3 can hold, and every
# byte that it defines.
iconv -c -f UTF-8 -t ISO-8859-3 messages.txt >messages.latin3 || true
iconv -f ISO-8859-3 -t UTF-8 messages.latin3 >messages.in-latin3.txt
check "Latin-3 from iconv, read" cmp <("$convert" --from=latin3 messages.latin3) messages.in-latin3.txt
check "and written as iconv writes it" cmp <("$convert" --to=latin3 messages.in-latin3.txt) messages.latin3
for byte in $(seq 1 255); do
    case $byte in 165 | 174 | 190 | 195 | 208 | 227 | 240) continue ;; esac
    printf %b "\\x$(printf %02x "$byte")"
done >defined.latin3
check "all 249 defined bytes, as iconv reads them" cmp <("$convert" --from=latin3 defined.latin3) \
    <(iconv -f ISO-8859-3 -t UTF-8 defined.latin3)
check "and back" cmp <("$convert" --from=latin3 defined.latin3 | "$convert" --to=latin3) defined.latin3
check "--from=any reads Latin-3" equals "ĉu ŝi" "$(printf '\xe6u sxi' | "$convert" --from=any)"

# What Latin-3 refuses: a byte it leaves undefined, and a character it lacks.
printf 'ĉu\n\xe6u \xa5\n' >undefined.latin3
printf 'ĉu\nŝi ∑\n' >lacking.txt
undefined_status=0
"$convert" --from=latin3 undefined.latin3 >undefined.out 2>undefined.err || undefined_status=$?
check "an undefined byte: status 2" equals 2 "$undefined_status"
check "an undefined byte: file and line named" grep -q 'undefined.latin3:2: not Latin-3' undefined.err
check "an undefined byte: nothing written" equals 0 "$(wc -c <undefined.out)"
lacking_status=0
"$convert" --to=latin3 lacking.txt >lacking.out 2>lacking.err || lacking_status=$?
check "a character Latin-3 lacks: status 2" equals 2 "$lacking_status"
check "a character Latin-3 lacks: file and line named" grep -q 'lacking.txt:2: a character that Latin-3' lacking.err
check "a character Latin-3 lacks: nothing written" equals 0 "$(wc -c <lacking.out)"
cp lacking.txt lacking.before
check "in place: refused with status 2" equals 2 "$(status_of "$convert" --to=latin3 --in-place lacking.txt)"
check "in place: the file left as it was" cmp lacking.txt lacking.before
printf '\xef\xbb\xbfĉu\r\n' >bom.txt
check "to Latin-3: the byte-order mark left out, CRLF kept" equals "e6 75 0d 0a" \
    "$("$convert" --to=latin3 bom.txt | od -An -tx1 | xargs)"
printf 'ĉu\n' >in-place.txt
"$convert" --to=latin3 --in-place in-place.txt
"$convert" --from=latin3 --in-place in-place.txt
check "in place to Latin-3 and back" equals "ĉu" "$(cat in-place.txt)"

# UTF-8 broken as a tool breaks it that reads it as Latin-1 or Windows-1252
# and saves it again: the lines whose only characters beyond ASCII are the
# twelve letters (the others break too, and stay broken), mended to what
# --from=any makes of the lines unbroken. Windows-1252 leaves the byte 9D
# of ĝ and ŝ undefined, and iconv will not read it: its lines are those
# without them.
perl -CSD -ne 'print if /^[\x00-\x7F\x{108}\x{109}\x{11C}\x{11D}\x{124}\x{125}\x{134}\x{135}\x{15C}\x{15D}\x{16C}\x{16D}]*$/' \
    messages.txt >letters-only.txt
grep -v '[ĝŝ]' letters-only.txt >without-9d.txt
"$convert" --from=any letters-only.txt >letters-only.any
"$convert" --from=any without-9d.txt >without-9d.any
iconv -f LATIN1 -t UTF-8 letters-only.txt >broken-latin1.txt
iconv -f WINDOWS-1252 -t UTF-8 without-9d.txt >broken-1252.txt
check "broken as Latin-1 reads it: mended" cmp <("$convert" --from=any broken-latin1.txt) letters-only.any
check "broken as Windows-1252 reads it: mended" cmp <("$convert" --from=any broken-1252.txt) without-9d.any
check "the broken lines are many" test "$(wc -l <without-9d.txt)" -gt 5000
check "one pair and no word: it stays" equals "Ärger Ä´s" "$(printf 'Ärger Ä´s' | "$convert" --from=any)"

finish convert-notations
