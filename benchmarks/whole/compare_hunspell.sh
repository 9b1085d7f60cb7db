#!/usr/bin/env bash
# The word loop beside a spell checker, whole process: qacore -G- (look up
# every word, no parsing) and hunspell -l (look up every word with affix
# analysis) on the same two texts (see make_texts.sh). Prints for each text
# the best time of RUNS runs (elapsed, and processor time: user + system),
# words per second by elapsed time, peak resident memory, and hunspell's
# time divided by qacore's for both kinds of time (above 1: qacore is
# faster; on a busy machine the processor-time ratio is the steadier one);
# then qacore's start-up time on empty input.
# Usage: compare_hunspell.sh [BIN_DIR [RUNS]]
#   BIN_DIR  qacore and its data files, by default build-release/bin
#   RUNS     runs per measurement, by default 5
# hunspell is optional: apt-get install -y hunspell hunspell-en-us
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "${1:-$here/../../build-release/bin}" && pwd)
runs=${2:-5}
if [ ! -x /usr/bin/time ]; then
  echo "compare_hunspell.sh: /usr/bin/time is missing; install it with: apt-get install -y time" >&2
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

# The best elapsed and processor times in seconds and the largest peak
# memory in KB of RUNS runs of a command, as "SECONDS CPU_SECONDS KB".
measure() {
  local best="" best_cpu="" rss=0 start end secs cpu kb
  for _ in $(seq "$runs"); do
    rm -f out.txt
    start=$(date +%s%N)
    /usr/bin/time -f "%U %S %M" -o "$work/time.txt" "$@" >/dev/null 2>&1 </dev/null
    end=$(date +%s%N)
    secs=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", (b - a) / 1e9 }')
    read -r user system kb < <(tail -1 "$work/time.txt")
    cpu=$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.2f", u + s }')
    if [ -z "$best" ] || awk -v a="$secs" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$secs; fi
    if [ -z "$best_cpu" ] || awk -v a="$cpu" -v b="$best_cpu" 'BEGIN { exit !(a < b) }'; then best_cpu=$cpu; fi
    if [ "$kb" -gt "$rss" ]; then rss=$kb; fi
  done
  echo "$best $best_cpu $rss"
}

qacore=(env -i QXBIN="$bin" QX_NO_PAUSE=1 PATH="$work/path:/usr/bin:/bin" "$bin/qacore")

printf '%-8s %7s  %-34s  %-34s  %s\n' text words "qacore -G- (s, cpu s, words/s, KB)" \
  "hunspell -l (s, cpu s, words/s, KB)" "ratio (elapsed, cpu)"
for text in licence words; do
  file="$work/$text.txt"
  words=$(wc -w <"$file")
  read -r q_secs q_cpu q_kb < <(measure "${qacore[@]}" "$file" out.txt -G-)
  q_rate=$(awk -v w="$words" -v s="$q_secs" 'BEGIN { printf "%d", w / s }')
  if [ "$have_hunspell" = 1 ]; then
    read -r h_secs h_cpu h_kb < <(measure hunspell -d en_US -l "$file")
    h_rate=$(awk -v w="$words" -v s="$h_secs" 'BEGIN { printf "%d", w / s }')
    ratio=$(awk -v q="$q_secs" -v h="$h_secs" -v qc="$q_cpu" -v hc="$h_cpu" \
      'BEGIN { printf "%.2f, %s", h / q, (qc > 0 ? sprintf("%.2f", hc / qc) : "-") }')
    printf '%-8s %7d  %-34s  %-34s  %s\n' "$text" "$words" "$q_secs $q_cpu $q_rate $q_kb" \
      "$h_secs $h_cpu $h_rate $h_kb" "$ratio"
  else
    printf '%-8s %7d  %-34s  %-34s  %s\n' "$text" "$words" "$q_secs $q_cpu $q_rate $q_kb" "-" "-"
  fi
done
read -r s_secs _ s_kb < <(measure "${qacore[@]}" "$work/empty.txt" out.txt -G-)
read -r b_secs _ _ < <(measure env -i /bin/true)
echo "start-up (empty input): $(awk -v s="$s_secs" 'BEGIN { printf "%.1f", s * 1000 }') ms, $s_kb KB" \
  "(starting a process that does nothing: $(awk -v s="$b_secs" 'BEGIN { printf "%.1f", s * 1000 }') ms)"
if [ "$have_hunspell" = 0 ]; then
  echo "hunspell is not installed; to compare, install it with: apt-get install -y hunspell hunspell-en-us"
fi
