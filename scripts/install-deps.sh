#!/usr/bin/env bash
# Installs the Debian 12 packages that a step needs and the machine lacks,
# saying first which ones and what for. Packages already there are left
# alone, so a second run installs nothing.
#   usage: scripts/install-deps.sh GROUP...   (groups: build, test, package, windows)
set -euo pipefail

declare -A groups=(
    [build]="cmake ninja-build g++ pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools
             qt6-tools-dev-tools qt6-qpa-plugins qt6-wayland libgl-dev libxkbcommon-dev
             libqrencode-dev libpng-dev libxcb1-dev fonts-dejavu-core libhunspell-dev myspell-eo"
    [test]="xvfb xauth xdotool xclip x11-utils imagemagick zbar-tools binutils-mingw-w64-x86-64
            desktop-file-utils appstream dpkg-dev file openbox qt6-gtk-platformtheme lintian
            wamerican wbritish wesperanto fortunes-eo
            at-spi2-core python3-pyatspi python3-xlib dbus shellcheck xfce4-clipman
            sway wtype wl-clipboard grim time clang libclang-rt-14-dev"
    [package]="dpkg-dev file"
    [windows]="cmake ninja-build dpkg-dev g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
               wine64 fonts-wine nsis zip unzip xvfb xauth xdotool xclip x11-utils imagemagick
               zbar-tools python3-xlib libhunspell-dev myspell-eo dict-freedict-epo-eng autoconf automake libtool"
)
declare -A purposes=(
    [build]="to build the program (compiler, CMake, Qt 6, libqrencode, libpng, Hunspell and its Esperanto dictionary)"
    [test]="to run the tests (X and Wayland sessions, word lists, packaging checks, clang's fuzzer)"
    [package]="to make the Debian package (dpkg-shlibdeps)"
    [windows]="to build for Windows (mingw-w64, NSIS) and test it under Wine"
)

missing=()
why=()
for group in "$@"; do
    [[ -n "${groups[$group]:-}" ]] || { echo "unknown group: $group" >&2; exit 2; }
    read -r -d '' -a names <<<"${groups[$group]}" || true
    lacking=()
    for package in "${names[@]}"; do
        status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
        [[ "$status" == installed || " ${missing[*]} " == *" $package "* ]] || lacking+=("$package")
    done
    if [[ ${#lacking[@]} -gt 0 ]]; then
        why+=("${purposes[$group]}: ${lacking[*]}")
        missing+=("${lacking[@]}")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing ${#missing[@]} Debian packages with apt-get:"
printf '  %s\n' "${why[@]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null; then
        echo "These need root to install, and there is no sudo here: run this again as root." >&2
        exit 1
    fi
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q >/dev/null
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null
echo "Installed."
