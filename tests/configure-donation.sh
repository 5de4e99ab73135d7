#!/usr/bin/env bash
# Configures the project with donation settings that must not build, without
# an address and with one, and checks what CMake says and what a build shows.
#   usage: configure-donation.sh SOURCE-DIR [GENERATOR]
# Configures with the generator the build itself uses (CMake's default if none).
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/harness.sh
. "$here/lib/harness.sh"
src=$(realpath "${1:?usage: $0 SOURCE-DIR [GENERATOR]}")
generator=()
[[ -z "${2:-}" ]] || generator=(-G "$2")
runs=0

# configure EXPECTED-EXIT(0|1) TEXT... -- CMAKE-ARGS...: CMake exits so, and
# says every TEXT.
configure() {
    local want=$1 texts=() output status=0 joined text
    shift
    while [[ $1 != -- ]]; do texts+=("$1"); shift; done
    shift
    runs=$((runs + 1))
    output=$(cmake -S "$src" -B "$harness_work/$runs" "${generator[@]}" -DVELNORO_BUILD_TESTS=OFF "$@" 2>&1) ||
        status=$?
    echo "$output"
    [[ $want -eq 0 && $status -eq 0 || $want -ne 0 && $status -ne 0 ]] || { echo "exit status $status"; return 1; }
    # CMake wraps its messages; the texts are looked for in one joined line.
    joined=$(tr -s ' \n' '  ' <<<"$output")
    for text in "${texts[@]}"; do
        grep -qF -- "$text" <<<"$joined" || { echo "did not say: $text"; return 1; }
    done
}
generated_line() { # BUILD: the notice's last line as the build generated it
    sed -n 's/^#define VELNORO_DONATION_LINE "\(.*\)"$/\1/p' "$1/generated/velnoro_donation.h"
}
no_address_says_so() {
    configure 0 -- || return 1
    equals "Ĉi tiu versio ne havas adreson por donacoj." "$(generated_line "$harness_work/$runs")"
}
# The window test of the notice, built and run with an address of the
# build's own: the notice, the QR picture and the copy all carry it.
own_address_shows() {
    local build
    configure 0 -- -DVELNORO_BUILD_TESTS=ON -DVELNORO_DONATION_ADDRESS="$1" >/dev/null ||
        { echo "the configure failed"; return 1; }
    build="$harness_work/$runs"
    equals "$1" "$(generated_line "$build")" || return 1
    cmake --build "$build" --target tst_donationnotice --parallel >/dev/null || return 1
    QT_QPA_PLATFORM="offscreen:configfile=$here/offscreen-screen.json" "$build/tests/tst_donationnotice"
}

check "mistyped Bech32 address" configure 1 \
    "VELNORO_DONATION_ADDRESS" "fails its Bech32 checksum" "a character is mistyped" -- \
    -DVELNORO_DONATION_ADDRESS=bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t5
check "mistyped Base58 address" configure 1 "VELNORO_DONATION_ADDRESS" "Base58Check checksum" -- \
    -DVELNORO_DONATION_ADDRESS=1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN3
check "testnet address" configure 1 "VELNORO_DONATION_ADDRESS" "testnet" -- \
    -DVELNORO_DONATION_ADDRESS=tb1qrp33g0q5c5txsp9arysrx4k6zdkfs4nce4xj0gdcccefvpysxf3q0sl5k7
check "QR content naming another address" configure 1 \
    "VELNORO_DONATION_QR_CONTENT" "does not hand a reader the address" -- \
    -DVELNORO_DONATION_ADDRESS=1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2 \
    -DVELNORO_DONATION_QR_CONTENT=bitcoin:3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy
check "no address: configures, and the notice says there is none" no_address_says_so
check "BIP 173's example, left in an older build folder, is dropped with a warning" configure 0 \
    "BIP 173's example address" "private key is public" "shows no donation address" -- \
    -DVELNORO_DONATION_ADDRESS=bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4
check "QR content without an address" configure 1 \
    "VELNORO_DONATION_QR_CONTENT is set, but VELNORO_DONATION_ADDRESS is not" -- \
    -DVELNORO_DONATION_QR_CONTENT=bitcoin:3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy
check "own address configures" configure 0 "Generating done" -- \
    -DVELNORO_DONATION_ADDRESS=3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy
check "own address: the notice, the QR picture and the copy carry it" \
    own_address_shows 3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy

finish configure-donation
