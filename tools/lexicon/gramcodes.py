"""Code characters of the grammar-code parser and the bits they set.

Each entry: character (a byte of the internal code page), word of the
grammar record (1-6), the bit mask it sets, and the letter groups in which
the parser gives the character that meaning.  The group of an article is
chosen by its grammar letter (GROUP_OF_LETTER).  Characters whose meaning
depends on the group are listed per group in GROUP_CHARS.
"""

# Grammar letter -> parser group (letters in no group get no class bits).
GROUP_OF_LETTER = {}
for _g, _letters in (("N", "#NZnz"), ("A", "ADadi"), ("V", "EFGUVXYefghuvxy"),
                     ("I", "I"), ("O", "JLMOPQRSTmpqrst")):
    for _c in _letters:
        GROUP_OF_LETTER[_c] = _g

# (character, word, mask, groups) for characters with one meaning.
FIXED_CHARS = [
    ('M', 1, 0x1, 'NAO'),
    ('F', 1, 0x2, 'NAO'),
    ('X', 1, 0x4, 'N'),
    ('V', 1, 0x10, 'NAV'),
    ('H', 1, 0x400, 'NAO'),
    ('t', 1, 0x800, 'NAV'),
    ('\xd1', 1, 0x1000, 'NV'),
    ('\xa8', 1, 0x2000, 'NAV'),
    ('6', 1, 0x4000, 'NAV'),
    ('\xbe', 1, 0x8000, 'NA'),
    (':', 1, 0x10000, 'NAV'),
    ('i', 1, 0x20000, 'NVO'),
    ('l', 1, 0x40000, 'V'),
    ('7', 1, 0x80000, 'NAV'),
    ('0', 1, 0x100000, 'NV'),
    ('\xaf', 1, 0x400000, 'NV'),
    (';', 1, 0x800000, 'NV'),
    ('\x83', 1, 0x1000000, 'NV'),
    ('\xfc', 1, 0x2000000, 'N'),
    (')', 1, 0x4000000, 'NA'),
    ('\xa6', 1, 0x8000000, 'NV'),
    ('_', 1, 0x10000000, 'NV'),
    ('\xde', 1, 0x20000000, 'NA'),
    ('\x9e', 1, 0x40000000, 'NV'),
    (',', 1, 0x80000000, 'N'),
    ('\xd2', 2, 0x1, 'N'),
    ('n', 2, 0x2, 'NAV'),
    ('\xab', 2, 0x4, 'N'),
    ('\xd0', 2, 0x8, 'NAV'),
    ('J', 2, 0x10, 'NAV'),
    ('\xfd', 2, 0x20, 'NAV'),
    ('e', 2, 0x40, 'NAV'),
    ('\x95', 2, 0x80, 'NA'),
    ('g', 2, 0x100, 'NAV'),
    ('\xa1', 2, 0x200, 'NAV'),
    ('\xe9', 2, 0x400, 'NAV'),
    ('^', 2, 0x800, 'NAV'),
    ('+', 2, 0x1000, 'NAV'),
    ('u', 2, 0x2000, 'N'),
    ('\x9c', 2, 0x4000, 'NV'),
    ('\xe6', 2, 0x8000, 'N'),
    ('\xa7', 2, 0x10000, 'NV'),
    ('\xaa', 2, 0x20000, 'NV'),
    ('\xfb', 2, 0x40000, 'V'),
    ('\x87', 2, 0x80000, 'NA'),
    ('\x91', 2, 0x100000, 'NAV'),
    ('O', 2, 0x200000, 'NV'),
    ('\x9f', 2, 0x400000, 'NV'),
    ('1', 2, 0x800000, 'NAV'),
    ('\xa5', 2, 0x1000000, 'NV'),
    ('2', 2, 0x2000000, 'NA'),
    ('\xe8', 2, 0x4000000, 'NAV'),
    ('\x80', 2, 0x8000000, 'NAV'),
    ('}', 2, 0x10000000, 'NV'),
    ('{', 2, 0x20000000, 'NV'),
    ('E', 2, 0x40000000, 'NAV'),
    ('\xec', 2, 0x80000000, 'NAV'),
    ('\xa4', 3, 0x1, 'NAV'),
    ('\x8b', 3, 0x2, 'NAV'),
    ('\xae', 3, 0x4, 'NAV'),
    ('a', 3, 0x8, 'NAV'),
    ('\x94', 3, 0x10, 'N'),
    ('\xf1', 3, 0x20, 'NAV'),
    ('\x9a', 3, 0x40, 'NAV'),
    ('\x97', 3, 0x80, 'N'),
    ('\xb7', 3, 0x100, 'N'),
    ('\xe5', 3, 0x200, 'N'),
    ('\xe4', 3, 0x400, 'N'),
    ('\xe1', 3, 0x800, 'NV'),
    ('A', 3, 0x1000, 'NAV'),
    ('\xe2', 3, 0x2000, 'NV'),
    ('\x98', 3, 0x4000, 'NV'),
    ('\x8d', 3, 0x8000, 'N'),
    ('\xf4', 3, 0x10000, 'N'),
    ('\xf9', 3, 0x20000, 'N'),
    ('\x93', 3, 0x40000, 'NAV'),
    ('\xa2', 3, 0x80000, 'NAV'),
    ('\xe0', 3, 0x100000, 'N'),
    ('\xef', 3, 0x400000, 'NAV'),
    ('Y', 3, 0x800000, 'N'),
    ('@', 3, 0x1000000, 'N'),
    ('I', 3, 0x2000000, 'N'),
    ('~', 3, 0x4000000, 'NV'),
    ('\x96', 3, 0x10000000, 'N'),
    ('T', 3, 0x20000000, 'NA'),
    ('\xf3', 3, 0x40000000, 'NAV'),
    ('\xbd', 3, 0x80000000, 'NV'),
    ('\x81', 4, 0x1, 'NV'),
    ('y', 4, 0x2, 'NAV'),
    ('c', 4, 0x8, 'NA'),
    ('o', 4, 0x20, 'NAV'),
    ('d', 4, 0x80, 'NA'),
    ('Z', 4, 0x100, 'NA'),
    ('\x88', 4, 0x200, 'NA'),
    ('\x8c', 4, 0x400, 'NAV'),
    ('N', 4, 0x800, 'N'),
    ('B', 4, 0x1000, 'NAV'),
    ('p', 4, 0x2000, 'NV'),
    ('\xee', 4, 0x4000, 'N'),
    ('R', 4, 0x10000, 'N'),
    ('\xa0', 4, 0x20000, 'N'),
    ('\xc7', 4, 0x40000, 'NA'),
    ('\xd4', 4, 0x80000, 'NA'),
    ('\xb5', 4, 0x100000, 'N'),
    ('\xc6', 4, 0x200000, 'N'),
    ('4', 4, 0x400000, 'NV'),
    ('h', 4, 0x1000000, 'NAV'),
    ('D', 4, 0x2000000, 'NAV'),
    ('(', 4, 0x8000000, 'N'),
    ('W', 4, 0x20000000, 'NAV'),
    ('w', 4, 0x40000000, 'NAV'),
    ('\xd7', 5, 0x2, 'NAV'),
    ('\xd3', 5, 0x4, 'N'),
    ('\xf5', 5, 0x8, 'NAV'),
    ('\xb8', 5, 0x10, 'NAV'),
    ('\xea', 5, 0x20, 'N'),
    ('\xa3', 5, 0x40, 'N'),
    ('\xad', 5, 0x80, 'NV'),
    ('\x84', 5, 0x100, 'NV'),
    ('\xf8', 5, 0x200, 'N'),
    ('G', 5, 0x800, 'N'),
    ('s', 5, 0x1000, 'NV'),
    ('L', 5, 0x2000, 'NA'),
    ('\xdd', 5, 0x4000, 'N'),
    ('\x8a', 5, 0x8000, 'NV'),
    ('\x89', 5, 0x10000, 'N'),
    ('`', 5, 0x20000, 'N'),
    ('\x9b', 5, 0x40000, 'NV'),
    ('r', 5, 0x80000, 'NAV'),
    ('\x8f', 5, 0x100000, 'NAV'),
    ('\x9d', 5, 0x200000, 'NV'),
    ('\xd6', 5, 0x400000, 'NAV'),
    ('\xeb', 5, 0x800000, 'N'),
    ('b', 5, 0x2000000, 'N'),
    ('v', 5, 0x4000000, 'NV'),
    ('q', 5, 0x10000000, 'NAV'),
    ('8', 5, 0x20000000, 'NV'),
    ('\xe3', 5, 0x40000000, 'N'),
    ('k', 5, 0x80000000, 'NAV'),
    ('\x8e', 6, 0x1, 'N'),
    ('j', 6, 0x2, 'NA'),
    ('\xcf', 6, 0x4, 'N'),
    ('\x85', 6, 0x8, 'N'),
    ('\x99', 6, 0x10, 'N'),
    ('!', 6, 0x800, 'NV'),
    ('>', 6, 0x2000, 'NV'),

]

