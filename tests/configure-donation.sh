#!/usr/bin/env bash
# Configures the project with donation settings that must not build, and with
# the placeholder, and checks what CMake says.
#   usage: configure-donation.sh SOURCE-DIR [GENERATOR]
# Configures with the generator the build itself uses (CMake's default if none).
set -uo pipefail
src=$(realpath "${1:?usage: $0 SOURCE-DIR [GENERATOR]}")
generator=()
[[ -n "${2:-}" ]] && generator=(-G "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
n=0

# configure NAME EXPECTED-EXIT(0|1) PATTERN... -- CMAKE-ARGS...
configure() {
    local name=$1 want=$2
    shift 2
    local patterns=()
    while [[ $1 != -- ]]; do patterns+=("$1"); shift; done
    shift
    n=$((n + 1))
    local output rc
    output=$(cmake -S "$src" -B "$work/$n" "${generator[@]}" -DVELNORO_BUILD_TESTS=OFF "$@" 2>&1)
    rc=$?
    local ok=1
    if [[ $want -eq 0 && $rc -ne 0 ]] || [[ $want -ne 0 && $rc -eq 0 ]]; then ok=0; fi
    # CMake wraps its messages; match against the text joined into one line.
    local joined
    joined=$(tr -s ' \n' '  ' <<<"$output")
    for pattern in "${patterns[@]}"; do
        grep -qF -- "$pattern" <<<"$joined" || ok=0
    done
    if [[ $ok -eq 1 ]]; then
        echo "PASS: $name"
    else
        echo "FAIL: $name (exit $rc)"
        sed 's/^/   | /' <<<"$output" | tail -n 25
        failures=$((failures + 1))
    fi
}

configure "mistyped Bech32 address" 1 \
    "VELNORO_DONATION_ADDRESS" "fails its Bech32 checksum" "a character is mistyped" -- \
    -DVELNORO_DONATION_ADDRESS=bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t5
configure "mistyped Base58 address" 1 \
    "VELNORO_DONATION_ADDRESS" "Base58Check checksum" -- \
    -DVELNORO_DONATION_ADDRESS=1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN3
configure "testnet address" 1 "VELNORO_DONATION_ADDRESS" "testnet" -- \
    -DVELNORO_DONATION_ADDRESS=tb1qrp33g0q5c5txsp9arysrx4k6zdkfs4nce4xj0gdcccefvpysxf3q0sl5k7
configure "QR content naming another address" 1 \
    "VELNORO_DONATION_QR_CONTENT" "does not hand a reader the address" -- \
    -DVELNORO_DONATION_ADDRESS=1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2 \
    -DVELNORO_DONATION_QR_CONTENT=bitcoin:3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy
configure "placeholder warns" 0 "is still the placeholder" "DVELNORO_DONATION_ADDRESS=<your" --
configure "own address configures quietly" 0 "Generating done" -- \
    -DVELNORO_DONATION_ADDRESS=3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy
if cmake -S "$src" -B "$work/$n" "${generator[@]}" -DVELNORO_DONATION_ADDRESS=3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy 2>&1 \
    | grep -q "placeholder"; then
    echo "FAIL: own address still warned about the placeholder"
    failures=$((failures + 1))
fi

echo "configure-donation: $failures failed"
[[ $failures -eq 0 ]]
