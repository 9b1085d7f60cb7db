"""The article writer: one dictionary article for each headword, in the
order of the dictionary's index.

An article is one line exactly as it stands in the dictionary file:

  headword*L[code]translation\\base\\

(see make_lexicon.py and the tag legend data/lexicon/TAGS.md).
"""

import collections
import re

import gramcodes

# A part of speech takes part in a word's readings when it has at least this
# share of the word's tagged-corpus frequency (rarer readings are dropped).
MIN_SHARE = 0.05
# The grammar-code character of a word whose spoken beginning goes against
# the spelling rule of "a" and "an" (sounds.py); it means the same in every
# letter group, so it stands first in the code.
SOUND_MARK = "Q"
# The class of WordNet's locations (region, w3 bit 20), which names of
# places have.
PLACE = (3, 20)
VARIANT_LETTER = {"n": "N", "z": "V", "v": "V", "e": "V", "u": "V", "h": "V", "d": "D",
                  "s": "S", "p": "P", "x": "V", "E": "V", "G": "V", "Z": "V"}


class ArticleWriter:
    """Writes the articles of a Lexicon's readings and hand-made words."""

    def __init__(self, lexicon, plural_names=frozenset(), sounds=None, plural_nouns=frozenset(),
                 names_in_s=frozenset()):
        self.closed = lexicon.closed
        self.plural_names = plural_names  # names that English treats as plural
        self.plural_names_marked = set()  # those whose article got the plural
        self.plural_nouns = plural_nouns  # nouns that are only plural
        self.plural_nouns_marked = set()  # those whose article got the plural
        self.names_in_s = names_in_s  # names that are also a common noun's plural
        self.names_in_s_marked = set()  # those whose article got both numbers
        self.sounds = sounds  # the pronunciations (sounds.py), or None
        self.no_plural = lexicon.no_plural
        self.senses = lexicon.senses
        self.readings = lexicon.readings
        self.proper = lexicon.proper
        self.forms = lexicon.inflector.forms

    def sound_mark(self, head, base=None):
        against = self.sounds is not None and self.sounds.against_spelling(head, base)
        return SOUND_MARK if against else ""

    def article(self, head):
        if head in self.closed:
            letter, code, tran = self.closed[head]
            # A phrase names itself as its base form, as a combination of
            # WordNet's does: the merged word's text2.
            src = "\\%s\\" % head if " " in head else ""
            return "%s*%s[%s%s]%s%s" % (head, letter, self.sound_mark(head), code, tran, src)
        readings = self.readings[head]
        forced_letter, forced_bits = self.senses.get(head, (None, set()))
        # Readings with a small share of the word's frequency are dropped.
        total = sum(r.weight for r in readings)
        strong = [r for r in readings if r.weight >= MIN_SHARE * total]
        # A word given Z (or its -s form z) by hand is a noun and a verb:
        # the kind of the two that only rare readings hold keeps them, as the
        # tagged corpus may have seen a plain reading seldom (the noun
        # "offer").
        if forced_letter in ("Z", "z"):
            have = {self.variant_letter(r.letter) for r in strong}
            strong += [r for r in readings if r not in strong and self.variant_letter(r.letter) in "NV"
                       and self.variant_letter(r.letter) not in have]
        readings = strong or readings
        weight = collections.defaultdict(float)
        for r in readings:
            weight[r.letter] += r.weight
        # A base that is both noun and verb is tagged Z; an -s form that is
        # both a plural and a third person is tagged z.
        noun_w = weight.get("N", 0)
        verb_w = sum(weight.get(c, 0) for c in "Veu")
        total = sum(weight.values())
        # Both readings must be attested in the tagged corpus, not only listed.
        if min(noun_w, verb_w) >= max(MIN_SHARE * total, 1.0):
            weight["Z"] = noun_w + verb_w
        plural_w, third_w = weight.get("n", 0), weight.get("v", 0)
        if min(plural_w, third_w) >= max(MIN_SHARE * (plural_w + third_w), 0.5):
            weight["z"] = plural_w + third_w
        primary = max(weight, key=lambda c: (weight[c], c))
        # On equal weight (readings that the tagged corpus never saw) the noun
        # leads the verb: "copyright" is a noun first.
        if primary == "V" and weight.get("N") == weight["V"]:
            primary = "N"
        # The name of a place leads the plural of a common noun that weighs
        # the same: "Wales" is the country before it is the plural of "wale".
        if (primary == "n" and weight.get("N") == weight["n"] and head in self.proper
                and any(r.letter == "N" and PLACE in r.classes for r in readings)):
            primary = "N"
        if forced_letter:
            primary = forced_letter
        # Variants: one per kind of reading, strongest first.
        variants = []
        seen = set()
        # On equal weight a name's own reading comes first ("Wales", not
        # "wale").
        named = head in self.proper and primary == "N"
        for r in sorted(readings, key=lambda r: (-r.weight, named and r.letter != primary)):
            v = self.variant_letter(r.letter)
            if v not in seen:
                seen.add(v)
                variants.append(v + (r.gloss or r.base))
        if primary not in ("Z", "z"):
            prim_v = self.variant_letter(primary)
            if not any(v[0] == prim_v for v in variants):
                variants.insert(0, prim_v + head)
            variants.sort(key=lambda t: t[0] != prim_v)
        # A participle that the rules read as a noun, an adjective or a
        # preposition ("the covered work") is written as itself: the
        # generator takes the first variant when none has the word's letter.
        # It is marked '#', a letter that no rule reads as another tag of the
        # word.  An -ing form gets no such variant (see Lexicon.add_verb).
        if primary in "EF" and variants[0][1:] != head:
            variants.insert(0, "#" + head)
        tran = "/".join(variants)
        bits = set()
        for r in readings:
            bits |= r.classes
        bits |= forced_bits
        extra = ""
        if head in self.proper and primary == "N":
            extra = "N"  # name: the finder writes it with a capital
        if head in self.names_in_s and head in self.proper and primary in "nz":
            # The plural of a common noun that is also a name ("windows",
            # Windows) takes both numbers: the plural's and the name's.
            extra = "-P"
            self.names_in_s_marked.add(head)
        if head in self.plural_names and primary == "N":
            extra += "P"  # plural: "the Alps are"
            self.plural_names_marked.add(head)
        if head in self.plural_nouns and primary == "N":
            extra += "P"  # only plural: "the people are"
            self.plural_nouns_marked.add(head)
        elif head in self.no_plural:
            extra += "S"  # a noun without a plural: singular only
        base = self.base_of(primary, readings, head)
        code = gramcodes.encode_code(bits, primary, self.sound_mark(head, base) + extra)
        # A combination names its base form (itself, for a singular), which
        # becomes the text2 of the merged word, not the first word's.
        src = "\\%s\\" % base if base and (base != head or " " in head) else ""
        return "%s*%s[%s]%s%s" % (head, primary, code, tran, src)

    def plural_names_unmarked(self):
        """The names of the plural list whose article did not get the
        plural (after articles()): no headword, or a headword that another
        reading makes no name ("canaries", the birds)."""
        return sorted(self.plural_names - self.plural_names_marked)

    def names_in_s_unmarked(self):
        """The names of the list of names that are also plurals whose
        article did not get both numbers (after articles()): no headword,
        no name in WordNet, or no plural."""
        return sorted(self.names_in_s - self.names_in_s_marked)

    def plural_nouns_unmarked(self):
        """The nouns of the list of nouns that are only plural whose article
        did not get the plural (after articles()): no headword, or one whose
        letter is no noun's."""
        return sorted(self.plural_nouns - self.plural_nouns_marked)

    @staticmethod
    def variant_letter(letter):
        return VARIANT_LETTER.get(letter, letter)

    @staticmethod
    def base_of(primary, readings, head):
        want = {"Z": "NVeu", "z": "nv"}.get(primary, primary)
        best = None
        for r in sorted(readings, key=lambda r: -r.weight):
            if r.letter in want:
                best = r.base
                break
        if best is None:
            best = max(readings, key=lambda r: r.weight).base
        return best

    def articles(self):
        heads = set(self.readings) | set(self.closed)
        lines = [self.article(h) for h in heads]
        # A combination whose first word is no headword of its own ("ipso
        # facto", "hoi polloi") is opened by an entry that only opens
        # combinations: the word alone stays unknown.
        openers = {h.split(" ", 1)[0] for h in heads if " " in h} - heads
        lines += ["%s*:" % w for w in openers]
        return lines + self.phrase_form_articles(lines)

    def phrase_form_articles(self, lines):
        """Articles that keep the words of a phrase made by hand (in the
        closed list, or a combination given a letter in the word senses)
        apart after a form of its first word whose article names that word
        as its base.
        The finder also looks for combinations under the base form, and the
        phrase would take "sleeps well" in as one word that the generator
        writes from the phrase ("sleep wells").  Word by word with 'w': the
        form keeps its own article, each further word gets its first
        reading."""
        forms = collections.defaultdict(list)  # base -> headwords naming it
        for line in lines:
            m = re.search(r"\\([^\\]*)\\$", line)
            if m:
                forms[m.group(1)].append(line.split("*", 1)[0])
        phrases = [h for h in self.closed if " " in h]
        phrases += [h for h, (letter, _bits) in self.senses.items() if " " in h and letter]
        out = []
        for phrase in phrases:
            first, rest = phrase.split(" ", 1)
            parts = [self.first_reading(w) for w in rest.split()]
            if None in parts:
                continue
            for head in forms.get(first, []):
                form = "%s %s" % (head, rest)
                if form not in self.closed and form not in self.readings:
                    out.append("%s*w%s" % (form, "".join(parts)))
        return out

    def first_reading(self, word):
        """A word's part of a word-by-word article: the letter of its first
        variant, its code when the variant's letter reads it in the same
        group, and its gloss; None for a word without such a variant."""
        if word not in self.closed and word not in self.readings:
            return None
        body = self.article(word).split("*", 1)[1]
        letter = body[0]
        code = body[body.index("[") + 1:body.index("]")]
        tran = body[body.index("]") + 1:].split("\\", 1)[0]
        variants = [v for v in tran.split("/") if v[:1].isupper()]
        if not variants:
            return None
        v = variants[0]
        if gramcodes.GROUP_OF_LETTER.get(v[0]) != gramcodes.GROUP_OF_LETTER.get(letter):
            code = ""
        return "%s[%s]%s" % (v[0], code, v[1:])

    def form_articles(self):
        return ["%s*%s%s" % (head, letter, text) for (head, letter), text in self.forms.items()]


# ------------------------------------------------------------------ output

def index_key(line):
    """Sort key of an article: the dictionary's index groups (first letter,
    then no second letter before a-z, likewise for the third), then the
    headword as a byte string."""
    head = line.split("*", 1)[0].encode("latin-1")

    def idx(pos):
        if pos >= len(head):
            return -1
        c = head[pos]
        return c - 97 if 97 <= c <= 122 else -1

    first = idx(0)
    second = idx(1)
    third = idx(2) if second >= 0 else -1
    return (first, second, third, head, line.encode("latin-1"))


def write_source(path, lines):
    lines = sorted(set(lines), key=index_key)
    heads = [l.split("*", 1)[0] for l in lines]
    with open(path, "wb") as f:
        for line in lines:
            f.write(line.encode("latin-1") + b"\n")
    return len(lines), len(set(heads))
