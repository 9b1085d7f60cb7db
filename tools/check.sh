#!/usr/bin/env bash
# Checks the format and the layering, then builds and runs every test: the
# normal build (which also compiles the benchmarks, without running them),
# then the build with AddressSanitizer and UndefinedBehaviorSanitizer; then
# runs every fuzz target for a short time (FUZZ_SECONDS, default 20, per
# target). QX_JOBS sets the number of parallel jobs (default: every
# processor). Warnings are errors. Fails when any check or test fails or a fuzz
# target finds a fault.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
jobs=${QX_JOBS:-$(nproc)}
echo "== format"
tools/check_format.sh
echo "== layering"
tools/check_layers.sh
for variant in normal sanitize; do
  if [ "$variant" = normal ]; then
    dir=build flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_BENCHMARKS=ON)
  else
    dir=build-asan flags=(-DCMAKE_BUILD_TYPE=Debug -DQX_SANITIZE=ON)
  fi
  echo "== $variant build ($dir)"
  cmake -S . -B "$dir" -G Ninja -DQX_WERROR=ON "${flags[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
done
FUZZ_JOBS=${FUZZ_JOBS:-$jobs} FUZZ_BUILD_JOBS=$jobs tools/fuzz.sh "${FUZZ_SECONDS:-20}"
