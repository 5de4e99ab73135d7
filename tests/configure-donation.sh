#!/usr/bin/env bash
# Configures the project with donation settings that must not build, and with
# the placeholder, and checks what CMake says.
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
says_nothing_of_the_placeholder() {
    ! configure 0 -- "$@" | grep -q placeholder
}
# What installing (or packaging) a build says. The build is not built here,
# so the install fails, after what the install says first.
install_says() { # CMAKE-ARGS...
    configure 0 -- "$@" >/dev/null || { echo "the configure failed"; return 1; }
    { cmake --install "$harness_work/$runs" --prefix "$harness_work/installed-$runs" 2>&1 || true; } |
        tr -s ' \n' '  '
}
installing_warns() {
    local said
    said=$(install_says) || return 1
    echo "$said"
    grep -qF "is still the placeholder" <<<"$said" &&
        grep -qF "DVELNORO_DONATION_ADDRESS=<your Bitcoin address>" <<<"$said"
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
check "placeholder: configures without a word of it" says_nothing_of_the_placeholder
check "placeholder: installing warns" installing_warns
check "own address configures" configure 0 "Generating done" -- \
    -DVELNORO_DONATION_ADDRESS=3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy
own_address_installs_quietly() {
    local said
    said=$(install_says -DVELNORO_DONATION_ADDRESS=3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy) || return 1
    echo "$said"
    ! grep -q placeholder <<<"$said"
}
check "own address: installing says nothing of the placeholder" own_address_installs_quietly

finish configure-donation
