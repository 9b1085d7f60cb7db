#!/usr/bin/env python3
"""Builds the text sources of the English lexicon from WordNet 3.0.

Reads the WordNet database (Debian package wordnet-base, /usr/share/wordnet)
and the hand-made lists beside this script, and writes:

  data/lexicon/basedeen.txt  articles of the finder's lexicon (kind 'C')
  data/lexicon/baseen.txt    English word forms for the generator

Each output line is one article exactly as it stands in the dictionary file:

  headword*L[code]translation\\base\\

L is the grammar letter (tag), code the grammar code characters (class
bits), translation the word's variants (an upper-case letter or '#', then
the English gloss, variants separated by '/') and base the base form of an
inflected headword.  The tag legend is data/lexicon/TAGS.md.

Only the Python standard library is used.  Run:

  tools/lexicon/make_lexicon.py [--wordnet DIR] [--out DIR]
"""

import argparse
import collections
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gramcodes  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
POS_FILES = {"n": "noun", "v": "verb", "a": "adj", "r": "adv"}
SS_TYPE_POS = {"1": "n", "2": "v", "3": "a", "4": "r", "5": "a"}
LEXNAMES = [
    "adj.all", "adj.pert", "adv.all", "noun.Tops", "noun.act", "noun.animal", "noun.artifact",
    "noun.attribute", "noun.body", "noun.cognition", "noun.communication", "noun.event",
    "noun.feeling", "noun.food", "noun.group", "noun.location", "noun.motive", "noun.object",
    "noun.person", "noun.phenomenon", "noun.plant", "noun.possession", "noun.process",
    "noun.quantity", "noun.relation", "noun.shape", "noun.state", "noun.substance", "noun.time",
    "verb.body", "verb.change", "verb.cognition", "verb.communication", "verb.competition",
    "verb.consumption", "verb.contact", "verb.creation", "verb.emotion", "verb.motion",
    "verb.perception", "verb.possession", "verb.social", "verb.stative", "verb.weather",
    "adj.ppl",
]
# Headwords: lower-case letters, then letters, apostrophes, hyphens and dots.
# Digits stay out: in a translation they would read as form markers.
HEADWORD_RE = re.compile(r"^[a-z][a-z'.-]*$")
# WordNet's multiword lemmas (the underscore read as a blank) are word
# combinations: each word of one is written as a single headword is, and
# lemmas with digits or other signs stay out for the same reason (and the
# tokenizer would not make such a word one token).  The finder cuts the
# merged text of a combination at 79 characters, so a longer headword could
# never match its sentence words.
COMB_WORD_RE = re.compile(r"^[a-z][a-z'.-]*$")
MAX_COMB_LEN = 79
# A part of speech takes part in a word's readings when it has at least this
# share of the word's tagged-corpus frequency (rarer readings are dropped).
MIN_SHARE = 0.05
# Senses whose frequency reaches this share of the word's most frequent
# sense give the word their semantic classes.
SENSE_SHARE = 0.25
# Weight of an inflected reading against the base word's frequency.
INFLECTION_WEIGHT = 0.5
# Uses in WordNet's glosses that make a word's spelling of its plural there
# telling (a word used less is too rare for its missing plural to mean
# anything).
MIN_TEXT_USES = 5
# Second words after which the generator inflects a noun combination's first
# word, not its last (its held noun tails: "cups of tea", "mothers in law").
NOUN_TAIL_WORDS = ("of", "in", "for", "with", "at")
VARIANT_LETTER = {"n": "N", "z": "V", "v": "V", "e": "V", "u": "V", "h": "V", "d": "D",
                  "s": "S", "p": "P", "x": "V", "E": "V", "G": "V", "Z": "V"}


def head_of(lemma):
    """The headword of a WordNet lemma: a single word as it stands, a
    multiword lemma with blanks for its underscores; None for a lemma that
    the lexicon leaves out."""
    if HEADWORD_RE.match(lemma):
        return lemma
    words = lemma.replace("_", " ").split(" ")
    if len(words) < 2 or len(lemma) > MAX_COMB_LEN or not all(COMB_WORD_RE.match(w) for w in words):
        return None
    return " ".join(words)


