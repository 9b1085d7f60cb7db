#!/usr/bin/env bash
# Builds qacore and its shipped data (nothing else: the tests and the other
# programs are left to tools/check.sh), then starts qacore; the data files
# lie beside the program in build/bin, where it looks for them.
# QX_JOBS sets the number of parallel build jobs (default: every processor).
# qacore runs in the run directory build/run (made when missing), so the
# files it writes in its working directory (the input log, the unknown-word
# logs, the answer log, the word-meaning files) stay out of the source tree.
# Relative file names given to the script are read from that directory.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --build
jobs=${QX_JOBS:-$(nproc)}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs" --target qacore qx_data
mkdir -p build/run
cd build/run
exec ../bin/qacore "$@"
