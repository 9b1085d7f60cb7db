#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, warnings as errors) in build-fuzz/ and runs
# each of them for a bounded time.
#
#   tools/fuzz.sh [SECONDS] [TARGET...]
#
# SECONDS is the time per target (default 20); without TARGETs every target
# of tests/fuzz/targets/ runs. Environment:
#   FUZZ_JOBS        targets run at the same time (default 1)
#   FUZZ_BUILD_JOBS  parallel compile jobs (default: the number of cores)
#
# Each target starts from its committed seeds (tests/fuzz/corpus/NAME), its
# dictionary (tests/fuzz/dict/NAME.dict) and the further libFuzzer options
# of tests/fuzz/options/NAME.options (one line); what it finds new goes to
# build-fuzz/corpus/NAME, its log to build-fuzz/logs/NAME.log. A crash, a
# hang (an input taking over 10 s), a leak or a sanitizer report stops the
# target, leaves the input in build-fuzz/artifacts/NAME/ and makes the
# script fail. The last lines give the runs of every target.
set -uo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
shift || true
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "usage: tools/fuzz.sh [SECONDS] [TARGET...]" >&2
  exit 2
fi
if (($#)); then
  targets=("$@")
else
  targets=()
  for source in tests/fuzz/targets/*.cpp; do
    name=$(basename "$source" .cpp)
    targets+=("$name")
  done
fi
jobs=${FUZZ_JOBS:-1}
build_jobs=${FUZZ_BUILD_JOBS:-$(nproc)}
dir=build-fuzz
# Absolute paths: the engine's targets work in a scratch directory of their own.
root=$(pwd)

echo "== fuzz build ($dir)"
# A new build directory gets no tests; one that has them (tools/check.sh
# builds and runs them here too) keeps them.
tests=()
[ -f "$dir/CMakeCache.txt" ] || tests=(-DQX_TESTS=OFF)
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQX_FUZZ=ON -DQX_WERROR=ON "${tests[@]}" >/dev/null || exit 1
build_targets=()
for name in "${targets[@]}"; do build_targets+=("fuzz_$name"); done
cmake --build "$dir" -j "$build_jobs" --target "${build_targets[@]}" || exit 1

mkdir -p "$dir/logs"
# Runs one target; its result line goes to $dir/logs/NAME.result.
run_target() {
  local name=$1
  local work="$root/$dir/corpus/$name" artifacts="$root/$dir/artifacts/$name" log="$dir/logs/$name.log"
  mkdir -p "$work" "$artifacts"
  local options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
    -artifact_prefix="$artifacts/")
  [ -f "tests/fuzz/dict/$name.dict" ] && options+=(-dict="$root/tests/fuzz/dict/$name.dict")
  if [ -f "tests/fuzz/options/$name.options" ]; then
    local extra
    read -r -a extra <"tests/fuzz/options/$name.options"
    options+=("${extra[@]}")
  fi
  "$dir/bin/fuzz_$name" "${options[@]}" "$work" "$root/tests/fuzz/corpus/$name" >"$log" 2>&1
  local status=$?
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *\([0-9]*\).*/\1/p' "$log" | tail -1)
  local verdict="no crash, no hang, no sanitizer report"
  if [ "$status" -ne 0 ] || grep -qE "ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:" "$log"; then
    verdict="FAILED (exit $status): see $log and $artifacts/"
  fi
  # The longest input of the target's corpus: the largest y of libFuzzer's
  # "L: x/y" status fields.
  local longest
  longest=$(sed -n 's/.* L: *[0-9]*\/\([0-9]*\).*/\1/p' "$log" | sort -n | tail -1)
  printf '%-12s %10s runs, longest input %6s bytes, in %s s: %s\n' "$name" "${runs:-?}" "${longest:-?}" \
    "$seconds" "$verdict" >"$dir/logs/$name.result"
  cat "$dir/logs/$name.result"
}

echo "== fuzzing ${#targets[@]} targets for $seconds s each, $jobs at a time"
running=0
for name in "${targets[@]}"; do
  rm -f "$dir/logs/$name.result"
  if [ ! -x "$dir/bin/fuzz_$name" ]; then
    echo "$name: no such fuzz target" >&2
    exit 2
  fi
  run_target "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

echo "== fuzz results"
failed=0
for name in "${targets[@]}"; do
  if [ -f "$dir/logs/$name.result" ]; then
    cat "$dir/logs/$name.result"
    grep -q FAILED "$dir/logs/$name.result" && failed=1
  else
    echo "$name: no result"
    failed=1
  fi
done
exit "$failed"