class WordNet:
    """The parts of WordNet that the lexicon needs."""

    def __init__(self, root):
        self.root = root
        self.senses = {}  # (lemma, pos) -> [synset offsets in sense order]
        self.synsets = {}  # (pos, offset) -> (lexname, [(word, in upper case)], [hypernyms])
        self.counts = collections.defaultdict(dict)  # (lemma, pos) -> {sense no: count}
        self.exceptions = {}  # pos -> {form: [bases]}
        self.forms_of = {}  # pos -> {base: [forms]}, in the order of the exception list
        self.text_counts = collections.Counter()  # word -> uses in the glosses
        self.compared = set()  # adjectives glossed as a comparison ("less")
        for pos, name in POS_FILES.items():
            self._read_index(pos, os.path.join(root, "index." + name))
            self._read_data(pos, os.path.join(root, "data." + name))
            self.exceptions[pos] = self._read_exc(os.path.join(root, name + ".exc"))
            self.forms_of[pos] = collections.defaultdict(list)
            for form, bases in self.exceptions[pos].items():
                for base in dict.fromkeys(bases):
                    self.forms_of[pos][base].append(form)
        self._read_counts(os.path.join(root, "cntlist.rev"))

    def _read_index(self, pos, path):
        with open(path, encoding="latin-1") as f:
            for line in f:
                if line.startswith(" "):
                    continue
                fields = line.split()
                n = int(fields[2])
                self.senses[(fields[0], pos)] = fields[-n:]

    def _read_data(self, pos, path):
        with open(path, encoding="latin-1") as f:
            for line in f:
                if line.startswith(" "):
                    continue
                head, _, gloss = line.partition("|")
                self.text_counts.update(re.findall(r"[a-z]+", gloss.lower()))
                fields = head.split()
                if pos == "a" and re.match(r"\W*(the )?(comparative|superlative)( and superlative)? of", gloss.strip()):
                    for i in range(int(fields[3], 16)):
                        self.compared.add(re.sub(r"\([a-z]+\)$", "", fields[4 + 2 * i]).lower())
                offset, lexfile = fields[0], int(fields[1])
                wcount = int(fields[3], 16)
                words = []
                for i in range(wcount):
                    w = fields[4 + 2 * i]
                    w = re.sub(r"\([a-z]+\)$", "", w)  # adjective markers like (a)
                    words.append(w)
                p = 4 + 2 * wcount
                pcount = int(fields[p])
                hyper = []
                for i in range(pcount):
                    sym, target, tpos = fields[p + 1 + 4 * i: p + 4 + 4 * i]
                    if sym in ("@", "@i", "&") and tpos[0] == pos[0]:
                        hyper.append(target)
                self.synsets[(pos, offset)] = (LEXNAMES[lexfile], words, hyper)

    @staticmethod
    def _read_exc(path):
        table = collections.defaultdict(list)
        with open(path, encoding="latin-1") as f:
            for line in f:
                fields = line.split()
                if len(fields) >= 2:
                    table[fields[0]].extend(fields[1:])
        return table

    def _read_counts(self, path):
        with open(path, encoding="latin-1") as f:
            for line in f:
                key, sense_no, count = line.split()
                lemma, rest = key.split("%", 1)
                pos = SS_TYPE_POS[rest[0]]
                self.counts[(lemma, pos)][int(sense_no)] = int(count)

    def synset(self, name):
        """Offset of a synset named LEMMA.POS.N, or None."""
        lemma, pos, n = name.rsplit(".", 2)
        offsets = self.senses.get((lemma, pos), [])
        n = int(n)
        return offsets[n - 1] if 0 < n <= len(offsets) else None

    def frequency(self, lemma, pos):
        return sum(self.counts.get((lemma, pos), {}).values())

    def chosen_senses(self, lemma, pos):
        """Senses that give a word its classes: the first, and every sense
        whose frequency comes near the most frequent one."""
        offsets = self.senses.get((lemma, pos), [])
        if not offsets:
            return []
        counts = self.counts.get((lemma, pos), {})
        top = max(counts.values()) if counts else 0
        chosen = [offsets[0]]
        for i, off in enumerate(offsets[1:], 2):
            c = counts.get(i, 0)
            if top and c >= SENSE_SHARE * top:
                chosen.append(off)
        return chosen


