"""What the lexicon generator reads out of the sentence rule tables: the
phrasal-verb sense entries and the word pairs of the rules' patterns, read
from the tables' C++ text (rules/tables).
"""

import os
import re

import hand_lists

RULE_TABLES = os.path.join(hand_lists.HERE, "..", "..", "rules", "tables")
PHRASAL_FILE = "phrasal_verb_data.cpp"
PATTERN_FILES = ("word_rules.cpp", "phrase_rules.cpp", "clause_rules.cpp")
# Particles that a phrasal-verb entry without particle words names in its
# condition ("the last word is away, or the next one down").
CONDITION_PARTICLES = hand_lists.words("condition_particles.txt")

PHRASAL_ENTRY_RE = re.compile(r'\{k[AB]+,\s*"([^"]*)",\s*(?:"([^"]*)"|nullptr),\s*Cond::(\w+)')
# Two words that a pattern reads one after the other: `take``place`.
WORD_PAIR_RE = re.compile(r"`([a-z']+)`(?=`([a-z']+)`)")


def read_phrasal_entries(directory=RULE_TABLES):
    """The phrasal-verb sense entries: [(verb forms, particle or object
    words)], both sets of lower-case words."""
    with open(os.path.join(directory, PHRASAL_FILE), encoding="ascii") as f:
        text = f.read()
    entries = []
    for m in PHRASAL_ENTRY_RE.finditer(text):
        forms = set(m.group(1).split("|"))
        words = set(m.group(2).split("|")) if m.group(2) else set()
        if not words:
            named = {w.lower() for w in re.findall(r"[A-Z][a-z]+", m.group(3))}
            if named - {"last", "or", "next"} <= CONDITION_PARTICLES:
                words = named & CONDITION_PARTICLES
        if forms and words:
            entries.append((forms, words))
    return entries


def read_rule_pairs(directory=RULE_TABLES):
    """Two words that a rule pattern reads one after the other ("`take``place`"):
    a set of (word, word)."""
    pairs = set()
    for name in PATTERN_FILES:
        with open(os.path.join(directory, name), encoding="latin-1") as f:
            text = f.read()
        for m in WORD_PAIR_RE.finditer(text):
            pairs.add((m.group(1), m.group(2)))
    return pairs
