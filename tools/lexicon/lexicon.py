"""The readings of the lexicon's headwords, gathered from WordNet.

Every WordNet lemma that the lexicon takes gives its headword a reading for
each part of speech, and each of its inflected forms a reading of its own;
the article writer (articles.py) makes one article of a headword's readings.
"""

import collections
import re

import word_check
from inflection import OWN_PLURALS, comparison, gen_s
from wordnet import HEADWORD_RE, head_of

# The bit of a word that keeps its form (w1 bit 17, code 'i'): a verb
# whose past is its base.
UNINFLECTED = (1, 17)

# Weight of an inflected reading against the base word's frequency.
INFLECTION_WEIGHT = 0.5

# gloss: the text of the reading's variant, when it is not the base form
# (an irregular participle or a comparison stands for itself; a noun with an
# irregular plural carries it after the plural marker).  kind: for a form
# that the regular rules made, which form it is (a key of FORM_KINDS), else
# None.
Reading = collections.namedtuple("Reading", "letter base pos weight classes gloss kind",
                                 defaults=(None, None))

# The forms that the regular rules make, by kind.
FORM_KINDS = {"plural": "noun plurals", "s": "third persons (-s)", "ed": "pasts and participles (-ed)",
              "ing": "-ing forms", "er": "comparatives", "est": "superlatives"}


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
        # Nouns that have no plural: their headwords.
        self.no_plural = set()
        # Noun lemma -> its plural forms (WordNet's lemmas: underscores).
        self.plurals = {}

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

    def add(self, head, letter, base, pos, weight, classes, gloss=None, kind=None):
        head, base = head_of(head), head_of(base)
        if head is not None and base is not None:
            self.readings[head].append(Reading(letter, base, pos, weight, frozenset(classes), gloss, kind))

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
                    self.plurals[lemma] = plurals
                    listed = self.wn.forms_of["n"].get(lemma, [])
                    for form in plurals:
                        kind = None if form in listed else "plural"
                        self.add(form, "n", lemma, "n", w * INFLECTION_WEIGHT, cls, gloss, kind)
                elif pos == "v":
                    self.add_verb(lemma, w, cls)
                elif pos == "a":
                    self.add(lemma, "A", lemma, "a", w, cls)
                    # A comparison ("less") has no comparison of its own.
                    if freqs[pos] > 0 and lemma not in self.proper and lemma not in self.wn.compared:
                        for form, kind in zip(comparison(lemma), ("er", "est")):
                            # A noun in use that is no adjective is not a
                            # comparison of its look-alike ("owner", "number").
                            own = info.get(form, {})
                            if own.get("n", 0) > 0 and "a" not in own and "r" not in own:
                                continue
                            self.add(form, "A", lemma, "a", w * INFLECTION_WEIGHT, set(), form, kind)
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
        s_form, ing, pasts, pps, made = self.inflector.verb_forms(verb)
        base_letter = "V"
        if verb in pasts and verb in pps:
            base_letter = "e"
        elif verb in pps:
            base_letter = "u"
        elif verb in pasts:
            base_letter = "e"
        # A verb whose past is its base ("put", "read", "hit") takes no -ed
        # ending (w1 bit 17), and the rules read that base after "he" or
        # "she" as the past.
        self.add(verb, base_letter, verb, "v", w, set(cls) | {UNINFLECTED} if verb in pasts else cls)
        # A form that the generator's regular spelling would get wrong
        # ("buies") stands after its form marker.
        gloss = "%s3%s" % (verb, s_form) if s_form != gen_s(verb) else None
        self.add(s_form, "v", verb, "v", w * INFLECTION_WEIGHT, cls, gloss, made.get(s_form))
        # An -ing form keeps its base as its gloss: the rules read every
        # letter of a translation as a possible tag ("a noun when it has an
        # 'n'"), and the form's own "ing" would make every -ing word a noun.
        for f in ing:
            self.add(f, "G", verb, "v", w * INFLECTION_WEIGHT, cls, None, made.get(f))
        for f in pasts:
            if f == verb:
                continue
            self.add(f, "E" if f in pps else "h", verb, "v", w * INFLECTION_WEIGHT, cls, None, made.get(f))
        for f in pps:
            if f != verb and f not in pasts:
                # The participle is its own form: with the base and the past
                # marker the generator would write "have saw" (the inflector
                # gives it a form article too).
                self.add(f, "F", verb, "v", w * INFLECTION_WEIGHT, cls, f)

    def leave_out_non_words(self, word_list):
        """Leaves out the forms that the regular rules made and that are no
        English word (word_check.py).  A noun whose plural is left out has
        none: its headword goes into no_plural, and its translation loses
        the plural after its marker; unless the headword is a plural itself
        (of man, ox, datum: "men", "oxen", "data"), whose plural is itself,
        or its usual plural is itself (own_plurals.txt: "sheep").  A
        verb's form article loses the forms left out.  Returns the number of forms left out
        by kind (a key of FORM_KINDS)."""
        pairs = {(head, r.base) for head, rs in self.readings.items() for r in rs if r.kind}
        # WordNet lists a headword as a lemma or as a form of its exception
        # lists.
        listed = {lemma for lemma, _pos in self.wn.senses}
        for table in self.wn.exceptions.values():
            listed.update(table)
        bad = word_check.non_words(pairs, word_list, lambda form: form.replace(" ", "_") in listed)
        left_out = collections.Counter()
        for head in {h for h, _base in bad}:
            kept = []
            for r in self.readings[head]:
                if r.kind and (head, r.base) in bad:
                    left_out[r.kind] += 1
                else:
                    kept.append(r)
            if kept:
                self.readings[head] = kept
            else:
                del self.readings[head]
        inflector = self.inflector
        # A verb's form article keeps no such form: without it, the
        # generator spells the form itself ("arguing", not "argueing").
        for (verb, letter), text in list(inflector.forms.items()):
            if letter != "V":
                continue
            parts = re.findall(r"(\d)([^\d]*)", text)
            kept = [(m, f) for m, f in parts if (head_of(f), head_of(verb)) not in bad]
            if len(kept) == len(parts):
                continue
            if kept:
                inflector.forms[(verb, letter)] = verb + "".join(m + f for m, f in kept)
            else:
                del inflector.forms[(verb, letter)]
        for lemma, plurals in self.plurals.items():
            # A plural that the rules made is a noun's only one; a noun whose
            # usual plural is itself ("sheep") keeps that one.
            if not plurals or (head_of(plurals[0]), head_of(lemma)) not in bad or lemma in OWN_PLURALS:
                continue
            head = head_of(lemma)
            gloss = inflector.forms.pop((lemma, "N"), None) or inflector.comb_forms.pop(lemma, None)
            if gloss:
                self.readings[head] = [r._replace(gloss=None) if r.pos == "n" and r.gloss == gloss else r
                                       for r in self.readings[head]]
            if not any(r.letter == "n" for r in self.readings[head]):
                self.no_plural.add(head)
            elif HEADWORD_RE.match(lemma):
                # A WordNet lemma that is also the plural of another noun
                # ("oxen", "data") is no base noun with a plural of its own:
                # its plural is itself, as "series" is its own, and English
                # writes it with either number of the verb ("the data is",
                # "the data are").
                own = "%s3%s" % (head, head)
                self.readings[head] = [r._replace(gloss=own) if r.letter == "N" and r.base == head else r
                                       for r in self.readings[head]]
        return left_out
