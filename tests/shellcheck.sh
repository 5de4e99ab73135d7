#!/usr/bin/env bash
# Every shell script the project keeps in git, as shellcheck reads it,
# following what each one sources.
#   usage: shellcheck.sh SOURCE-DIR
set -euo pipefail
cd "${1:?usage: $0 SOURCE-DIR}"
mapfile -t scripts < <(git ls-files '*.sh' .ci/run 2>/dev/null || find . -name '*.sh' -not -path './build*')
echo "${#scripts[@]} scripts"
shellcheck -x "${scripts[@]}"
