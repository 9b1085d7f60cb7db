#!/usr/bin/env bash
# Builds and runs every test: the normal build, then the build with
# AddressSanitizer and UndefinedBehaviorSanitizer. Fails when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
jobs=$(nproc)
for variant in normal sanitize; do
  if [ "$variant" = normal ]; then
    dir=build flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
  else
    dir=build-asan flags=(-DCMAKE_BUILD_TYPE=Debug -DQX_SANITIZE=ON)
  fi
  echo "== $variant build ($dir)"
  cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
done
