#!/usr/bin/env bash
# Compares the generated text (-F) of two builds line by line: runs both on
# the licence texts of /usr/share/common-licenses, the everyday sentences
# beside this script and the documentation files of every list given
# (prose_*.list beside this script when none is), then prints each text's
# changed lines as a diff without context ("-" the reference's line, "+"
# the new build's) and a count per text. Standard output and the exit
# status of each run are compared as well (the present time that the time
# answer prints left out).
#   benchmarks/roundtrip/compare.sh REFERENCE_BIN NEW_BIN [WORK_DIR] [LIST...]
# Each BIN holds qacore and its data files (a build's bin directory). The
# texts and both runs stay in WORK_DIR (a fresh temporary folder by
# default); WORK_DIR/changes.diff holds every changed line. The exit status
# is 1 when any line differs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
usage="usage: compare.sh REFERENCE_BIN NEW_BIN [WORK_DIR] [LIST...]"
ref=$(cd "${1:?$usage}" && pwd)
new=$(cd "${2:?$usage}" && pwd)
work=${3:-$(mktemp -d)}
mkdir -p "$work"
work=$(cd "$work" && pwd)
shift $(($# >= 3 ? 3 : 2))
lists=("$@")
if [ ${#lists[@]} -eq 0 ]; then lists=("$here"/prose_*.list); fi
rm -rf "$work/texts" "$work/ref" "$work/new"
mkdir -p "$work/texts"
texts=()
for text in /usr/share/common-licenses/*; do
  if [ -f "$text" ] && [ ! -L "$text" ]; then texts+=("$text"); fi
done
texts+=("$here/everyday.txt")
for list in "${lists[@]}"; do
  mapfile -t -O ${#texts[@]} texts < <("$here/prose_texts.sh" "$list" "$work/texts/$(basename "$list" .list)")
done
# No voice opener is found (PATH is an empty folder: starting one for every
# answer would take most of the time) and no key is waited for.
rm -rf "$work/path"
mkdir -p "$work/path"
export work
run() {  # BIN SIDE TEXT
  local dir
  dir="$work/$2/$(basename "$(dirname "$3")")-$(basename "$3" .txt)"
  mkdir -p "$dir"
  cp "$3" "$dir/in.txt"
  local status=0
  (cd "$dir" && env -i QXBIN="$1" QX_NO_PAUSE=1 PATH="$work/path" \
    "$1/qacore" in.txt out.txt -F -SE- </dev/null >stdout.txt 2>stderr.txt) || status=$?
  echo "$status" >"$dir/status"
}
export -f run
for text in "${texts[@]}"; do
  printf '%s\0%s\0%s\0' "$ref" ref "$text" "$new" new "$text"
done | xargs -0 -n 3 -P "$(nproc)" bash -c 'run "$@"' run
: >"$work/changes.diff"
changed=0 lines=0 others=0
for dir in "$work"/ref/*/; do
  name=$(basename "$dir")
  n=$(wc -l <"$dir/out.txt")
  lines=$((lines + n))
  if diff -q "$dir/out.txt" "$work/new/$name/out.txt" >/dev/null; then
    d=0
  else
    { echo "=== $name"
      diff -U0 "$dir/out.txt" "$work/new/$name/out.txt" | grep -v '^\(---\|+++\) ' || true
    } >>"$work/changes.diff"
    d=$(diff "$dir/out.txt" "$work/new/$name/out.txt" | grep -c '^<' || true)
    [ "$d" -ne 0 ] || d=$(diff "$dir/out.txt" "$work/new/$name/out.txt" | grep -c '^>' || true)
  fi
  other=""
  # The time answer prints the present time, which is left out.
  clock='^[A-Z][a-z][a-z] [A-Z][a-z][a-z] [ 0-9][0-9] [0-9:]\{8\} [0-9]\{4\}$'
  cmp -s <(grep -av "$clock" "$dir/stdout.txt") <(grep -av "$clock" "$work/new/$name/stdout.txt") ||
    other+=" (standard output differs)"
  cmp -s "$dir/status" "$work/new/$name/status" || other+=" (exit status differs)"
  if [ "$d" -ne 0 ] || [ -n "$other" ]; then
    [ -z "$other" ] || others=1
    printf '%-50s %6d of %6d lines changed%s\n' "$name" "$d" "$n" "$other"
  fi
  changed=$((changed + d))
done
echo "changed lines: $changed of $lines (in $work/changes.diff)"
cat "$work/changes.diff"
[ "$changed" -eq 0 ] && [ "$others" -eq 0 ]
