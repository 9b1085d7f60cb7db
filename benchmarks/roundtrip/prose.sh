#!/usr/bin/env bash
# Round trip of real prose: the documentation files named in LIST (one path
# a line, '#' begins a comment; see prose_texts.sh for how each kind is made
# plain text) are copied into WORK_DIR and run through roundtrip.sh. A file
# that this machine lacks is skipped with a note on standard error.
#   benchmarks/roundtrip/prose.sh BIN_DIR LIST [WORK_DIR]
# prose_dev.list beside this script names the README, FAQ and guide files of
# Debian packages that the work on the generated text may look at.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:?usage: prose.sh BIN_DIR LIST [WORK_DIR]}
list=${2:?usage: prose.sh BIN_DIR LIST [WORK_DIR]}
work=${3:-$(mktemp -d)}
mapfile -t texts < <("$here/prose_texts.sh" "$list" "$work/texts")
[ ${#texts[@]} -gt 0 ] || { echo "prose.sh: no text found in $list" >&2; exit 1; }
exec "$here/roundtrip.sh" "$bin" "$work/runs" "${texts[@]}"
