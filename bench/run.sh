#!/usr/bin/env bash
# Builds the benchmark in Release and prints one table: start-up, every key
# at several document sizes, and peak memory, each against a bare Qt window
# (or, for keys, against typing "a"). Runs under its own Xvfb.
#   usage: bench/run.sh [STARTUP-RUNS] [KEY-SAMPLES] [MEMORY-RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [[ -z "${VELNORO_BENCH_INSIDE_XVFB:-}" ]]; then
    bash "$root/scripts/install-deps.sh" build test >&2
    bash "$root/scripts/build.sh" "$root/build-bench" -DCMAKE_BUILD_TYPE=Release \
        -DVELNORO_BUILD_TESTS=OFF -DVELNORO_BUILD_BENCH=ON >&2
    export VELNORO_BENCH_INSIDE_XVFB=1
    exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -nolisten tcp" \
        bash "$0" "$@"
fi

startup_runs=${1:-25}
key_samples=${2:-1000}
memory_runs=${3:-7}
bench="$root/build-bench/bench/velnoro-bench"
app="$root/build-bench/app/velnoro"
export QT_QPA_PLATFORM=xcb

# Peak resident memory (VmHWM, kB) of a program once its window has appeared.
peak_memory_kb() {
    "$@" >/dev/null 2>&1 &
    local pid=$!
    timeout 20 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null
    sleep 1 # first paint and settling
    local kb
    kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$kb"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo "| what | Velnoro | baseline | ratio | p99, Velnoro / baseline | target | met |"
echo "|---|---|---|---|---|---|---|"
"$bench" startup "$startup_runs" 2>/dev/null
"$bench" keys "$key_samples" 2>/dev/null
velnoro_kb=$(for _ in $(seq "$memory_runs"); do peak_memory_kb "$app"; done | median)
bare_kb=$(for _ in $(seq "$memory_runs"); do peak_memory_kb "$bench" bare-window; done | median)
awk -v v="$velnoro_kb" -v b="$bare_kb" -v n="$memory_runs" 'BEGIN {
    r = v / b
    printf "| peak memory (VmHWM), median of %d | %.1f MB | %.1f MB | %.3f | | <= 1.10 | %s |\n",
        n, v / 1024, b / 1024, r, (r <= 1.10 ? "yes" : "NO")
}'
echo
echo "Baselines: start-up and memory against a bare QMainWindow holding one QPlainTextEdit of"
echo "the same size; keys against typing \"a\" through the same event path. Keys are timed from"
echo "key-down to the repainted window. Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), Qt $(qtpaths6 --qt-version 2>/dev/null || echo 6), Xvfb."
