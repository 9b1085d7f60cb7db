#!/usr/bin/env bash
# Counts the instructions qacore executes for -F over a text (the GPL-3 text
# that Debian ships by default), under callgrind. On a busy machine the
# count is the steady figure where times vary: compare two builds with it.
#   benchmarks/rules/count_instructions.sh BIN_DIR [TEXT]
# BIN_DIR holds qacore and its data files (a build's bin directory).
# Needs valgrind: apt-get install -y valgrind
set -euo pipefail
if ! command -v valgrind >/dev/null; then
  echo "count_instructions.sh: valgrind is missing; install it with: apt-get install -y valgrind" >&2
  exit 1
fi
bin=$(cd "$1" && pwd)
text=$(realpath "${2:-/usr/share/common-licenses/GPL-3}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/path"
printf '#!/bin/sh\nexit 0\n' >"$work/path/xdg-open"
chmod +x "$work/path/xdg-open"
cd "$work"
env -i QXBIN="$bin" QX_NO_PAUSE=1 PATH="$work/path:/usr/bin:/bin" \
  valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" \
  "$bin/qacore" "$text" out.txt -F -SE- </dev/null >/dev/null 2>"$work/valgrind.log"
total=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/valgrind.log")
echo "instructions: $total ($(basename "$text"), qacore -F)"
