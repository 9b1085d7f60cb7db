"""The parts of the WordNet 3.0 database that the lexicon needs.

Reads the index, data and exception files and the sense counts of the
Debian package wordnet-base (/usr/share/wordnet), and says which WordNet
lemmas the lexicon can take as headwords.
"""

import collections
import os
import re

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
# WordNet's multiword lemmas (the underscore read as a blank) are word
# combinations: each word of one is written as a single headword is, and
# lemmas with digits or other signs stay out for the same reason (and the
# tokenizer would not make such a word one token).
HEADWORD_RE = re.compile(r"^[a-z][a-z'.-]*$")
# The finder cuts the merged text of a combination at 79 characters, so a
# longer headword could never match its sentence words.
MAX_COMB_LEN = 79
# Senses whose frequency reaches this share of the word's most frequent
# sense give the word their semantic classes.
SENSE_SHARE = 0.25


def head_of(lemma):
    """The headword of a WordNet lemma: a single word as it stands, a
    multiword lemma with blanks for its underscores; None for a lemma that
    the lexicon leaves out."""
    if HEADWORD_RE.match(lemma):
        return lemma
    words = lemma.replace("_", " ").split(" ")
    if len(words) < 2 or len(lemma) > MAX_COMB_LEN or not all(HEADWORD_RE.match(w) for w in words):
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
        self.usage = collections.defaultdict(set)  # (pos, offset) -> usage domains (noun offsets)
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
                offset, lexfile = fields[0], int(fields[1])
                wcount = int(fields[3], 16)
                # Without adjective markers like (a).
                words = [re.sub(r"\([a-z]+\)$", "", fields[4 + 2 * i]) for i in range(wcount)]
                if pos == "a" and re.match(r"\W*(the )?(comparative|superlative)( and superlative)? of", gloss.strip()):
                    self.compared.update(w.lower() for w in words)
                p = 4 + 2 * wcount
                pcount = int(fields[p])
                hyper = []
                for i in range(pcount):
                    sym, target, tpos = fields[p + 1 + 4 * i: p + 4 + 4 * i]
                    if sym in ("@", "@i", "&") and tpos[0] == pos[0]:
                        hyper.append(target)
                    elif sym == ";u":
                        # A usage domain ("obscenity", "ethnic slur") of the
                        # synset or of one of its words.
                        self.usage[(pos, offset)].add(target)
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
