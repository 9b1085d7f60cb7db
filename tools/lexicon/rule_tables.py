"""What the lexicon generator reads out of the sentence rule tables.

The phrasal-verb sense entries and the word pairs of the rules' patterns are
read from the tables' C++ text (rules/tables).  Read so, a table written in
another form would silently change the next lexicon: the reading is counted,
and stops with an error when it finds other numbers than the hand list
rule_tables.txt states.  The rules' own tests count the same in the tables
as compiled, so those numbers are the tables' own.
"""

import os
import re

import hand_lists

RULE_TABLES = os.path.join(hand_lists.HERE, "..", "..", "rules", "tables")
PHRASAL_FILE = "phrasal_verb_data.cpp"
PATTERN_FILES = ("word_rules.cpp", "phrase_rules.cpp", "clause_rules.cpp")
COUNT_LIST = "rule_tables.txt"
# What -> the count that the tables hold of it.
COUNTS = {row.fields[0]: int(row.fields[1]) for row in hand_lists.rows(COUNT_LIST)}
# Particles that a phrasal-verb entry without particle words names in its
# condition ("the last word is away, or the next one down").
CONDITION_PARTICLES = hand_lists.words("condition_particles.txt")

PHRASAL_ENTRY_RE = re.compile(r'\{k[AB]+,\s*"([^"]*)",\s*(?:"([^"]*)"|nullptr),\s*Cond::(\w+)')
# Two words that a pattern reads one after the other: `take``place`.
WORD_PAIR_RE = re.compile(r"`([a-z']+)`(?=`([a-z']+)`)")


class TableReadError(Exception):
    """The rule tables did not read as the count list says they hold."""


def check_count(what, found, source):
    """Stops with TableReadError unless FOUND is the count that the count
    list gives for WHAT."""
    if what not in COUNTS:
        raise TableReadError("%s names no count of %s" % (COUNT_LIST, what))
    if found != COUNTS[what]:
        raise TableReadError(
            "rules/tables/%s: read %d %s where the tables hold %d (tools/lexicon/%s): a row in a form "
            "that this reader does not know would change the lexicon unseen; make the reader read it, "
            "or change the count with the table" % (source, found, what.replace("_", " "), COUNTS[what],
                                                    COUNT_LIST))


def read_phrasal_entries(directory=RULE_TABLES):
    """The phrasal-verb sense entries: [(verb forms, particle or object
    words)], both sets of lower-case words."""
    with open(os.path.join(directory, PHRASAL_FILE), encoding="ascii") as f:
        text = f.read()
    entries = []
    rows = 0
    for m in PHRASAL_ENTRY_RE.finditer(text):
        rows += 1
        forms = set(m.group(1).split("|"))
        words = set(m.group(2).split("|")) if m.group(2) else set()
        if not words:
            named = {w.lower() for w in re.findall(r"[A-Z][a-z]+", m.group(3))}
            if named - {"last", "or", "next"} <= CONDITION_PARTICLES:
                words = named & CONDITION_PARTICLES
        if forms and words:
            entries.append((forms, words))
    check_count("phrasal_verb_entries", rows, PHRASAL_FILE)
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
    check_count("pattern_word_pairs", len(pairs), "{%s}" % ",".join(PATTERN_FILES))
    return pairs