def read_class_lines(path):
    """Yields (section, fields) for each class line of the class file; the
    section is "n", "v" or "a", switched by its '*' heading lines."""
    section = "n"
    with open(path, encoding="ascii") as f:
        for line in f:
            if line.startswith("*"):
                low = line.lower()
                if "classes of verbs" in low:
                    section = "v"
                elif "classes of adjectives" in low:
                    section = "a"
                continue
            fields = line.split()
            if fields:
                yield section, fields


class Classes:
    """Semantic classes: anchors in WordNet and the code character of each."""

    def __init__(self, wn, path):
        self.wn = wn
        self.by_pos = {"n": [], "v": [], "a": []}  # pos -> [(name, word, bit, lexnames, offsets)]
        self._closure = {}
        for section, fields in read_class_lines(path):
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


def encode_code(bits, letter, extra=""):
    """Grammar code for a set of (word, bit) in the parser group of a letter.
    Bits that have no character in the group are left out."""
    group = gramcodes.GROUP_OF_LETTER.get(letter)
    if not group:
        return extra
    table = gramcodes.chars_for(group)
    out = extra
    for word, bit in sorted(bits):
        ch = table.get((word, 1 << bit))
        if ch and ch not in out:
            out += ch
    return out


# ---------------------------------------------------------------- inflection

def plural(noun):
    if re.search(r"[^aeiou]y$", noun):
        return noun[:-1] + "ies"
    if re.search(r"(s|x|z|ch|sh)$", noun):
        return noun + "es"
    return noun + "s"


# Nouns in -man whose first part happens to be a word of its own but that
# are no compounds of "man" ("cay" + "man"); two of their -men forms would
# also be other words ("dolmen", "limen").
MAN_REGULAR = {"cayman", "dolman", "liman", "saman", "soman"}


def comb_plural(noun, word_plural=plural):
    """Plural of a noun combination (underscores between its words): on its
    first word before a noun tail, else on its last word, as that word makes
    its own plural ("best men", "ice creams")."""
    words = noun.split("_")
    at = 0 if words[1] in NOUN_TAIL_WORDS else len(words) - 1
    words[at] = word_plural(words[at])
    return "_".join(words)


def third_person(verb):
    if re.search(r"[^aeiou]y$", verb):
        return verb[:-1] + "ies"
    if re.search(r"(s|x|z|ch|sh|o)$", verb):
        return verb + "es"
    return verb + "s"


def ing_form(verb):
    if verb.endswith("ie"):
        return verb[:-2] + "ying"
    if re.search(r"[^aeiouy]e$", verb) and verb not in ("be", "see", "flee", "free"):
        return verb[:-1] + "ing"
    return verb + "ing"


def past_form(verb):
    if verb.endswith("e"):
        return verb + "d"
    if re.search(r"[^aeiou]y$", verb):
        return verb[:-1] + "ied"
    return verb + "ed"


def syllables(word):
    groups = re.findall(r"[aeiouy]+", word)
    n = len(groups)
    if n > 1 and word.endswith("e") and not re.search(r"(le|ee)$", word):
        n -= 1
    return n


def comparison(adj):
    """Regular comparative and superlative of a short adjective: one
    syllable, or two ending in y.  Longer adjectives compare with more and
    most and get no forms."""
    if not re.match(r"^[a-z]+$", adj) or adj.endswith("ed"):
        return []
    n = syllables(adj)
    if re.search(r"[^aeiou]y$", adj) and n <= 2:
        stem = adj[:-1] + "i"
        return [stem + "er", stem + "est"]
    if n != 1:
        return []
    if adj.endswith("e"):
        return [adj + "r", adj + "st"]
    if re.search(r"[^aeiou][aeiou][bdglmnprt]$", adj):
        return [adj + adj[-1] + "er", adj + adj[-1] + "est"]
    return [adj + "er", adj + "est"]


# The English generator's own regular forms.  A word whose real forms differ
# from these gets an article in the generator's form list, so that the
# generator takes its forms from the digit markers instead.
GEN_DIGRAPHS = ("ai", "ei", "ie", "oi", "ee", "ea", "ou", "oe", "oa", "oo", "ue", "ui", "eu", "au")


def gen_double(t):
    if re.search(r"(ll|ider|efer|imit|iver)$", t):
        return t
    if t.endswith("l"):
        return t + "l"
    if (len(t) > 2 and t[-1] in "lrntpmgb" and t[-2] in "aeiouy"
            and t[-3:-1] not in GEN_DIGRAPHS):
        return t + t[-1]
    return t


