#!/usr/bin/env bash
# Runs qacore as built for profiling (BIN_DIR/qacore, instrumented; its data
# beside it) on texts of this repository, so that the counts it writes
# describe the program's common work: the word loop (-G-) on prose and on a
# word list, and the whole pipeline (-F, pauses off) on prose. The Release
# build calls it (cmake/QxProfile.cmake); the counts go where that build told
# the program to write them. WORK_DIR (made afresh) takes the runs' texts,
# output and logs.
# Usage: profile_train.sh BIN_DIR WORK_DIR
set -euo pipefail
usage="usage: profile_train.sh BIN_DIR WORK_DIR"
bin=$(cd "${1:?$usage}" && pwd)
work=${2:?$usage}
root=$(cd "$(dirname "$0")/.." && pwd)
rm -rf "$work"
mkdir -p "$work"
cd "$work"
cat "$root/README.md" "$root/benchmarks/roundtrip/everyday.txt" "$root/tests/data/long_paragraph.txt" >prose.txt
# Every fourth headword of the lexicon's source, ten to a line, each line
# ending in a full stop: mostly different words, as in a word list.
awk -F'*' 'NR % 4 == 0 { printf "%s%s", $1, (++n % 10 == 0 ? ".\n" : " ") } END { print "." }' \
  "$root/data/lexicon/basedeen.txt" >words.txt
# The answers' voice files go to an opener that does nothing: a build
# starts no player.
mkdir -p path
printf '#!/bin/sh\nexit 0\n' >path/xdg-open
chmod +x path/xdg-open
export PATH="$PWD/path:$PATH"
for text in prose words; do
  "$bin/qacore" $text.txt $text.G.txt -G- </dev/null >/dev/null
done
QX_NO_PAUSE=1 "$bin/qacore" prose.txt prose.F.txt -F </dev/null >/dev/null
