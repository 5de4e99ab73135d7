#!/usr/bin/env bash
# Builds the text engine's fuzz targets with clang, under AddressSanitizer and
# UndefinedBehaviorSanitizer, in build-fuzz/, and runs each for a bounded
# time, all at once, from its seeds in tests/fuzz/corpus/. What a target
# finds is written to build-fuzz/finds/ and fails the run; keep it in the
# target's corpus once it is mended.
#   usage: scripts/fuzz.sh [TARGET...]
#   VELNORO_FUZZ_SECONDS: how long each target runs (30 unless set)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build-fuzz"
seconds=${VELNORO_FUZZ_SECONDS:-30}
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELNORO_FUZZ=ON -DVELNORO_BUILD_TESTS=OFF >/dev/null
cmake --build "$dir" --target fuzz_targets
targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
    mapfile -t targets < <(sed -n 's/^VELNORO_FUZZ_TARGETS:INTERNAL=//p' "$dir/CMakeCache.txt" | tr ';' '\n')
fi
rm -rf "$dir/finds" "$dir/runs"
mkdir -p "$dir/finds" "$dir/runs"
pids=()
for target in "${targets[@]}"; do
    # New inputs go to a corpus of the run's own; the seeds stay as they are.
    mkdir -p "$dir/runs/$target"
    "$dir/tests/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -print_final_stats=1 -artifact_prefix="$dir/finds/$target-" \
        "$dir/runs/$target" "$root/tests/fuzz/corpus/$target" >"$dir/runs/$target.log" 2>&1 &
    pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
    target=${targets[i]}
    if wait "${pids[i]}"; then
        echo "$target: $(grep -m1 '^stat::number_of_executed_units' "$dir/runs/$target.log" | awk '{ print $2 }') inputs in ${seconds} s, nothing found"
    else
        failed=1
        echo "$target: FOUND a fault; the input is in ${dir#"$root"/}/finds/, the log says:"
        grep -E -m5 'does not hold|ERROR|runtime error' "$dir/runs/$target.log" | sed 's/^/  /'
    fi
done
exit "$failed"