def gen_s(t):
    if len(t) > 1 and t.endswith("y") and t[-2] not in "aeo":
        return t[:-1] + "ies"
    if re.search(r"(x|s|o|zz|sh|ch)$", t):
        return t + "es"
    return t + "s"


def gen_past(t):
    if re.search(r"(ed|one|d|t|n)$", t):
        return t
    if t.endswith("e"):
        return t + "d"
    if len(t) > 1 and t.endswith("y") and t[-2] not in "aeo":
        return t[:-1] + "ied"
    return gen_double(t) + "ed"


def gen_ing(t):
    if t.endswith("g"):
        return t
    if t.endswith("e") and len(t) > 1 and t[-2] not in "eo":
        return t[:-1] + "ing"
    return gen_double(t) + "ing"


def read_irregular(path):
    table = {}
    with open(path, encoding="ascii") as f:
        for line in f:
            if line.startswith("*") or not line.strip():
                continue
            base, past, pp = line.split()
            table[base] = (past.split("/"), pp.split("/"))
    return table


def read_class_bits(head, tokens):
    """Class bits written EN:K (w N bit K): a set of (word, bit)."""
    bits = set()
    for b in tokens:
        m = re.match(r"^E([1-6]):(\d+)$", b)
        if not m or int(m.group(2)) > 31:
            raise ValueError("%s: bad class bit %s" % (head, b))
        bits.add((int(m.group(1)), int(m.group(2))))
    return bits


def read_closed(path):
    """Closed-class words and phrases: headword, letter, code, translation,
    then optional class bits written EN:K, which become code characters of
    the letter's group.  A '_' in the headword or the translation stands for
    a blank: a phrase is a word combination, stored under its first word."""
    table = {}
    with open(path, encoding="ascii") as f:
        for line in f:
            if line.startswith("*") or not line.strip():
                continue
            fields = line.split()
            word, letter, code, tran = fields[:4]
            word, tran = word.replace("_", " "), tran.replace("_", " ")
            code = encode_code(read_class_bits(word, fields[4:]), letter, "" if code == "-" else code)
            table[word] = (letter, code, tran)
    return table


def read_word_senses(path):
    """Hand-made additions to headwords: headword -> (letter or None,
    set of (word, bit)).  Columns: headword, grammar letter ('-' keeps the
    one the readings give), then class bits written EN:K (w N bit K)."""
    table = {}
    if not os.path.exists(path):
        return table
    with open(path, encoding="ascii") as f:
        for line in f:
            if line.startswith("*") or not line.strip():
                continue
            fields = line.split("*", 1)[0].split()
            # A combination is written with underscores between its words.
            head, letter = head_of(fields[0]) or fields[0], fields[1]
            table[head] = (None if letter == "-" else letter, read_class_bits(head, fields[2:]))
    return table


# --------------------------------------------------- pairs the rules read

RULE_TABLES = os.path.join(HERE, "..", "..", "rules", "tables")
# Particles that a phrasal-verb entry without particle words names in its
# condition ("the last word is away, or the next one down").
CONDITION_PARTICLES = {"away", "down", "off", "out", "up", "in", "on", "over"}
# Ranks of biological taxa: "genus Felis", "family Felidae" (written with a
# capital after the rank).
TAXON_RANKS = {"genus", "subgenus", "family", "subfamily", "superfamily", "order", "suborder", "superorder",
               "infraorder", "class", "subclass", "superclass", "phylum", "subphylum", "division", "subdivision",
               "tribe", "kingdom", "subkingdom"}


def read_phrasal_entries(path):
    """The phrasal-verb sense entries: [(verb forms, particle or object
    words)], both sets of lower-case words."""
    entries = []
    with open(path, encoding="ascii") as f:
        text = f.read()
    for m in re.finditer(r'\{k[AB]+,\s*"([^"]*)",\s*(?:"([^"]*)"|nullptr),\s*Cond::(\w+)', text):
        forms = set(m.group(1).split("|"))
        words = set(m.group(2).split("|")) if m.group(2) else set()
        if not words:
            named = {w.lower() for w in re.findall(r"[A-Z][a-z]+", m.group(3))}
            if named - {"last", "or", "next"} <= CONDITION_PARTICLES:
                words = named & CONDITION_PARTICLES
        if forms and words:
            entries.append((forms, words))
    return entries


