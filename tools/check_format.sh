#!/usr/bin/env bash
# Fails when a C++ file in the repository differs from what clang-format
# (with the repository's .clang-format) makes of it; lists those files.
# With --fix, formats them in place.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
clang-format --dry-run -Werror "${files[@]}"
