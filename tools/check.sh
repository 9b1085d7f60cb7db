#!/usr/bin/env bash
# Checks the format and the layering, then builds the tree with two
# compilers, warnings as errors, and runs every test in both builds:
#   build/       g++, RelWithDebInfo: the programs, the tests and the
#                benchmarks (compiled, not run);
#   build-release/  g++, Release, optimized with a profile of its own runs:
#                qacore and its data, whose output on the case files must be
#                that of build/'s qacore byte for byte;
#   build-fuzz/  clang with AddressSanitizer and UndefinedBehaviorSanitizer,
#                instrumented for libFuzzer (the build of tools/fuzz.sh): the
#                programs, the tests and the fuzz targets; here a rebuild of
#                the word array that an action leaves out is made all the
#                same and compared, and each test program runs as one
#                process (its tests in turn) rather than one per test;
# then runs every fuzz target for a short time (FUZZ_SECONDS, default 20,
# per target). QX_JOBS sets the number of parallel jobs (default: every
# processor). Each step prints how long it took. Fails when any check or
# test fails or a fuzz target finds a fault.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
jobs=${QX_JOBS:-$(nproc)}
started=$SECONDS
step_start=$SECONDS
step() {
  if [ -n "${step_name:-}" ]; then
    echo "== $step_name: $((SECONDS - step_start)) s"
  fi
  step_name=$1
  step_start=$SECONDS
  [ -n "$step_name" ] && echo "== $step_name"
  return 0
}
step "format"
tools/check_format.sh
step "layering"
tools/check_layers.sh
for variant in gcc clang; do
  if [ "$variant" = gcc ]; then
    dir=build compilers=() flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_BENCHMARKS=ON)
  else
    dir=build-fuzz compilers=(CC=clang CXX=clang++)
    flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_FUZZ=ON -DQX_TESTS=ON -DQX_TEST_PER_PROGRAM=ON)
  fi
  step "$variant build ($dir)"
  env "${compilers[@]}" cmake -S . -B "$dir" -G Ninja -DQX_WERROR=ON "${flags[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs"
  step "$variant tests ($dir)"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
  if [ "$variant" = gcc ]; then
    step "release build (build-release)"
    cmake -S . -B build-release -G Ninja -DQX_WERROR=ON -DCMAKE_BUILD_TYPE=Release -DQX_BENCHMARKS=ON >/dev/null
    cmake --build build-release -j "$jobs" --target qacore qx_data
    step "release output against build/"
    QX_JOBS=$jobs QX_IDENTITY_KINDS=case benchmarks/whole/identity.sh build/bin build-release/bin build-release/identity
  fi
done
step "fuzzing"
FUZZ_JOBS=${FUZZ_JOBS:-$jobs} FUZZ_BUILD_JOBS=$jobs tools/fuzz.sh "${FUZZ_SECONDS:-20}"
step ""
echo "== all checks passed in $((SECONDS - started)) s"
