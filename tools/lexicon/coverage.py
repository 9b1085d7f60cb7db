#!/usr/bin/env python3
"""Measures how many words of an English text the lexicon finds.

Reads the lexicon source (data/lexicon/basedeen.txt), the prefix list
(data/prefdeen.pre) and the not-words list (data/words.not), and walks the
words of a text the way the program does: the tokenizer's word test (words
are tokens of Latin letters, apostrophes, dots, hyphens and slashes; numbers
and mixed tokens are not counted), then for each word the finder's steps:
exact lookup, short and dotted words, ending analysis with the stem search,
prefix analysis, the split at '-' or '/', and the unknown-word test.  Prints
the words, the words found and the found rate as the run statistics count
them (found = words - unknown words), and with -v the unknown words.

  tools/lexicon/coverage.py TEXT [-v]
"""

import argparse
import bisect
import collections
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "..", "data")

# The finder's ending table: ending, stripped tag, code (first match wins).
SUFFIXES = [("est", "d", 3), ("al", "d", 2), ("ally", "d", 4), ("'s", "a", 2), ("et", "a", 2),
            ("t", "a", 2), ("ly", "D", 2), ("d", "E", 1), ("ing", "g", 3), ("s", "z", 1),
            ("er", "a", 2)]
# Endings a headword may have after the stem, by stripped tag.
ENDINGS = {"g": ["", "ing", "e", "d"], "a": ["", "e", "en"],
           "d": ["", "et", "st", "est", "t", "en", "ned", "n", "er"], "z": ["", "en", "n"]}


def syn_ok(d, m, code):
    """Whether a dictionary letter d agrees with a stripped tag m."""
    if m in "ad":
        return (d in "NZ" and code == 2) or d in "AdIEeG"
    if m == "g":
        return d in "VzZe"
    if m == "z":
        return d in "AdGNEeIhVZ"
    if m == "E":
        return d in "VZeh"
    return False


class Lexicon:
    def __init__(self, path):
        self.letter = {}
        with open(path, "rb") as f:
            for raw in f:
                line = raw.rstrip(b"\n").decode("latin-1")
                head, rest = line.split("*", 1)
                self.letter[head] = rest[0]
        self.heads = sorted(self.letter)

    def starting_with(self, stem):
        i = bisect.bisect_left(self.heads, stem)
        while i < len(self.heads) and self.heads[i].startswith(stem):
            yield self.heads[i]
            i += 1


def read_list(path):
    words = []
    with open(path, encoding="latin-1") as f:
        for line in f:
            if line[:1].isalpha():
                words.append(line.split()[0])
    return words


def stem_search(lex, key):
    """Ending analysis and stem search; True when a headword is accepted."""
    if len(key) <= 2 or key[0] == key[1]:
        return False
    for ending, tag, code in SUFFIXES:
        if key.endswith(ending):
            stem = key[: -len(ending)]
            if len(stem) <= 1:
                return False
            break
    else:
        tag, code, stem = "?", 0, key
    for head in lex.starting_with(stem):
        if " " in head:
            continue
        d = lex.letter[head]
        if not syn_ok(d, tag, code):
            continue
        rest = head[len(stem):]
        if tag in ENDINGS:
            if rest in ENDINGS[tag]:
                return True
        elif rest == "":
            return True
    return False


def find(lex, prefixes, key, depth=0):
    """True when the word is found; None when it is not counted as unknown."""
    if key in lex.letter:
        return True
    if (len(key) < 3 and "-" not in key and "/" not in key) or "." in key:
        return None  # tagged '#': neither found nor unknown
    if stem_search(lex, key):
        return True
    if "/" not in key and depth < 4:
        for p in prefixes:
            if key.startswith(p):
                if len(key) == len(p):
                    return True
                rest = key[len(p):]
                if rest.startswith("-"):
                    rest = rest[1:]
                elif "-" in rest:
                    break
                if rest:
                    return find(lex, prefixes, rest, depth + 1)
                break
    m = re.search(r"[-/]", key)
    if m:
        parts = [p for p in re.split(r"-+|/", key) if p]
        results = [find(lex, prefixes, p, depth + 1) for p in parts]
        return results  # each part counts by itself
    if 1 < len(key) < 5 and key[0] == key[1]:
        return None
    return False


def words_of(text):
    for token in text.split():
        token = token.strip("\"'()[]{}<>,;:!?*`")
        token = token.rstrip(".") if not re.search(r"[a-zA-Z]\.[a-zA-Z]", token) else token
        if not token or not re.match(r"^[A-Za-z]", token):
            continue
        if not re.match(r"^[A-Za-z'./-]+$", token):
            continue  # mixed letters and digits or other characters: not counted
        yield token


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("text")
    ap.add_argument("-v", action="store_true", help="list the unknown words")
    args = ap.parse_args()
    lex = Lexicon(os.path.join(DATA, "lexicon", "basedeen.txt"))
    prefixes = read_list(os.path.join(DATA, "prefdeen.pre"))
    not_words = set(open(os.path.join(DATA, "words.not"), encoding="latin-1").read().split())
    with open(args.text, encoding="utf-8", errors="replace") as f:
        text = f.read()
    words = unknown = 0
    missing = collections.Counter()
    for token in words_of(text):
        if token in not_words:
            continue
        words += 1
        result = find(lex, prefixes, token.lower())
        results = result if isinstance(result, list) else [result]
        for r in results:
            if r is False:
                unknown += 1
                missing[token] += 1
    found = words - unknown
    print("Words: %d Found: %d (%.1f%%)" % (words, found, 100.0 * found / max(words, 1)))
    if args.v:
        for w, n in missing.most_common():
            print("%6d %s" % (n, w))


if __name__ == "__main__":
    main()