def read_rule_pairs(directory):
    """Two words that a rule pattern reads one after the other ("`take``place`")."""
    pairs = set()
    for name in sorted(os.listdir(directory)):
        if name.endswith(".cpp"):
            with open(os.path.join(directory, name), encoding="latin-1") as f:
                text = f.read()
            for m in re.finditer(r"`([a-z']+)`(?=`([a-z']+)`)", text):
                pairs.add((m.group(1), m.group(2)))
    return pairs


def read_kept_out(path):
    """Hand-made word sequences that no combination may hold: tuples of
    words."""
    seqs = set()
    with open(path, encoding="ascii") as f:
        for line in f:
            if line.startswith("*") or not line.strip():
                continue
            seqs.add(tuple(line.split("*", 1)[0].split()[0].split("_")))
    return seqs


def kept_out_lemmas(wn, phrasal, pairs, closed, senses, by_hand=()):
    """Multiword lemmas that would hide from the rules two words they read
    apart: a phrasal verb and its particle or object (give up, keep an eye),
    two words that a rule pattern names one after the other (take place),
    and any verb with a preposition or particle after it (work in, look
    at): the phrasal-verb rows read a verb and the particle after it as two
    words, and the other rows read a preposition as the start of its
    phrase.  They stay out of the lexicon, so the sentence keeps the words;
    a lemma given a letter of its own by hand (buzz off) stays in.
    Returns {lemma: reason}."""
    particles = {w for w, (letter, _code, _tran) in closed.items() if letter in ("P", "p")}
    # Forms of be, have and do, the modals and not: the rows read them as
    # words of their own ("Be quiet." would lose its be).
    auxiliaries = {w for w, (letter, _code, _tran) in closed.items() if letter in ("X", "Y", "x", "U", "K")}
    # The scientific names of taxa are left out: prose hardly writes them,
    # and under common words (general, family, order, class) their thousands
    # of articles would make the dictionary's largest groups, which every
    # search of those words reads.
    taxa = set()
    for (pos, _off), (_lex, words, _hyper) in wn.synsets.items():
        for w in words:
            parts = w.split("_")
            if pos == "n" and len(parts) > 1 and parts[0] in TAXON_RANKS and parts[1][:1].isupper():
                taxa.add(w.lower())
    for _forms, objects in phrasal:
        particles |= {w for w in objects if (w, "r") in wn.senses}
    out = {}
    for lemma, pos in wn.senses:
        if "_" not in lemma or head_of(lemma) in senses:
            continue
        words = lemma.split("_")
        if lemma in taxa:
            out[lemma] = "taxon"
            continue
        if words[0] in auxiliaries:
            out[lemma] = "auxiliary %s" % words[0]
            continue
        for forms, objects in phrasal:
            if words[0] in forms and objects & set(words[1:]):
                out[lemma] = "phrasal verb %s + %s" % (words[0], "/".join(sorted(objects & set(words[1:]))))
                break
        else:
            for a, b in zip(words, words[1:]):
                if (a, b) in pairs:
                    out[lemma] = "rule pattern %s %s" % (a, b)
                    break
            else:
                if pos == "v" and particles & set(words[1:]):
                    out[lemma] = "verb + %s" % "/".join(sorted(particles & set(words[1:])))
                for seq in by_hand:
                    if any(tuple(words[i:i + len(seq)]) == seq for i in range(len(words))):
                        out[lemma] = "kept_out.txt: %s" % " ".join(seq)
    return out


# ------------------------------------------------------------------ readings

# gloss: the text of the reading's variant, when it is not the base form
# (an irregular participle or a comparison stands for itself; a noun with an
# irregular plural carries it after the plural marker).
Reading = collections.namedtuple("Reading", "letter base pos weight classes gloss",
                                 defaults=(None,))


