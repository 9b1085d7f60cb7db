#!/usr/bin/env bash
# Runs qacore with -F over every licence text that Debian ships and keeps
# everything it produced: the generated text, standard output and error,
# the exit status, the files it wrote in its working directory and the
# voices handed to a recording opener. Comparing two such folders
# (diff -r) shows whether two builds give identical results.
#   benchmarks/rules/run_texts.sh BIN_DIR OUT_DIR [TEXT...]
# BIN_DIR holds qacore and its data files (a build's bin directory).
set -euo pipefail
bin=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
shift 2
texts=("$@")
if [ ${#texts[@]} -eq 0 ]; then texts=(/usr/share/common-licenses/*); fi
opener=$(mktemp -d)
trap 'rm -rf "$opener"' EXIT
printf '#!/bin/sh\necho "$@" >> voices.log\n' >"$opener/xdg-open"
chmod +x "$opener/xdg-open"
for text in "${texts[@]}"; do
  [ -f "$text" ] || continue
  dir="$out/$(basename "$text")"
  rm -rf "$dir"
  mkdir -p "$dir"
  cp "$text" "$dir/in.txt"
  status=0
  (cd "$dir" && env -i QXBIN="$bin" QX_NO_PAUSE=1 PATH="$opener:/usr/bin:/bin" \
    "$bin/qacore" in.txt out.txt -F -SE- </dev/null >stdout.txt 2>stderr.txt) || status=$?
  echo "$status" >"$dir/status"
  rm "$dir/in.txt"
done
