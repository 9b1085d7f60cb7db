#!/usr/bin/env bash
# The whole pipeline beside a rule-based part-of-speech tagger, whole
# process: qacore -F (tokenize, look up, parse, correct, generate) and node
# running compromise 14 (tag every word) on the same text, ten copies of
# GPL-3. qacore runs with pauses off and no opener installed (PATH is an
# empty directory, as on a server or a terminal-only machine). The runs of
# the two alternate; for each the script prints the best elapsed and
# processor time (user + system, children included) and the largest peak
# resident memory of RUNS runs, and qacore's times divided by the tagger's
# (below 1: qacore is faster).
# Then the voice calls: qacore -F again with a two-line opener script that
# exits at once first on PATH, the number of calls (counted in one extra
# run with a counting opener), the processor time they add per call, and
# what starting that script costs by itself (from a loop in /bin/sh, which
# forks a small shell for each start).
# Usage: compare_tagger.sh [BIN_DIR [RUNS]]
#   BIN_DIR  qacore and its data files, by default build-release/bin
#   RUNS     runs per measurement, by default 5
# Needs node and npm; compromise is installed with npm into a scratch
# folder that is removed at the end.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "${1:-$here/../../build-release/bin}" && pwd)
runs=${2:-5}
tagger_version=14.21.0
licence=/usr/share/common-licenses/GPL-3
for tool in /usr/bin/time node npm; do
  if ! command -v "$tool" >/dev/null; then
    echo "compare_tagger.sh: $tool is missing; install it with: apt-get install -y time nodejs npm" >&2
    exit 1
  fi
done
if [ ! -f "$licence" ]; then
  echo "compare_tagger.sh: $licence is missing" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for _ in $(seq 10); do cat "$licence"; done >"$work/gpl3x10.txt"
mkdir -p "$work/none" "$work/opener" "$work/counting" "$work/run" "$work/tagger"
printf '#!/bin/sh\nexit 0\n' >"$work/opener/xdg-open"
printf '#!/bin/sh\necho >>"%s"\n' "$work/calls.txt" >"$work/counting/xdg-open"
chmod +x "$work/opener/xdg-open" "$work/counting/xdg-open"

echo "installing compromise $tagger_version into a scratch folder..."
# One exact version, checked by npm against the registry's integrity hash,
# and no install scripts of any package run.
(cd "$work/tagger" && npm install --no-audit --no-fund --no-save --silent --ignore-scripts \
  "compromise@$tagger_version" >/dev/null)
version=$(node -p "require('$work/tagger/node_modules/compromise/package.json').version")
cat >"$work/tagger/tag.js" <<'EOF'
// Tags every word of the file named on the command line and prints how
// many terms were tagged.
const fs = require('fs');
const nlp = require('compromise');
const text = fs.readFileSync(process.argv[2], 'utf8');
let terms = 0;
for (const sentence of nlp(text).json()) terms += sentence.terms.length;
console.log(terms);
EOF

# qacore writes its output file and logs in its working directory.
cd "$work/run"

# Elapsed and processor time in seconds and peak memory in KB of one run of
# a command, as "SECONDS CPU_SECONDS KB".
measure_once() {
  local start end user system kb
  rm -f out.txt
  start=$(date +%s%N)
  /usr/bin/time -f "%U %S %M" -o "$work/time.txt" "$@" >/dev/null 2>&1 </dev/null
  end=$(date +%s%N)
  read -r user system kb < <(tail -1 "$work/time.txt")
  awk -v a="$start" -v b="$end" -v u="$user" -v s="$system" -v k="$kb" \
    'BEGIN { printf "%.3f %.2f %d\n", (b - a) / 1e9, u + s, k }'
}

# Folds one run's figures into the best so far: least times, largest memory.
best() {  # "BEST" "RUN" -> new best
  if [ -z "$1" ]; then echo "$2"; return; fi
  awk -v a="$1" -v b="$2" 'BEGIN { split(a, x, " "); split(b, y, " ");
    printf "%.3f %.2f %d\n", (y[1] < x[1] ? y[1] : x[1]), (y[2] < x[2] ? y[2] : x[2]), (y[3] > x[3] ? y[3] : x[3]) }'
}

# qacore with PATH an empty directory, the opener script, the counting one.
qacore=(env -i QXBIN="$bin" QX_NO_PAUSE=1 "$bin/qacore" "$work/gpl3x10.txt" out.txt -F)
q_none=("${qacore[@]:0:2}" PATH="$work/none" "${qacore[@]:2}")
q_opener=("${qacore[@]:0:2}" PATH="$work/opener" "${qacore[@]:2}")
q_counting=("${qacore[@]:0:2}" PATH="$work/counting" "${qacore[@]:2}")

words=$(wc -w <"$work/gpl3x10.txt")
terms=$(node "$work/tagger/tag.js" "$work/gpl3x10.txt")
q_best="" t_best="" v_best=""
for _ in $(seq "$runs"); do
  q_best=$(best "$q_best" "$(measure_once "${q_none[@]}")")
  t_best=$(best "$t_best" "$(measure_once node "$work/tagger/tag.js" "$work/gpl3x10.txt")")
  v_best=$(best "$v_best" "$(measure_once "${q_opener[@]}")")
done
read -r q_secs q_cpu q_kb <<<"$q_best"
read -r t_secs t_cpu t_kb <<<"$t_best"
read -r v_secs v_cpu v_kb <<<"$v_best"

echo "ten copies of GPL-3: $words words; compromise $version tagged $terms terms"
printf '%-34s %9s %9s %9s\n' "" "elapsed s" "cpu s" "peak KB"
printf '%-34s %9s %9s %9s\n' "qacore -F (no opener)" "$q_secs" "$q_cpu" "$q_kb"
printf '%-34s %9s %9s %9s\n' "node + compromise" "$t_secs" "$t_cpu" "$t_kb"
awk -v q="$q_secs" -v t="$t_secs" -v qc="$q_cpu" -v tc="$t_cpu" -v qk="$q_kb" -v tk="$t_kb" \
  'BEGIN { printf "%-34s %9.2f %9.2f %9.2f\n", "ratio qacore / tagger", q / t, qc / tc, qk / tk }'

rm -f "$work/calls.txt"
"${q_counting[@]}" >/dev/null 2>&1 </dev/null || true
calls=$(wc -l <"$work/calls.txt" 2>/dev/null || echo 0)
loop_best=""
for _ in $(seq "$runs"); do
  # shellcheck disable=SC2016
  loop_best=$(best "$loop_best" "$(measure_once sh -c 'i=0; while [ $i -lt "$1" ]; do "$2"; i=$((i + 1)); done' \
    sh "$calls" "$work/opener/xdg-open")")
done
read -r _ loop_cpu _ <<<"$loop_best"
printf '%-34s %9s %9s %9s\n' "qacore -F (opener script on PATH)" "$v_secs" "$v_cpu" "$v_kb"
if [ "$calls" -gt 0 ]; then
  awk -v n="$calls" -v v="$v_cpu" -v q="$q_cpu" -v l="$loop_cpu" 'BEGIN {
    printf "voice calls: %d, adding %.2f cpu s: %.2f ms each; the script started %d times from sh: %.2f cpu s, %.2f ms each\n",
      n, v - q, (v - q) * 1000 / n, n, l, l * 1000 / n }'
else
  echo "voice calls: none"
fi
