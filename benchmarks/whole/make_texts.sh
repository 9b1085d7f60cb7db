#!/usr/bin/env bash
# Writes the two texts of the whole-process comparisons into DIR:
#   licence.txt  the licence texts of /usr/share/common-licenses, repeated
#                and cut at about 96,600 words (repetitive prose);
#   words.txt    every lemma of WordNet's index files in running order, ten
#                to a line, each line ending in a full stop (mostly different
#                words); needs the wordnet-base package.
# Usage: make_texts.sh DIR
set -euo pipefail
dir=${1:?usage: make_texts.sh DIR}
mkdir -p "$dir"
licences=/usr/share/common-licenses
wordnet=/usr/share/wordnet
if [ ! -d "$licences" ]; then
  echo "make_texts.sh: $licences is missing" >&2
  exit 1
fi
if [ ! -f "$wordnet/index.noun" ]; then
  echo "make_texts.sh: WordNet is missing; install it with: apt-get install -y wordnet-base" >&2
  exit 1
fi
# The licences in name order, as often as needed, cut at the line that
# reaches 96,600 words.
awk '{ n += NF; print; if (n >= 96600) exit }' "$licences"/* "$licences"/* "$licences"/* >"$dir/licence.txt"
for part in noun verb adj adv; do grep -v '^ ' "$wordnet/index.$part" | cut -d' ' -f1; done |
  tr '_' ' ' | awk '{ printf "%s%s", $0, (NR % 10 == 0 ? ".\n" : " ") } END { print "." }' >"$dir/words.txt"
