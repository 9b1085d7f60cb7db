#!/usr/bin/env bash
# Writes the three texts of the whole-process comparisons into DIR:
#   licence.txt  the licence texts of /usr/share/common-licenses, repeated
#                and cut at about 96,600 words (repetitive prose);
#   words.txt    every lemma of WordNet's index files in running order, ten
#                to a line, each line ending in a full stop (mostly different
#                words); needs the wordnet-base package;
#   enus.txt     every word of the en_US word list of the hunspell-en-us
#                package in its order, without its flags and its count line,
#                ten to a line, each line ending in a full stop (written only
#                when that package is installed).
# Usage: make_texts.sh DIR
set -euo pipefail
dir=${1:?usage: make_texts.sh DIR}
mkdir -p "$dir"
licences=/usr/share/common-licenses
wordnet=/usr/share/wordnet
enus=/usr/share/hunspell/en_US.dic
if [ ! -d "$licences" ]; then
  echo "make_texts.sh: $licences is missing" >&2
  exit 1
fi
if [ ! -f "$wordnet/index.noun" ]; then
  echo "make_texts.sh: WordNet is missing; install it with: apt-get install -y wordnet-base" >&2
  exit 1
fi
# Words one a line in, ten to a line out, each line ending in a full stop.
ten_a_line() {
  awk '{ printf "%s%s", $0, (NR % 10 == 0 ? ".\n" : " ") } END { print "." }'
}
# The licences in name order, as often as needed, cut at the line that
# reaches 96,600 words.
awk '{ n += NF; print; if (n >= 96600) exit }' "$licences"/* "$licences"/* "$licences"/* >"$dir/licence.txt"
for part in noun verb adj adv; do grep -v '^ ' "$wordnet/index.$part" | cut -d' ' -f1; done |
  tr '_' ' ' | ten_a_line >"$dir/words.txt"
if [ -f "$enus" ]; then
  tail -n +2 "$enus" | cut -d/ -f1 | ten_a_line >"$dir/enus.txt"
fi
