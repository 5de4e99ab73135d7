#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test, stage by stage: an
# ordinary build and its tests, the packages, a build under AddressSanitizer
# and UndefinedBehaviorSanitizer, with CMake's default generator, and its
# tests, and the text engine's fuzz targets, built with clang. Each stage writes its output to a log of its own in
# test-logs/ and prints one line; a stage that fails shows the end of its log
# and ends the run. The last line says whether everything passed.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
logs="$root/test-logs"
bash "$root/scripts/install-deps.sh" build test || exit 1
rm -rf "$logs"
mkdir -p "$logs"
jobs=$(nproc)
stages=0
started=$SECONDS

# stage NAME COMMAND...: runs the command with its output in test-logs/NAME.log.
stage() {
    local name=$1 log="$logs/$1.log" begun=$SECONDS
    shift
    if "$@" >"$log" 2>&1; then
        stages=$((stages + 1))
        printf '  passed  %-28s %4d s\n' "$name" $((SECONDS - begun))
        return 0
    fi
    printf '  FAILED  %-28s %4d s   the end of %s:\n' "$name" $((SECONDS - begun)) "${log#"$root"/}"
    tail -n 80 "$log" | sed 's/^/    | /'
    echo "test.sh: FAILED at '$name' after $stages stages passed ($((SECONDS - started)) s)"
    exit 1
}

# The package names its maintainer: the tests give one from a domain kept
# for examples.
contact="Velnoro tests <velnoro@example.org>"
stage build bash "$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DVELNORO_CONTACT=$contact"
stage tests ctest --test-dir "$root/build" --output-on-failure --parallel "$jobs" \
    --label-exclude package
stage packages ctest --test-dir "$root/build" --output-on-failure --label-regex package

# The sanitizer tree, AddressSanitizer and UndefinedBehaviorSanitizer, is
# built with CMake's default generator (Unix Makefiles), in parallel, as most
# people and Debian's packaging tools build: a missing dependency between
# targets shows here even where Ninja's ordering happens to hide it. One tree
# for both checks, not two.
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
sanitizer_build() {
    local cache="$root/build-sanitizers/CMakeCache.txt"
    # A tree an earlier version of this script built with Ninja.
    [[ ! -f "$cache" ]] || grep -q '^CMAKE_GENERATOR:INTERNAL=Unix Makefiles$' "$cache" ||
        rm -rf "$root/build-sanitizers"
    cmake -S "$root" -B "$root/build-sanitizers" -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_FLAGS="$sanitizers" -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" &&
        cmake --build "$root/build-sanitizers" --parallel "$jobs"
}
stage sanitizer-build-default-generator sanitizer_build
# The checks of the source itself (label source: the scripts, the catalogue,
# the READMEs, the settings' configure runs) ran with the first tree: here
# they would check the same files again.
sanitizer_tests() {
    ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1" \
        LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0" \
        UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
        ctest --test-dir "$root/build-sanitizers" --output-on-failure --parallel "$jobs" \
        --label-exclude 'package|source'
}
stage sanitizer-tests sanitizer_tests
# The text engine fuzzed with clang, each target for a bounded time
# (VELNORO_FUZZ_SECONDS, 30 unless set), all at once.
stage fuzz bash "$root/scripts/fuzz.sh"

echo "test.sh: all $stages stages passed ($((SECONDS - started)) s)"
