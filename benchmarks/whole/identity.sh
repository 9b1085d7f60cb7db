#!/usr/bin/env bash
# Runs two builds of qacore on the comparison texts and compares everything
# they write byte for byte: standard output, standard error, the exit status,
# the -F output file and every file left in the working directory.
# Each build directory holds qacore and its data files (a build's bin/).
# Usage: identity.sh REFERENCE_BIN NEW_BIN [WORK_DIR]
# Prints one line per run, SAME or DIFFERENT; the exit status is 1 when any
# run differs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
ref=$(cd "${1:?usage: identity.sh REFERENCE_BIN NEW_BIN [WORK_DIR]}" && pwd)
new=$(cd "${2:?usage: identity.sh REFERENCE_BIN NEW_BIN [WORK_DIR]}" && pwd)
work=${3:-$(mktemp -d)}
mkdir -p "$work"
work=$(cd "$work" && pwd)
"$here/make_texts.sh" "$work/texts"
# The voice opener does nothing; no key is waited for.
mkdir -p "$work/path"
printf '#!/bin/sh\nexit 0\n' >"$work/path/xdg-open"
chmod +x "$work/path/xdg-open"

run() {  # BIN DIR TEXT OPTIONS...
  local bin=$1 dir=$2 text=$3
  shift 3
  rm -rf "$dir"
  mkdir -p "$dir"
  local status=0
  (cd "$dir" && env -i QXBIN="$bin" QX_NO_PAUSE=1 PATH="$work/path:/usr/bin:/bin" \
    "$bin/qacore" "$text" out.txt -F "$@" >stdout.txt 2>stderr.txt </dev/null) || status=$?
  echo "$status" >"$dir/status.txt"
}

failed=0
for text in licence words enus; do
  [ -f "$work/texts/$text.txt" ] || continue
  for options in "-G- -SE-" "-SE-"; do
    name="$text ${options// /}"
    # shellcheck disable=SC2086
    run "$ref" "$work/ref" "$work/texts/$text.txt" $options
    # shellcheck disable=SC2086
    run "$new" "$work/new" "$work/texts/$text.txt" $options
    if diff -r "$work/ref" "$work/new" >/dev/null; then
      echo "$name: SAME ($(wc -c <"$work/new/out.txt") bytes of output)"
    else
      echo "$name: DIFFERENT"
      # The first lines of the difference; the rest of diff's output is
      # dropped without ending the script (head closes the pipe early).
      diff -r "$work/ref" "$work/new" | head -20 || true
      failed=1
    fi
  done
done
exit "$failed"
