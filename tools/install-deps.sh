#!/usr/bin/env bash
# Installs what the build and the tests need, from Debian's packages, when it
# is not there already. Runs as root on the project's machines.
# With --build only what configuring the tree and building the programs
# needs (the configuration looks for GoogleTest); tools/run.sh uses it.
set -euo pipefail
need=()
command -v cmake >/dev/null || need+=(cmake)
command -v g++ >/dev/null || need+=(g++)
command -v ninja >/dev/null || need+=(ninja-build)
dpkg -s libgtest-dev >/dev/null 2>&1 || need+=(libgtest-dev)
dpkg -s libgmock-dev >/dev/null 2>&1 || need+=(libgmock-dev)
if [ "${1:-}" != --build ]; then
  command -v clang-format >/dev/null || need+=(clang-format)
  dpkg -s libbenchmark-dev >/dev/null 2>&1 || need+=(libbenchmark-dev)
  # The lexicon generator's test.
  command -v python3 >/dev/null || need+=(python3)
  # The fuzz targets: clang and its runtime (libFuzzer and the sanitizers).
  command -v clang++ >/dev/null || need+=(clang)
  dpkg -s libclang-rt-14-dev >/dev/null 2>&1 || need+=(libclang-rt-14-dev)
fi
if ((${#need[@]})); then
  echo "installing: ${need[*]}"
  SUDO=""
  [ "$(id -u)" = 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${need[@]}"
fi
