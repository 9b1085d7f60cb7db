#!/usr/bin/env bash
# Builds the programs and their shipped data, then starts qacore; the data
# files lie beside the program in build/bin, where it looks for them.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
exec build/bin/qacore "$@"
