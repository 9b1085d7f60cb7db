"""The hand-made lists beside the generator, all read by one reader.

Every list is an ASCII text file in this directory, one entry a line in
columns separated by blanks.  A line that starts with '*' is a comment, and
so is the rest of a line from a further '*' on; blank lines are passed
over.  A comment line heads the entries after it (the class list is parted
by its headings).  A list of words, one a line, is read by words(): a new
such list is a file here and one line that reads it where it is used.
"""

import collections
import os
import re

import gramcodes
from wordnet import head_of

HERE = os.path.dirname(os.path.abspath(__file__))

# An entry's columns, and the text of the last comment line above it.
Row = collections.namedtuple("Row", "fields heading")


def rows(name):
    """The entries of a hand list, in file order: [Row].  NAME is a file in
    this directory (or a path)."""
    heading = ""
    out = []
    with open(os.path.join(HERE, name), encoding="ascii") as f:
        for line in f:
            if line.startswith("*"):
                heading = line[1:].strip()
                continue
            fields = line.split("*", 1)[0].split()
            if fields:
                out.append(Row(fields, heading))
    return out


def words(name):
    """A list of words, one a line: the set of its first column."""
    return frozenset(row.fields[0] for row in rows(name))


def class_bits(head, tokens):
    """Class bits written EN:K (w N bit K): a set of (word, bit)."""
    bits = set()
    for b in tokens:
        m = re.match(r"^E([1-6]):(\d+)$", b)
        if not m or int(m.group(2)) > 31:
            raise ValueError("%s: bad class bit %s" % (head, b))
        bits.add((int(m.group(1)), int(m.group(2))))
    return bits


def closed_words(name="closed_classes.txt"):
    """Closed-class words and phrases: headword, letter, code, translation,
    then optional class bits written EN:K, which become code characters of
    the letter's group.  A '_' in the headword or the translation stands for
    a blank: a phrase is a word combination, stored under its first word.
    Returns {headword: (letter, code, translation)}."""
    table = {}
    for row in rows(name):
        word, letter, code, tran = row.fields[:4]
        word, tran = word.replace("_", " "), tran.replace("_", " ")
        code = gramcodes.encode_code(class_bits(word, row.fields[4:]), letter, "" if code == "-" else code)
        table[word] = (letter, code, tran)
    return table


def word_senses(name="word_senses.txt"):
    """Hand-made additions to headwords: headword -> (letter or None,
    set of (word, bit)).  Columns: headword, grammar letter ('-' keeps the
    one the readings give), then class bits written EN:K (w N bit K)."""
    table = {}
    for row in rows(name):
        # A combination is written with underscores between its words.
        head, letter = head_of(row.fields[0]) or row.fields[0], row.fields[1]
        table[head] = (None if letter == "-" else letter, class_bits(head, row.fields[2:]))
    return table


def irregular_verbs(name="irregular_verbs.txt"):
    """The principal parts of the irregular verbs: base -> ([pasts],
    [participles])."""
    return {base: (past.split("/"), pp.split("/")) for base, past, pp in (row.fields for row in rows(name))}


def kept_out_sequences(name="kept_out.txt"):
    """Word sequences that no combination may hold: a set of tuples of
    words."""
    return {tuple(row.fields[0].split("_")) for row in rows(name)}


def plural_names(name="plural_names.txt"):
    """The names that English treats as plural: a set of headwords."""
    return {row.fields[0].replace("_", " ") for row in rows(name)}


def plural_nouns(name="plural_nouns.txt"):
    """The nouns that are only plural: a set of headwords."""
    return words(name)
