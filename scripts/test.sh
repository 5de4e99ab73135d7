#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in an ordinary
# build and once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh" build test

jobs=$(nproc)

# The package names its maintainer: the tests give one from a domain kept
# for examples.
bash "$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DVELNORO_CONTACT=Velnoro tests <velnoro@example.org>"
ctest --test-dir "$root/build" --output-on-failure --parallel "$jobs"

# CMake's default generator (Unix Makefiles), in parallel, as most people and
# Debian's packaging tools build: a missing dependency between targets shows
# here even where Ninja's ordering happens to hide it.
cmake -S "$root" -B "$root/build-default" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build-default" --parallel "$jobs"

sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
bash "$root/scripts/build.sh" "$root/build-sanitizers" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="$sanitizers" -DCMAKE_EXE_LINKER_FLAGS="$sanitizers"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1" \
LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --test-dir "$root/build-sanitizers" --output-on-failure --parallel "$jobs" \
        --label-exclude package
