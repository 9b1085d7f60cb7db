#!/usr/bin/env bash
# Writes the plain texts of the documentation files that LIST names (one
# path a line, '#' begins a comment) into OUT_DIR and prints their paths,
# one a line. Each file is made plain text by its kind: a manual page (a
# path under /man/) is formatted 80 columns wide without hyphenation or
# justification, an info file loses its node separators, a Perl module or
# pod file is formatted by pod2text, and gzip-compressed files are unpacked.
# A file that this machine lacks is skipped with a note on standard error.
#   benchmarks/roundtrip/prose_texts.sh LIST OUT_DIR
set -euo pipefail
list=${1:?usage: prose_texts.sh LIST OUT_DIR}
out=${2:?usage: prose_texts.sh LIST OUT_DIR}
mkdir -p "$out"
out=$(cd "$out" && pwd)
unpack() { case $1 in *.gz) gzip -dc "$1" ;; *) cat "$1" ;; esac; }
while read -r path; do
  path=${path%%#*}
  path=${path%"${path##*[![:space:]]}"}
  [ -n "$path" ] || continue
  if [ ! -f "$path" ]; then
    echo "prose_texts.sh: $path is missing, skipped" >&2
    continue
  fi
  # The package's (or section's) name and the file's own name, without .gz.
  name=$(basename "$(dirname "$path")")-$(basename "$path" .gz)
  text="$out/$name.txt"
  case $path in
    */man/*) MANWIDTH=80 man --nh --nj -E ascii -l "$path" 2>/dev/null | col -bx >"$text" ;;
    *.info*) unpack "$path" | tr -d '\037' >"$text" ;;
    *.pm | *.pod) pod2text "$path" >"$text" ;;
    *) unpack "$path" >"$text" ;;
  esac
  echo "$text"
done <"$list"
