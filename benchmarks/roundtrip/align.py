#!/usr/bin/env python3
"""Aligns the words of texts with the words qacore generated from them.

    align.py [--top N] [--hunspell DICT] NAME IN OUT [NAME IN OUT ...]

For each text it prints the number of input words, the share reproduced
ignoring case and with case, the words dropped (no counterpart in the
output) and the words added; then the same over all texts together, the
most frequent differences (input word -> output word) and the words most
often dropped.  With --hunspell it also lists the generated non-words:
the words of the outputs that no input word is (ignoring case) and that
hunspell, with the dictionary DICT (en_US), rejects.

A word is a run of letters and digits, with apostrophes inside it
("dog's", "o'clock"). A contraction counts as reproduced when the output
writes it out, as well as when it is kept: n't as the verb and "not"
("doesn't" -> "does not", "can't" -> "can not", "won't" -> "will not"),
'll, 're, 've and 'm as "will", "are", "have" and "am", 'd as "would" or
"had", the 's of a pronoun or of "that", "there", "here", "what", "who",
"where", "how" as "is" or "has", and "let's" as "let us".
"""

import argparse
import collections
import difflib
import re
import subprocess
import sys

WORD = re.compile(r"[A-Za-z0-9]+(?:['\u2019][A-Za-z0-9]+)*")

# Contractions whose verb is not the letters before "n't" (can't, won't,
# shan't, ain't).
IRREGULAR_NOT = {"ca": "can", "wo": "will", "sha": "shall", "ai": "am"}

# The other contractions: the ending and the word it is compared as.
ENDINGS = {"'ll": "will", "'re": "are", "'ve": "have", "'m": "am", "'d": "would"}
# Words whose 's is a verb, not a possessive.
S_VERB_STEMS = {"it", "he", "she", "that", "there", "here", "what", "who", "where", "how", "this"}
# Per compared token, the other words that count as the same; the token
# itself stands for the first.
ALTERNATIVES = {"would": ("had",), "is": ("has",)}


def cased_like(word, model):
    if model.isupper() and len(model) > 1:
        return word.upper()
    return word


def words(text):
    return WORD.findall(text)


def expand(word):
    """The tokens a word is compared as: contractions are written out."""
    lower = word.lower().replace("\u2019", "'")
    if lower.endswith("n't") and len(lower) > 3:
        stem = word[: len(word) - 3]
        verb = IRREGULAR_NOT.get(stem.lower())
        if verb is not None:
            if stem.isupper():
                stem = verb.upper()
            else:
                stem = verb[0].upper() + verb[1:] if stem[:1].isupper() else verb
        not_word = "NOT" if word[-1].isupper() and word[-3].isupper() else "not"
        return [stem, not_word]
    if lower == "let's":
        return [word[:3], cased_like("us", word)]
    for ending, full in ENDINGS.items():
        if lower.endswith(ending) and len(lower) > len(ending):
            return [word[: len(word) - len(ending)], cased_like(full, word)]
    if lower.endswith("'s") and lower[:-2] in S_VERB_STEMS:
        return [word[:-2], cased_like("is", word)]
    return [word]


def same(a, b, exact):
    """Whether output token b counts as input token a (ignoring case unless
    exact): the same word, or a written-out contraction's other reading."""
    if (a == b) if exact else (a.lower() == b.lower()):
        return True
    return b.lower() in ALTERNATIVES.get(a.lower(), ()) and (not exact or a.islower() == b.islower())


def flatten(word_list):
    """Expanded tokens and, for each, the index of the word it came from."""
    tokens, owner = [], []
    for index, word in enumerate(word_list):
        for token in expand(word):
            tokens.append(token)
            owner.append(index)
    return tokens, owner


class Tally:
    def __init__(self):
        self.words = 0
        self.nocase = 0
        self.case = 0
        self.dropped = 0
        self.added = 0
        self.diffs = collections.Counter()
        self.drops = collections.Counter()

    def add(self, other):
        self.words += other.words
        self.nocase += other.nocase
        self.case += other.case
        self.dropped += other.dropped
        self.added += other.added
        self.diffs.update(other.diffs)
        self.drops.update(other.drops)


