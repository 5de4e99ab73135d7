#!/usr/bin/env bash
# Makes the word data that Velnoro ships and tests with, from Debian's own
# packages, and writes it into the source tree:
#   words/data/sources.txt          every package read, with its version, and
#                                   every catalogue counted or left out, and why
#   words/data/word-counts.txt      how often each word occurs in every
#                                   Esperanto message catalogue that Debian
#                                   holds but the reserved ones, and in the
#                                   proverbs of fortunes-eo
#   words/data/freedict-words.txt   the headwords of the FreeDict
#                                   Esperanto-English dictionary that
#                                   myspell-eo does not know already
#   words/data/word-pairs.txt       how often two words stand side by side
#                                   there, where either is a form that
#                                   another counted form spells but for hats
#   tests/data/messages-eo.txt      every message counted, each with its
#   tests/data/messages-en.txt      domain and fold, and the English originals
#   tests/data/fold-counts.txt      the counts (and fold-pairs.txt, the pairs)
#                                   of each fold's domains alone:
#                                   the tests measure each fold with counts
#                                   made from the others, which never saw it
#   tests/data/story-domains.txt    the domains of the games' story text
# RESERVED names the translation domains kept for checks made independently,
# one a line; by default the project's shared list beside the source tree,
# ../shared/eo-reserved-domains.txt, and without a list nothing is made.
# None of them is counted, nor a catalogue that is mostly a copy of one, nor
# any message that also stands in one of them. The browser's
# language pack is kept out whole. The catalogues are found in Debian's
# contents index (apt-file), the packages downloaded with apt-get from the
# machine's own sources and only their Esperanto catalogues unpacked, in a
# temporary folder; nothing else is installed.
#   usage: tools/wordcounts/make-word-data.sh [RESERVED]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
list=${1:-$root/../shared/eo-reserved-domains.txt}
if [[ $# -gt 1 || ! -s "$list" ]]; then
    echo "usage: $0 [RESERVED]: no list of reserved domains at $list" >&2
    exit 2
fi
reserved=$(cd "$(dirname "$list")" && pwd)/$(basename "$list")

# Packages read whole: the proverbs, FreeDict's dictionary, and Hunspell with
# myspell-eo to sort out the headwords it knows already.
whole=(fortunes-eo dict-freedict-epo-eng myspell-eo hunspell)
kept_out_package=firefox-esr-l10n-eo

if ! command -v apt-file >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q apt-file >/dev/null
fi
apt-file update >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/debs" "$work/tree"
# apt-get hands downloads to its own user, which must reach the folder.
chmod 0755 "$work" && chmod 0777 "$work/debs"

apt-file search -x '/eo/LC_MESSAGES/[^/]+\.mo$' | grep -v "^$kept_out_package: " |
    sed 's/: /\t/' >"$work/catalogues"
mapfile -t packages < <(cut -f1 "$work/catalogues" | sort -u)
(cd "$work/debs" && apt-get download -q "${packages[@]}" "${whole[@]}" >/dev/null)
(cd "$work/debs" && ls) >"$work/versions"

# Only the Esperanto catalogues of each package, into a folder of its own.
unpack() {
    local deb=$1 tree=$2
    local name
    name=$(dpkg-deb -f "$deb" Package)
    mkdir -p "$tree/$name"
    dpkg-deb --fsys-tarfile "$deb" |
        tar -x -C "$tree/$name" --wildcards '*/eo/LC_MESSAGES/*.mo' 2>/dev/null || true
}
export -f unpack
# shellcheck disable=SC2016 # the inner shell expands its own arguments
find "$work/debs" -name '*.deb' -print0 |
    xargs -0 -P "$(nproc)" -I{} bash -c 'unpack "$1" "$2"' _ {} "$work/tree"
for name in "${whole[@]}"; do
    dpkg-deb -x "$work"/debs/"${name}"_*.deb "$work/whole"
done

# Each catalogue as PACKAGE<TAB>FILE, where the file was unpacked.
while IFS=$'\t' read -r package path; do
    file="$work/tree/$package$path"
    [[ -f "$file" && ! -L "$file" ]] && printf '%s\t%s\n' "$package" "$file"
done <"$work/catalogues" >"$work/unpacked"

mkdir -p "$root/words/data" "$root/tests/data"
/usr/bin/python3 "$here/count_words.py" \
    --reserved "$reserved" \
    --catalogues "$work/unpacked" \
    --proverbs "$work/whole/usr/share/games/fortunes/eo/proverbaro" \
    --freedict "$work/whole/usr/share/dictd/freedict-epo-eng.index" \
    --versions "$work/versions" \
    --sources "$root/words/data/sources.txt" \
    --counts "$root/words/data/word-counts.txt" \
    --pairs "$root/words/data/word-pairs.txt" \
    --headwords "$root/words/data/freedict-words.txt" \
    --test-data "$root/tests/data"

# Only the headwords that myspell-eo does not know, as Hunspell itself (from
# the hunspell package above) reads them: the program adds these to it. (The
# few headwords with letters that ISO-8859-3 lacks make it complain.)
headwords="$root/words/data/freedict-words.txt"
{
    head -n 1 "$headwords"
    tail -n +2 "$headwords" |
        LD_LIBRARY_PATH="$work/whole/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)" \
            "$work/whole/usr/bin/hunspell" -d "$work/whole/usr/share/hunspell/eo" -i UTF-8 -l 2>/dev/null |
        LC_ALL=C sort -u
} >"$work/unknown-headwords"
mv "$work/unknown-headwords" "$headwords"
