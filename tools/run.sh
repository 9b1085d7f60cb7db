#!/usr/bin/env bash
# Builds the programs and starts qacore on its shipped data.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
if [ -x build/bin/qacore ]; then
  exec build/bin/qacore "$@"
fi
echo "qacore is not built yet; only introplay exists so far (build/bin/introplay)." >&2
exit 1