def compare(in_text, out_text):
    in_words = words(in_text)
    out_words = words(out_text)
    a, a_owner = flatten(in_words)
    b, _ = flatten(out_words)
    tally = Tally()
    tally.words = len(in_words)
    # Per input word: are all its tokens matched (ignoring case), and exactly?
    matched = [True] * len(in_words)
    exact = [True] * len(in_words)
    seen = [False] * len(in_words)
    differences = {}
    dropped_words = set()
    matcher = difflib.SequenceMatcher(
        None, [t.lower() for t in a], [t.lower() for t in b], autojunk=False
    )
    for op, i1, i2, j1, j2 in matcher.get_opcodes():
        if op == "equal":
            for k in range(i2 - i1):
                w = a_owner[i1 + k]
                seen[w] = True
                if not same(a[i1 + k], b[j1 + k], exact=True):
                    exact[w] = False
                    differences.setdefault(w, []).append(b[j1 + k])
            continue
        # Pair the tokens of a changed stretch in order; the input's surplus
        # has no counterpart and is dropped, the output's surplus is added.
        for k in range(i2 - i1):
            w = a_owner[i1 + k]
            seen[w] = True
            if j1 + k < j2 and same(a[i1 + k], b[j1 + k], exact=False):
                # A contraction written out in its other reading ("had").
                if not same(a[i1 + k], b[j1 + k], exact=True):
                    exact[w] = False
                    differences.setdefault(w, []).append(b[j1 + k])
                continue
            matched[w] = exact[w] = False
            if j1 + k < j2:
                differences.setdefault(w, []).append(b[j1 + k])
            else:
                dropped_words.add(w)
        if j2 - j1 > i2 - i1:
            tally.added += (j2 - j1) - (i2 - i1)
    for w, word in enumerate(in_words):
        if matched[w]:
            tally.nocase += 1
        if matched[w] and exact[w]:
            tally.case += 1
        if w in dropped_words and not differences.get(w):
            tally.dropped += 1
            tally.drops[word] += 1
        elif not (matched[w] and exact[w]):
            tally.diffs[(word, " ".join(differences.get(w, [])) or "-")] += 1
    return tally


def non_words(texts, dictionary):
    """The words of the outputs that no input word is and that hunspell
    rejects, with their counts: a Counter.  TEXTS: (input, output) pairs."""
    typed = set()
    written = collections.Counter()
    for in_text, out_text in texts:
        typed.update(w.lower() for w in words(in_text))
        written.update(w for w in words(out_text) if not any(c.isdigit() for c in w))
    new = sorted(w for w in written if w.lower() not in typed)
    if not new:
        return collections.Counter()
    run = subprocess.run(["hunspell", "-d", dictionary, "-l"], input="\n".join(new) + "\n",
                         capture_output=True, text=True, check=True)
    rejected = set(run.stdout.split())
    return collections.Counter({w: written[w] for w in new if w in rejected})


def share(part, whole):
    return 100.0 * part / whole if whole else 0.0


def print_row(name, t):
    print(
        f"{name:<16} {t.words:>7} {share(t.nocase, t.words):>9.2f}% "
        f"{share(t.case, t.words):>9.2f}% {t.dropped:>8} {t.added:>6}"
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--top", type=int, default=30)
    parser.add_argument("--hunspell", metavar="DICT", help="list the generated non-words by this dictionary")
    parser.add_argument("triples", nargs="+", metavar="NAME IN OUT")
    args = parser.parse_args()
    if len(args.triples) % 3:
        parser.error("texts come as NAME IN OUT triples")
    print(f"{'text':<16} {'words':>7} {'no case':>10} {'with case':>10} {'dropped':>8} {'added':>6}")
    total = Tally()
    texts = []
    for k in range(0, len(args.triples), 3):
        name, in_path, out_path = args.triples[k : k + 3]
        with open(in_path, encoding="utf-8", errors="replace") as f:
            in_text = f.read()
        try:
            with open(out_path, encoding="utf-8", errors="replace") as f:
                out_text = f.read()
        except OSError:
            out_text = ""
        tally = compare(in_text, out_text)
        texts.append((in_text, out_text))
        print_row(name, tally)
        total.add(tally)
    print_row("all", total)
    print(f"\nmost frequent differences (input -> output, count), top {args.top}:")
    for (word, got), count in total.diffs.most_common(args.top):
        print(f"  {count:>5}  {word} -> {got}")
    print(f"\nwords dropped (count), top {args.top}:")
    for word, count in total.drops.most_common(args.top):
        print(f"  {count:>5}  {word}")
    if args.hunspell:
        found = non_words(texts, args.hunspell)
        print(f"\ngenerated non-words (count): {sum(found.values())}")
        for word, count in sorted(found.items(), key=lambda item: (-item[1], item[0])):
            print(f"  {count:>5}  {word}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
