#!/usr/bin/env bash
# Runs two builds of qacore on the same texts, with -G- (the word loop, no
# parsing) and without, both with -F (the generated text written), and
# compares everything they write byte for byte: standard output, standard
# error, the exit status, the output file and every file left in the
# working directory. The texts:
#   benchmark  the three texts of make_texts.sh (licences repeated, WordNet's
#              lemmas, the en_US word list when hunspell-en-us is installed);
#   licence    each licence text of /usr/share/common-licenses;
#   prose      everyday.txt and the documentation files of every list
#              benchmarks/roundtrip/prose_*.list names (prose_texts.sh; a
#              file this machine lacks is skipped);
#   case       the case files of tests/rules/data: each NAME.in piped in as
#              typed, and the questions ("ask" lines) of each NAME.cases.
# The time answer prints the present time, which is left out of the
# comparison (in every file, each line that is a date and time alone).
# Usage: identity.sh REFERENCE_BIN NEW_BIN [WORK_DIR]
# QX_IDENTITY_KINDS names the kinds of text to run (default: "benchmark
# licence prose case"; tools/check.sh runs "case").
# Each BIN holds qacore and its data files (a build's bin/). The texts and
# the runs of the last text that differed stay in WORK_DIR (a fresh
# temporary folder by default). QX_JOBS sets the number of runs at a time
# (default: every processor). Prints one line per benchmark text and per
# kind of text, SAME or DIFFERENT with the first lines of each difference;
# the exit status is 1 when any run differs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
usage="usage: identity.sh REFERENCE_BIN NEW_BIN [WORK_DIR]"
ref=$(cd "${1:?$usage}" && pwd)
new=$(cd "${2:?$usage}" && pwd)
work=${3:-$(mktemp -d)}
mkdir -p "$work"
work=$(cd "$work" && pwd)
jobs=${QX_JOBS:-$(nproc)}
rm -rf "$work/texts" "$work/runs" "$work/path"
mkdir -p "$work/texts/case" "$work/runs"

# The texts, as lines "KIND<TAB>HOW<TAB>PATH": HOW is "file" (the text is
# qacore's input file) or "piped" (typed on standard input).
list="$work/texts.list"
: >"$list"
add() { printf '%s\t%s\t%s\n' "$1" "$2" "$3" >>"$list"; }
wanted=" ${QX_IDENTITY_KINDS:-benchmark licence prose case} "
if [[ $wanted == *" benchmark "* ]]; then
  "$here/make_texts.sh" "$work/texts/benchmark"
  for text in licence words enus; do
    [ -f "$work/texts/benchmark/$text.txt" ] && add "benchmark $text" file "$work/texts/benchmark/$text.txt"
  done
fi
if [[ $wanted == *" licence "* ]]; then
  for text in /usr/share/common-licenses/*; do
    if [ -f "$text" ] && [ ! -L "$text" ]; then add licence file "$text"; fi
  done
fi
if [[ $wanted == *" prose "* ]]; then
  add prose file "$root/benchmarks/roundtrip/everyday.txt"
  for prose_list in "$root"/benchmarks/roundtrip/prose_*.list; do
    while read -r text; do add prose file "$text"; done < <(
      "$root/benchmarks/roundtrip/prose_texts.sh" "$prose_list" "$work/texts/$(basename "$prose_list" .list)")
  done
fi
if [[ $wanted == *" case "* ]]; then
  for case_dir in "$root"/tests/rules/data/*/; do
    for text in "$case_dir"*.in; do [ -f "$text" ] && add case piped "$text"; done
    for cases in "$case_dir"*.cases; do
      [ -f "$cases" ] || continue
      asked="$work/texts/case/$(basename "$cases" .cases).txt"
      sed -n 's/^ask //p' "$cases" >"$asked"
      [ -s "$asked" ] && add case piped "$asked"
    done
  done
fi

# The voice opener does nothing; no key is waited for.
mkdir -p "$work/path"
printf '#!/bin/sh\nexit 0\n' >"$work/path/xdg-open"
chmod +x "$work/path/xdg-open"
export work
# One run: qacore of BIN on the text with the options, in a folder of its
# own under runs/NUMBER/SIDE; the date and time lines are then blanked.
run() {  # NUMBER SIDE BIN HOW TEXT OPTIONS
  local dir="$work/runs/$1/$2" bin=$3 how=$4 text=$5 status=0
  mkdir -p "$dir"
  # shellcheck disable=SC2086
  if [ "$how" = piped ]; then
    (cd "$dir" && env -i QXBIN="$bin" QX_NO_PAUSE=1 PATH="$work/path:/usr/bin:/bin" \
      "$bin/qacore" $6 <"$text" >stdout.txt 2>stderr.txt) || status=$?
  else
    (cd "$dir" && env -i QXBIN="$bin" QX_NO_PAUSE=1 PATH="$work/path:/usr/bin:/bin" \
      "$bin/qacore" "$text" out.txt $6 </dev/null >stdout.txt 2>stderr.txt) || status=$?
  fi
  echo "$status" >"$dir/status.txt"
  local clock='^[A-Z][a-z][a-z] [A-Z][a-z][a-z] [ 0-9][0-9] [0-9:]\{8\} [0-9]\{4\}\r\?$'
  find "$dir" -type f -exec sed -i "s/$clock/<the present time>/" {} +
}
export -f run
number=0
while IFS=$'\t' read -r _ how text; do
  for options in "-G- -F -SE-" "-F -SE-"; do
    number=$((number + 1))
    printf '%s\0%s\0%s\0%s\0%s\0%s\0' "$number" ref "$ref" "$how" "$text" "$options"
    printf '%s\0%s\0%s\0%s\0%s\0%s\0' "$number" new "$new" "$how" "$text" "$options"
  done
done <"$list" | xargs -0 -n 6 -P "$jobs" bash -c 'run "$@"' run

# The comparison, in the order of the list: one line per benchmark text and
# option set, one per kind of text; each run that differs is named with the
# first lines of its difference.
failed=0
number=0
declare -A runs same
kinds=()
while IFS=$'\t' read -r kind _ text; do
  for options in "-G- -F -SE-" "-F -SE-"; do
    number=$((number + 1))
    key=$kind
    [[ $kind == benchmark* ]] && key="$kind $options"
    if [ -z "${runs[$key]:-}" ]; then
      kinds+=("$key")
      runs[$key]=0
      same[$key]=0
    fi
    runs[$key]=$((runs[$key] + 1))
    if diff -r "$work/runs/$number/ref" "$work/runs/$number/new" >/dev/null; then
      same[$key]=$((same[$key] + 1))
      rm -rf "$work/runs/$number"
    else
      failed=1
      echo "DIFFERENT: $text $options"
      # The first lines of the difference; the rest of diff's output is
      # dropped without ending the script (head closes the pipe early).
      diff -r "$work/runs/$number/ref" "$work/runs/$number/new" | head -20 || true
    fi
  done
done <"$list"
for key in "${kinds[@]}"; do
  count="${runs[$key]} run"
  [ "${runs[$key]}" = 1 ] || count+=s
  if [ "${same[$key]}" = "${runs[$key]}" ]; then
    echo "$key: SAME ($count)"
  else
    echo "$key: DIFFERENT ($((runs[$key] - same[$key])) of $count)"
  fi
done
exit "$failed"
