#!/usr/bin/env bash
# Builds the benchmark in Release (build-bench/) and prints one table, from
# measure.sh run in an X server of its own: start-up and peak memory of the
# real executable against a bare Qt window built the same way, and every key
# at several document sizes against typing "a". bench/README.md holds the
# table of one run and what it means.
#   usage: bench/run.sh [STARTUP-RUNS] [KEY-SAMPLES] [MEMORY-RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh" build test >&2
bash "$root/scripts/build.sh" "$root/build-bench" -DCMAKE_BUILD_TYPE=Release \
    -DVELNORO_BUILD_TESTS=OFF -DVELNORO_BUILD_BENCH=ON >&2
exec bash "$root/scripts/xvfb-session.sh" -screen 0 1280x1024x24 -nolisten tcp -- \
    bash "$root/bench/measure.sh" "$@"