class Lexicon:
    def __init__(self, wn, classes, irregular, closed, senses=None, kept_out=None):
        self.wn = wn
        self.kept_out = kept_out or {}  # multiword lemmas left out: lemma -> reason
        self.classes = classes
        self.irregular = irregular
        self.closed = closed
        self.senses = senses or {}  # hand-made letters and class bits per headword
        self.readings = collections.defaultdict(list)  # headword -> [Reading]
        self.proper = set()
        self.plural_names = set()  # names that English treats as plural
        self.forms = {}  # generator articles: (headword, letter) -> text
        self.comb_forms = {}  # noun combination -> its translation with its plural

    def lemma_info(self):
        """Per lower-case lemma: pos -> frequency, and whether it is proper."""
        info = collections.defaultdict(dict)
        upper = collections.defaultdict(lambda: [0, 0])  # lemma -> [capitalised, total]
        for (lemma, pos), offsets in self.wn.senses.items():
            if head_of(lemma) is None or lemma in self.kept_out:
                continue
            info[lemma][pos] = self.wn.frequency(lemma, pos)
            for off in offsets:
                for w in self.wn.synsets[(pos, off)][1]:
                    if w.lower() == lemma:
                        upper[lemma][0] += w[0].isupper()
                        upper[lemma][1] += 1
        for lemma, (cap, total) in upper.items():
            if total and cap == total:
                # Under its WordNet form and its headword (blanks for
                # underscores).
                self.proper.add(lemma)
                self.proper.add(head_of(lemma))
        return info

    def add(self, head, letter, base, pos, weight, classes, gloss=None):
        head, base = head_of(head), head_of(base)
        if head is not None and base is not None:
            self.readings[head].append(Reading(letter, base, pos, weight, frozenset(classes), gloss))

    def build(self):
        info = self.lemma_info()
        for lemma, freqs in info.items():
            for pos in freqs:
                # Words without tagged frequency weigh by their number of senses.
                w = freqs[pos] + 0.01 * len(self.wn.senses[(lemma, pos)])
                cls = self.classes.classes_of(lemma, pos)
                if pos == "n":
                    plurals = [] if lemma in self.proper else self.noun_plurals(lemma)
                    # An irregular plural stands after the plural marker, so
                    # that the generator writes "men", not "mans".
                    gloss = self.forms.get((lemma, "N")) or self.comb_forms.get(lemma)
                    self.add(lemma, "N", lemma, "n", w, cls, gloss)
                    for form in plurals:
                        self.add(form, "n", lemma, "n", w * INFLECTION_WEIGHT, cls, gloss)
                elif pos == "v":
                    self.add_verb(lemma, w, cls)
                elif pos == "a":
                    self.add(lemma, "A", lemma, "a", w, cls)
                    # A comparison ("less") has no comparison of its own.
                    if freqs[pos] > 0 and lemma not in self.proper and lemma not in self.wn.compared:
                        for form in comparison(lemma):
                            # A noun in use that is no adjective is not a
                            # comparison of its look-alike ("owner", "number").
                            own = info.get(form, {})
                            if own.get("n", 0) > 0 and "a" not in own and "r" not in own:
                                continue
                            self.add(form, "A", lemma, "a", w * INFLECTION_WEIGHT, set(), form)
                elif pos == "r":
                    self.add(lemma, "D", lemma, "r", w, set())
        # Comparative and superlative forms with spelling changes.
        for pos, letter in (("a", "A"), ("r", "D")):
            for form, bases in self.wn.exceptions[pos].items():
                base = bases[0]
                if form != base and base in info and pos in info[base]:
                    w = (info[base][pos] + 0.01) * INFLECTION_WEIGHT
                    self.add(form, letter, base, pos, w, set(), form)

    def noun_plurals(self, noun):
        # A combination's plural has as many words as the combination
        # ("bases-on-balls" is no form of "base on balls" that a sentence
        # can match).
        forms = [f for f in self.wn.forms_of["n"].get(noun, []) if f != noun and f.count("_") == noun.count("_")]
        text = self.wn.text_counts
        if not forms and self.invariant(noun):
            # "means", "series", "news": the plural is the word itself.
            self.forms[(noun, "N")] = "%s3%s" % (noun, noun)
            return []
        if not forms:
            forms = [comb_plural(noun, self.word_plural) if "_" in noun else self.rule_plural(noun)]
        # An exception that WordNet's own glosses use less than the regular
        # plural is archaic or learned ("brethren", "genii"): the generator
        # keeps writing the regular one.
        if text[plural(noun)] > text[forms[0]]:
            return forms
        if forms[0] != gen_s(noun) and HEADWORD_RE.match(noun):
            self.forms[(noun, "N")] = "%s3%s" % (noun, forms[0])
        elif "_" in noun and forms[0] != comb_plural(noun, gen_s):
            # A combination whose plural the generator would spell otherwise
            # ("best mans", "mans of action") carries its plural after the
            # marker, as a single word does, in its translation only: the
            # form list is searched by single words.
            self.comb_forms[noun] = "%s3%s" % (noun.replace("_", " "), forms[0].replace("_", " "))
        return forms

    def word_plural(self, word):
        """The plural of a single noun: WordNet's exception ("men",
        "children") unless its glosses use the regular plural more."""
        forms = [f for f in self.wn.forms_of["n"].get(word, []) if f != word and "_" not in f]
        if forms and self.wn.text_counts[plural(word)] <= self.wn.text_counts[forms[0]]:
            return forms[0]
        return self.rule_plural(word)

    def rule_plural(self, noun):
        """The plural of a single noun that WordNet's exception list does not
        name. A noun in -man takes -men, which WordNet reads by a rule of its
        own ("women", "firemen"), when its glosses use -men more than the
        regular plural, or, using neither, when it is a word and "man" or
        "woman" ("chairwoman"); else the plural is regular ("humans",
        "talismans")."""
        regular = plural(noun)
        if not noun.endswith("man") or noun == "man" or noun in MAN_REGULAR:
            return regular
        men = noun[:-3] + "men"
        text = self.wn.text_counts
        if text[men] != text[regular]:
            return men if text[men] > text[regular] else regular
        stem = noun[:-5] if noun.endswith("woman") else noun[:-3]
        if noun.endswith("woman") or (stem, "n") in self.wn.senses or (stem, "v") in self.wn.senses:
            return men
        return regular

    def invariant(self, noun):
        """A noun in -s that is its own plural: WordNet's glosses use it and
        never its regular plural ("meanses", "serieses").  Nouns in -ss, -us
        -is and -as take -es."""
        text = self.wn.text_counts
        return (noun.endswith("s") and not re.search(r"(ss|us|is|as)$", noun)
                and text[noun] >= MIN_TEXT_USES and text[plural(noun)] == 0)

    def add_verb(self, verb, w, cls):
        if "_" in verb:
            # A verb combination is found through the forms of its first
            # word ("gave up" through give), which keeps its own tag.
            self.add(verb, "V", verb, "v", w, cls)
            return
        exc = [f for f in self.wn.forms_of["v"].get(verb, []) if f != verb]
        s_form = third_person(verb)
        ing = [f for f in exc if f.endswith("ing")] or [ing_form(verb)]
        special = {"be": "is", "have": "has", "do": "does", "go": "goes"}
        s_form = special.get(verb, s_form)
        if verb in self.irregular:
            pasts, pps = self.irregular[verb]
        else:
            others = [f for f in exc if not f.endswith("ing")]
            pasts = others or [past_form(verb)]
            pps = pasts
        base_letter = "V"
        if verb in pasts and verb in pps:
            base_letter = "e"
        elif verb in pps:
            base_letter = "u"
        elif verb in pasts:
            base_letter = "e"
        self.add(verb, base_letter, verb, "v", w, cls)
        # A form that the generator's regular spelling would get wrong
        # ("buies") stands after its form marker.
        gloss = "%s3%s" % (verb, s_form) if s_form != gen_s(verb) else None
        self.add(s_form, "v", verb, "v", w * INFLECTION_WEIGHT, cls, gloss)
        # An -ing form keeps its base as its gloss: the rules read every
        # letter of a translation as a possible tag ("a noun when it has an
        # 'n'"), and the form's own "ing" would make every -ing word a noun.
        for f in ing:
            self.add(f, "G", verb, "v", w * INFLECTION_WEIGHT, cls)
        for f in pasts:
            if f == verb:
                continue
            self.add(f, "E" if f in pps else "h", verb, "v", w * INFLECTION_WEIGHT, cls)
        for f in pps:
            if f != verb and f not in pasts:
                # The participle is its own form: with the base and the past
                # marker the generator would write "have saw".  A form article
                # keeps it where a past reading would lengthen it ("seened",
                # "sunged").
                self.add(f, "F", verb, "v", w * INFLECTION_WEIGHT, cls, f)
                if HEADWORD_RE.match(f):
                    self.forms[(f, "V")] = "%s2%s" % (f, f)
        if (pasts[0], s_form, ing[0]) != (gen_past(verb), gen_s(verb), gen_ing(verb)):
            if HEADWORD_RE.match(verb):
                self.forms[(verb, "V")] = "%s2%s3%s4%s" % (verb, pasts[0], s_form, ing[0])

    # -------------------------------------------------------------- articles

    def article(self, head):
        if head in self.closed:
            letter, code, tran = self.closed[head]
            # A phrase names itself as its base form, as a combination of
            # WordNet's does: the merged word's text2.
            src = "\\%s\\" % head if " " in head else ""
            return "%s*%s[%s]%s%s" % (head, letter, code, tran, src)
        readings = self.readings[head]
        # Readings with a small share of the word's frequency are dropped.
        total = sum(r.weight for r in readings)
        strong = [r for r in readings if r.weight >= MIN_SHARE * total]
        readings = strong or readings
        weight = collections.defaultdict(float)
        for r in readings:
            weight[r.letter] += r.weight
        letters = set(weight)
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
        forced_letter, forced_bits = self.senses.get(head, (None, set()))
        if forced_letter:
            primary = forced_letter
        # Variants: one per kind of reading, strongest first.
        variants = []
        seen = set()
        for r in sorted(readings, key=lambda r: -r.weight):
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
        # word.  An -ing form gets no such variant (see add_verb).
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
        if head in self.plural_names and primary == "N":
            extra += "P"  # plural: "the Alps are"
        code = encode_code(bits, primary, extra)
        base = self.base_of(primary, readings, head)
        # A combination names its base form (itself, for a singular), which
        # becomes the text2 of the merged word, not the first word's.
        src = "\\%s\\" % base if base and (base != head or " " in head) else ""
        return "%s*%s[%s]%s%s" % (head, primary, code, tran, src)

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