# Characters whose bit depends on the group: group -> [(character, word, mask)].
GROUP_CHARS = {
    "N": [("#", 3, 0x8000000), ("C", 4, 0x4000000), ("K", 5, 0x400), ("f", 4, 0x4),
          ("m", 5, 0x1), ("x", 4, 0x80000000), ("z", 4, 0x40), ("\x82", 4, 0x8000),
          ("\x90", 1, 0x200000), ("\x92", 3, 0x200000)],
    "A": [("K", 6, 0x40000000), ("f", 4, 0x4), ("z", 4, 0x40)],
    "V": [("#", 3, 0x8000000), ("x", 4, 0x80000000), ("z", 4, 0x40),
          ("\x90", 1, 0x200000), ("\x92", 3, 0x200000)],
    "O": [],
    "I": [],
}
# Characters the parser treats specially or that end the code; never used
# for class bits.
RESERVED = set("$.-%=|&]\\*")


def chars_for(group):
    """Map (word, mask) -> character for every character usable in a group."""
    table = {}
    for ch, word, mask, groups in FIXED_CHARS:
        if group in groups and ch not in RESERVED:
            table.setdefault((word, mask), ch)
    for ch, word, mask in GROUP_CHARS.get(group, []):
        table.setdefault((word, mask), ch)
    return table


def encode_code(bits, letter, extra=""):
    """Grammar code for a set of (word, bit) in the parser group of a letter.
    Bits that have no character in the group are left out."""
    group = GROUP_OF_LETTER.get(letter)
    if not group:
        return extra
    table = chars_for(group)
    out = extra
    for word, bit in sorted(bits):
        ch = table.get((word, 1 << bit))
        if ch and ch not in out:
            out += ch
    return out
