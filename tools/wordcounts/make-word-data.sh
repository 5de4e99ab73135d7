#!/usr/bin/env bash
# Makes the word data that Velnoro ships and tests with, from Debian's own
# packages, and writes it into the source tree:
#   words/data/word-counts.txt      how often each word occurs in the Esperanto
#                                   translations and proverbs named below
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
# The packages are downloaded with apt-get from the machine's own sources and
# unpacked in a temporary folder; nothing is installed.
#   usage: tools/wordcounts/make-word-data.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

# The text domains whose translations may be read, and only these: the other
# Esperanto translations in Debian are kept for checks made independently.
domains=(aisleriot aspell at-spi2-core avahi bash bison brasero cheese coreutils deja-dup dpkg
    eog findutils gdk-pixbuf gimp20-script-fu gimp20-std-plug-ins gnome-calculator
    gnome-contacts gnome-disk-utility gnome-maps gnome-shell gnome-sudoku gnome-tweaks
    gsettings-desktop-schemas gst-plugins-base-1.0 gstreamer-1.0 gtk20-properties
    gtk30-properties hunspell libc lynx man-db mc mutter nautilus orca org.gnome.Weather pidgin
    python-apt seahorse shared-mime-info shotwell tar texinfo texinfo_document transmission-gtk
    vim vlc wdiff-gnulib wget xdg-user-dirs xfce4-panel xz)
libreoffice_resources=(basctl cnr cui dkt flt fps frm fwk oox pcr rpt sb sc sca scc sd sm svl
    svt svx sw uui xsc)
# Which Debian package holds each domain's Esperanto catalogue.
packages=(aisleriot aspell at-spi2-common libavahi-common-data bash bison brasero-common
    cheese-common coreutils deja-dup dpkg eog findutils libgdk-pixbuf2.0-common gimp-data
    gnome-calculator gnome-contacts gnome-disk-utility gnome-maps gnome-shell-common gnome-sudoku
    gnome-tweaks gsettings-desktop-schemas libgstreamer-plugins-base1.0-0 libgstreamer1.0-0
    libgtk2.0-common libgtk-3-common hunspell libc-l10n lynx-common man-db mc-data mutter-common
    nautilus-data orca gnome-weather pidgin-data python-apt-common seahorse shared-mime-info
    shotwell-common tar texinfo transmission-gtk vim-runtime vlc-l10n wdiff wget xdg-user-dirs
    xfce4-panel xz-utils libreoffice-l10n-eo fortunes-eo dict-freedict-epo-eng myspell-eo)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/debs" "$work/tree"
# apt-get hands downloads to its own user, which must reach the folder.
chmod 0755 "$work" && chmod 0777 "$work/debs"
(cd "$work/debs" && apt-get download -q "${packages[@]}" >/dev/null)
for deb in "$work"/debs/*.deb; do dpkg-deb -x "$deb" "$work/tree"; done
(cd "$work/debs" && ls) >"$work/versions"

catalogues=()
for domain in "${domains[@]}"; do
    found=$(find "$work/tree" -path "*/eo/LC_MESSAGES/$domain.mo" | head -n 1)
    [[ -n "$found" ]] || { echo "no Esperanto catalogue for $domain" >&2; exit 1; }
    catalogues+=("$domain=$found")
done
for resource in "${libreoffice_resources[@]}"; do
    found="$work/tree/usr/lib/libreoffice/program/resource/eo/LC_MESSAGES/$resource.mo"
    [[ -f "$found" ]] || { echo "no LibreOffice resource $resource" >&2; exit 1; }
    catalogues+=("libreoffice-$resource=$found")
done

mkdir -p "$root/words/data" "$root/tests/data"
/usr/bin/python3 "$here/count_words.py" \
    --proverbs "$work/tree/usr/share/games/fortunes/eo/proverbaro" \
    --freedict "$work/tree/usr/share/dictd/freedict-epo-eng.index" \
    --versions "$work/versions" \
    --counts "$root/words/data/word-counts.txt" \
    --pairs "$root/words/data/word-pairs.txt" \
    --headwords "$root/words/data/freedict-words.txt" \
    --test-data "$root/tests/data" \
    "${catalogues[@]}"

# Only the headwords that myspell-eo does not know, as Hunspell itself (from
# the hunspell package above) reads them: the program adds these to it. (The
# few headwords with letters that ISO-8859-3 lacks make it complain.)
headwords="$root/words/data/freedict-words.txt"
{
    head -n 1 "$headwords"
    tail -n +2 "$headwords" |
        LD_LIBRARY_PATH="$work/tree/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)" \
            "$work/tree/usr/bin/hunspell" -d "$work/tree/usr/share/hunspell/eo" -i UTF-8 -l 2>/dev/null |
        LC_ALL=C sort -u
} >"$work/unknown-headwords"
mv "$work/unknown-headwords" "$headwords"