# ------------------------------------------------------------------- output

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


CLASS_TABLE_HEAD = "| words | class | bit | N group | A group | V group | WordNet anchors |"


def class_table(path):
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
    for section, fields in read_class_lines(path):
        word, bit = int(fields[1]), int(fields[2])
        chars = [show(gramcodes.chars_for(g).get((word, 1 << bit))) for g in "NAV"]
        rows.append("| %s | %s | w%d bit %d | %s | %s | %s | %s |" %
                    (section_names[section], fields[0], word, bit, chars[0], chars[1], chars[2],
                     " ".join(fields[3:])))
    return "\n".join(rows) + "\n"


def update_legend(legend, classes_path):
    """Rewrites the class table at the end of the tag legend."""
    if not os.path.exists(legend):
        return
    with open(legend, encoding="ascii") as f:
        text = f.read()
    at = text.find(CLASS_TABLE_HEAD)
    if at < 0:
        return
    with open(legend, "w", encoding="ascii") as f:
        f.write(text[:at] + class_table(classes_path))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--wordnet", default="/usr/share/wordnet")
    ap.add_argument("--out", default=os.path.join(HERE, "..", "..", "data", "lexicon"))
    ap.add_argument("--kept-out", action="store_true",
                    help="list the multiword lemmas left out for the rules' word pairs")
    args = ap.parse_args()
    wn = WordNet(args.wordnet)
    classes = Classes(wn, os.path.join(HERE, "classes.txt"))
    closed = read_closed(os.path.join(HERE, "closed_classes.txt"))
    senses = read_word_senses(os.path.join(HERE, "word_senses.txt"))
    kept_out = kept_out_lemmas(wn, read_phrasal_entries(os.path.join(RULE_TABLES, "phrasal_verb_data.cpp")),
                               read_rule_pairs(RULE_TABLES), closed, senses,
                               read_kept_out(os.path.join(HERE, "kept_out.txt")))
    lex = Lexicon(wn, classes, read_irregular(os.path.join(HERE, "irregular_verbs.txt")), closed, senses,
                  kept_out)
    lex.plural_names = {" ".join(words) for words in read_kept_out(os.path.join(HERE, "plural_names.txt"))}
    lex.build()
    n, _ = write_source(os.path.join(args.out, "basedeen.txt"), lex.articles())
    m, _ = write_source(os.path.join(args.out, "baseen.txt"), lex.form_articles())
    update_legend(os.path.join(args.out, "TAGS.md"), os.path.join(HERE, "classes.txt"))
    print("basedeen.txt: %d articles; baseen.txt: %d articles" % (n, m))
    if args.kept_out:
        for lemma in sorted(kept_out):
            print("kept out: %s (%s)" % (lemma.replace("_", " "), kept_out[lemma]))


if __name__ == "__main__":
    main()
