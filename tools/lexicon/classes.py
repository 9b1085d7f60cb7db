"""Semantic classes: which WordNet synsets give a word which class bit.

The classes are the hand list classes.txt (nouns, verbs and adjectives under
their headings); the tag legend's class table is written from the same list.
"""

import os
import sys

import gramcodes
import hand_lists

CLASS_LIST = "classes.txt"
# A heading of the class list that names one of these starts that part of
# speech; the list begins with the nouns.
SECTION_HEADINGS = (("classes of verbs", "v"), ("classes of adjectives", "a"))


def class_lines():
    """Yields (section, fields) for each class line of the class list; the
    section is "n", "v" or "a"."""
    section = "n"
    for row in hand_lists.rows(CLASS_LIST):
        low = row.heading.lower()
        section = next((s for text, s in SECTION_HEADINGS if text in low), section)
        yield section, row.fields


class Classes:
    """Semantic classes: anchors in WordNet and the code character of each."""

    def __init__(self, wn):
        self.wn = wn
        self.by_pos = {"n": [], "v": [], "a": []}  # pos -> [(name, word, bit, lexnames, offsets)]
        self._closure = {}
        for section, fields in class_lines():
            name, word, bit = fields[0], int(fields[1]), int(fields[2])
            lexnames, offsets = set(), set()
            for a in fields[3:]:
                if a.startswith("lex:"):
                    lexnames.add(a[4:])
                else:
                    off = wn.synset(a)
                    if off is None:
                        print("warning: no synset %s" % a, file=sys.stderr)
                    else:
                        offsets.add(off)
            self.by_pos[section].append((name, word, bit, lexnames, offsets))

    def ancestors(self, pos, offset):
        key = (pos, offset)
        if key in self._closure:
            return self._closure[key]
        self._closure[key] = {offset}  # guards against loops
        result = {offset}
        entry = self.wn.synsets.get(key)
        if entry:
            for h in entry[2]:
                result |= self.ancestors(pos, h)
        self._closure[key] = result
        return result

    def classes_of(self, lemma, pos):
        """Set of (word, bit) for the word's chosen senses."""
        table = self.by_pos.get(pos)
        if not table:
            return set()
        found = set()
        for off in self.wn.chosen_senses(lemma, pos):
            lexname = self.wn.synsets[(pos, off)][0]
            anc = self.ancestors(pos, off)
            for _name, word, bit, lexnames, offsets in table:
                if lexname in lexnames or anc & offsets:
                    found.add((word, bit))
        return found


# ------------------------------------------------- the tag legend's table

CLASS_TABLE_HEAD = "| words | class | bit | N group | A group | V group | WordNet anchors |"


def class_table():
    """The table of semantic classes for the tag legend: each class, its bit
    and the code character that sets it in each parser group."""

    def show(c):
        if not c:
            return "-"
        if ord(c) >= 0x80 or c in "`|":
            return "0x%02X" % ord(c)
        return "`%s`" % c

    rows = [CLASS_TABLE_HEAD, "|---|---|---|---|---|---|---|"]
    section_names = {"n": "noun", "v": "verb", "a": "adjective"}
    for section, fields in class_lines():
        word, bit = int(fields[1]), int(fields[2])
        chars = [show(gramcodes.chars_for(g).get((word, 1 << bit))) for g in "NAV"]
        rows.append("| %s | %s | w%d bit %d | %s | %s | %s | %s |" %
                    (section_names[section], fields[0], word, bit, chars[0], chars[1], chars[2],
                     " ".join(fields[3:])))
    return "\n".join(rows) + "\n"


def update_legend(legend):
    """Rewrites the class table at the end of the tag legend."""
    if not os.path.exists(legend):
        return
    with open(legend, encoding="ascii") as f:
        text = f.read()
    at = text.find(CLASS_TABLE_HEAD)
    if at < 0:
        return
    with open(legend, "w", encoding="ascii") as f:
        f.write(text[:at] + class_table())
