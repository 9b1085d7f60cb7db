"""The sound a word begins with, from the CMU pronouncing dictionary, for
the choice of "a" or "an".

The generator chooses the article by the first letter of the word after it
(a vowel letter: "an").  The lexicon marks the words whose spoken beginning
goes against that spelling rule: a vowel letter spoken as a consonant ("a
university", "a European", "a one-way street") or a consonant letter spoken
as a vowel ("an hour", "an honest man", "an FBI agent", where the letters
are spoken by their names).  The generator turns its choice round for a
marked word.

The pronunciations come from the npm package cmu-pronouncing-dictionary
(the CMU pronouncing dictionary as a JavaScript module, one entry a line:
  "word": "PHONES",
with "word(2)" for a second pronunciation).  Only the lexicon generator
reads it, when the lexicon is remade.
"""

import os
import re

DEFAULT_PATH = "/usr/lib/node_modules/cmu-pronouncing-dictionary/index.js"
# The vowel phonemes of the CMU set (ARPAbet, stress digits removed).
VOWELS = frozenset("AA AE AH AO AW AY EH ER EY IH IY OW OY UH UW".split())
ENTRY_RE = re.compile(r'^\s*"([^"]+)":\s*"([^"]*)",?\s*$')
# The letters of the spelling rule: "an" before a word that begins with one.
VOWEL_LETTERS = "aeiou"


class SoundsError(Exception):
    """The pronouncing dictionary cannot be read."""


class Pronunciations:
    """Per word, whether it begins with a vowel sound."""

    def __init__(self, path=DEFAULT_PATH):
        if not os.path.isfile(path):
            raise SoundsError("no CMU pronouncing dictionary %s (install it with "
                              "'npm install -g cmu-pronouncing-dictionary@3.0.0', or name it with --cmudict)" % path)
        self.starts = {}  # word -> set of True (vowel) / False (consonant)
        with open(path, encoding="utf-8") as f:
            for line in f:
                m = ENTRY_RE.match(line)
                if not m:
                    continue
                word = re.sub(r"\(\d+\)$", "", m.group(1))
                phones = m.group(2).split("#", 1)[0].split()
                if phones:
                    self.starts.setdefault(word, set()).add(phones[0].rstrip("012") in VOWELS)
        if not self.starts:
            raise SoundsError("%s holds no pronunciation" % path)

    @classmethod
    def from_table(cls, starts):
        """Pronunciations given as word -> first phoneme (for tests)."""
        self = cls.__new__(cls)
        self.starts = {w: {p.rstrip("012") in VOWELS} for w, p in starts.items()}
        return self

    def vowel_sound(self, word):
        """True when WORD begins with a vowel sound, False with a consonant
        sound, None when the dictionary does not hold it or its
        pronunciations differ ("herb": "erb" and "hherb")."""
        starts = self.starts.get(word)
        return next(iter(starts)) if starts and len(starts) == 1 else None

    def against_spelling(self, head, base=None):
        """Whether a headword's spoken beginning goes against the spelling
        rule.  The headword is looked up whole, then its base form (an
        inflected form begins as its base does), then its first word (a
        combination), then the first part of that word before a hyphen
        ("one-armed": one)."""
        first = head.split(" ", 1)[0]
        for word in (head, base, first, first.split("-", 1)[0]):
            if not word:
                continue
            sound = self.vowel_sound(word)
            if sound is not None:
                return sound != (head[0] in VOWEL_LETTERS)
        return False
