"""The readings of the lexicon's headwords, gathered from WordNet.

Every WordNet lemma that the lexicon takes gives its headword a reading for
each part of speech, and each of its inflected forms a reading of its own;
the article writer (articles.py) makes one article of a headword's readings.
"""

import collections

from inflection import comparison, gen_s
from wordnet import head_of

# Weight of an inflected reading against the base word's frequency.
INFLECTION_WEIGHT = 0.5

# gloss: the text of the reading's variant, when it is not the base form
# (an irregular participle or a comparison stands for itself; a noun with an
# irregular plural carries it after the plural marker).
Reading = collections.namedtuple("Reading", "letter base pos weight classes gloss",
                                 defaults=(None,))


class Lexicon:
    def __init__(self, wn, classes, inflector, closed, senses=None, kept_out=None):
        self.wn = wn
        self.kept_out = kept_out or {}  # multiword lemmas left out: lemma -> reason
        self.classes = classes
        self.inflector = inflector  # forms, and the generator articles of odd ones
        self.closed = closed
        self.senses = senses or {}  # hand-made letters and class bits per headword
        self.readings = collections.defaultdict(list)  # headword -> [Reading]
        self.proper = set()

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
        forms = self.inflector
        for lemma, freqs in info.items():
            for pos in freqs:
                # Words without tagged frequency weigh by their number of senses.
                w = freqs[pos] + 0.01 * len(self.wn.senses[(lemma, pos)])
                cls = self.classes.classes_of(lemma, pos)
                if pos == "n":
                    plurals = [] if lemma in self.proper else forms.noun_plurals(lemma)
                    # An irregular plural stands after the plural marker, so
                    # that the generator writes "men", not "mans".
                    gloss = forms.forms.get((lemma, "N")) or forms.comb_forms.get(lemma)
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

    def add_verb(self, verb, w, cls):
        if "_" in verb:
            # A verb combination is found through the forms of its first
            # word ("gave up" through give), which keeps its own tag.
            self.add(verb, "V", verb, "v", w, cls)
            return
        s_form, ing, pasts, pps = self.inflector.verb_forms(verb)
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
                # marker the generator would write "have saw" (the inflector
                # gives it a form article too).
                self.add(f, "F", verb, "v", w * INFLECTION_WEIGHT, cls, f)
