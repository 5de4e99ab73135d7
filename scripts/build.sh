#!/usr/bin/env bash
# Configures and builds into a build folder.
#   usage: scripts/build.sh BUILD-DIR [CMAKE-ARGS...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:?usage: $0 BUILD-DIR [CMAKE-ARGS...]}
shift
cmake -S "$root" -B "$dir" -G Ninja "$@"
cmake --build "$dir" --parallel
