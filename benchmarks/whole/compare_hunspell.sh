#!/usr/bin/env bash
# The word loop beside a spell checker, whole process: qacore -G- (look up
# every word, no parsing) and hunspell -l (look up every word with affix
# analysis) on the same texts (see make_texts.sh; the en_US word list only
# when hunspell-en-us is installed). The runs of the two
# alternate; for each text the script prints the best time of RUNS runs
# (elapsed, and processor time: user + system), words per second by elapsed
# time, peak resident memory, and hunspell's time divided by qacore's for
# both kinds of time (above 1: qacore is faster); then qacore's start-up
# time on empty input beside a process that does nothing. Each program is
# started directly and timed alone (see measure.py), so the few
# milliseconds a shell needs to start a process are not counted.
# Usage: compare_hunspell.sh [BIN_DIR [RUNS]]
#   BIN_DIR  qacore and its data files, by default build-release/bin
#   RUNS     runs per measurement, by default 5
# hunspell is optional: apt-get install -y hunspell hunspell-en-us
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "${1:-$here/../../build-release/bin}" && pwd)
runs=${2:-5}
if ! command -v python3 >/dev/null || [ ! -x /usr/bin/time ]; then
  echo "compare_hunspell.sh: python3 or /usr/bin/time is missing; install them with: apt-get install -y python3 time" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$here/make_texts.sh" "$work"
: >"$work/empty.txt"
mkdir -p "$work/path" "$work/run"
printf '#!/bin/sh\nexit 0\n' >"$work/path/xdg-open"
chmod +x "$work/path/xdg-open"
have_hunspell=0
if command -v hunspell >/dev/null; then
  dictionaries=$(hunspell -D </dev/null 2>&1 || true)
  if grep -q en_US <<<"$dictionaries"; then have_hunspell=1; fi
fi
# qacore writes its output file and logs in its working directory.
cd "$work/run"

measure() { python3 "$here/measure.py" "$runs" "$@"; }

qacore=(QXBIN="$bin" QX_NO_PAUSE=1 PATH="$work/path:/usr/bin:/bin" "$bin/qacore")

printf '%-8s %7s  %-34s  %-34s  %s\n' text words "qacore -G- (s, cpu s, words/s, KB)" \
  "hunspell -l (s, cpu s, words/s, KB)" "ratio (elapsed, cpu)"
for text in licence words enus; do
  file="$work/$text.txt"
  [ -f "$file" ] || continue
  words=$(wc -w <"$file")
  if [ "$have_hunspell" = 1 ]; then
    { read -r q_secs q_cpu q_kb; read -r h_secs h_cpu h_kb; } < <(measure "${qacore[@]}" "$file" out.txt -G- \
      ::: hunspell -d en_US -l "$file")
  else
    read -r q_secs q_cpu q_kb < <(measure "${qacore[@]}" "$file" out.txt -G-)
  fi
  q_rate=$(awk -v w="$words" -v s="$q_secs" 'BEGIN { printf "%d", w / s }')
  q_figures=$(printf '%.3f %.3f %d %d' "$q_secs" "$q_cpu" "$q_rate" "$q_kb")
  if [ "$have_hunspell" = 1 ]; then
    h_rate=$(awk -v w="$words" -v s="$h_secs" 'BEGIN { printf "%d", w / s }')
    ratio=$(awk -v q="$q_secs" -v h="$h_secs" -v qc="$q_cpu" -v hc="$h_cpu" \
      'BEGIN { printf "%.2f, %s", h / q, (qc > 0 ? sprintf("%.2f", hc / qc) : "-") }')
    printf '%-8s %7d  %-34s  %-34s  %s\n' "$text" "$words" "$q_figures" \
      "$(printf '%.3f %.3f %d %d' "$h_secs" "$h_cpu" "$h_rate" "$h_kb")" "$ratio"
  else
    printf '%-8s %7d  %-34s  %-34s  %s\n' "$text" "$words" "$q_figures" "-" "-"
  fi
done
{ read -r s_secs _ s_kb; read -r b_secs _ _; } < <(measure "${qacore[@]}" "$work/empty.txt" out.txt -G- ::: /bin/true)
echo "start-up (empty input): $(awk -v s="$s_secs" 'BEGIN { printf "%.1f", s * 1000 }') ms, $s_kb KB" \
  "(starting a process that does nothing: $(awk -v s="$b_secs" 'BEGIN { printf "%.1f", s * 1000 }') ms)"
if [ "$have_hunspell" = 0 ]; then
  echo "hunspell is not installed; to compare, install it with: apt-get install -y hunspell hunspell-en-us"
fi
