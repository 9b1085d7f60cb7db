#!/usr/bin/env bash
# Round trip of English through qacore: runs `qacore IN OUT -F` over the
# licence texts of /usr/share/common-licenses (each text once, links left
# out) and the everyday sentences beside this script, then aligns the words
# of each input with the words of its generated text and prints, per text
# and over all, the share of words reproduced ignoring case and with case,
# the words dropped and added, and the most frequent differences.
#   benchmarks/roundtrip/roundtrip.sh BIN_DIR [WORK_DIR] [TEXT...]
# BIN_DIR holds qacore and its data files (a build's bin directory); the
# generated texts are kept in WORK_DIR (a fresh temporary folder by default).
# Set ROUNDTRIP_TOP to list more or fewer differences (default 30). When
# hunspell and its en_US dictionary are installed, the words that the
# generated texts write, that no input word is and that hunspell rejects are
# listed as well (the generated non-words).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "${1:?usage: roundtrip.sh BIN_DIR [WORK_DIR] [TEXT...]}" && pwd)
work=${2:-$(mktemp -d)}
mkdir -p "$work"
work=$(cd "$work" && pwd)
shift $(($# >= 2 ? 2 : 1))
texts=("$@")
if [ ${#texts[@]} -eq 0 ]; then
  for text in /usr/share/common-licenses/*; do
    if [ -f "$text" ] && [ ! -L "$text" ]; then texts+=("$text"); fi
  done
  texts+=("$here/everyday.txt")
fi
# No voice opener is found (PATH is an empty folder: starting one for every
# answer would take most of the time) and no key is waited for.
rm -rf "$work/path"
mkdir -p "$work/path"
triples=()
for text in "${texts[@]}"; do
  name=$(basename "$text" .txt)
  dir="$work/$name"
  rm -rf "$dir"
  mkdir -p "$dir"
  cp "$text" "$dir/in.txt"
  status=0
  (cd "$dir" && env -i QXBIN="$bin" QX_NO_PAUSE=1 PATH="$work/path" \
    "$bin/qacore" in.txt out.txt -F -SE- </dev/null >stdout.txt 2>stderr.txt) || status=$?
  if [ "$status" -ne 0 ]; then echo "$name: qacore ended with status $status" >&2; fi
  triples+=("$name" "$dir/in.txt" "$dir/out.txt")
done
spell=()
if command -v hunspell >/dev/null && [ -f /usr/share/hunspell/en_US.dic ]; then
  spell=(--hunspell /usr/share/hunspell/en_US)
fi
python3 "$here/align.py" --top "${ROUNDTRIP_TOP:-30}" ${spell[@]+"${spell[@]}"} "${triples[@]}"
