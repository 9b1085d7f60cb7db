"""Inflection: the regular English forms, the English generator's own
spelling of them, and the forms of WordNet's nouns and verbs.

A word whose real forms differ from what the generator would spell gets an
article in the generator's form list (baseen.txt), so that the generator
takes its forms from the digit markers instead.
"""

import re

import hand_lists
from wordnet import HEADWORD_RE

# Second words after which the generator inflects a noun combination's first
# word, not its last (its held noun tails: "cups of tea", "mothers in law").
NOUN_TAIL_WORDS = hand_lists.words("noun_tail_words.txt")
# Nouns in -man that are no compounds of "man" and keep a regular plural.
MAN_REGULAR = hand_lists.words("man_regular.txt")
# Nouns whose usual plural is the word itself beside a regular one ("fish").
OWN_PLURALS = hand_lists.words("own_plurals.txt")
# Uses in WordNet's glosses that make a word's spelling of its plural there
# telling (a word used less is too rare for its missing plural to mean
# anything).
MIN_TEXT_USES = 5


# ------------------------------------------------------- regular English

def add_s(word, es_after):
    """WORD with the ending -s: -ies after a consonant and y, -es after an
    ending that ES_AFTER (a regular expression) matches."""
    if re.search(r"[^aeiou]y$", word):
        return word[:-1] + "ies"
    if re.search(es_after, word):
        return word + "es"
    return word + "s"


def plural(noun):
    return add_s(noun, r"(s|x|z|ch|sh)$")


def comb_plural(noun, word_plural=plural):
    """Plural of a noun combination (underscores between its words): on its
    first word before a noun tail, else on its last word, as that word makes
    its own plural ("best men", "ice creams")."""
    words = noun.split("_")
    at = 0 if words[1] in NOUN_TAIL_WORDS else len(words) - 1
    words[at] = word_plural(words[at])
    return "_".join(words)


def third_person(verb):
    # -es after a consonant and o (echoes), -s after a vowel and o (woos,
    # tattoos).
    return add_s(verb, r"(s|x|z|ch|sh|[^aeiou]o)$")


def ing_form(verb):
    if verb.endswith("ie"):
        return verb[:-2] + "ying"
    # The final e goes, also after u (arguing), but not after e, o or y
    # (seeing, hoeing, dyeing).
    if re.search(r"[^eoy]e$", verb) and verb != "be":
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


# ------------------------------------------ the generator's regular forms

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


# ------------------------------------------------------ WordNet's words

class Inflector:
    """The forms of WordNet's nouns and verbs, and the generator articles of
    those that the generator's regular spelling would miss."""

    def __init__(self, wn, irregular):
        self.wn = wn
        self.irregular = irregular  # base -> ([pasts], [participles])
        self.forms = {}  # generator articles: (headword, letter) -> text
        self.comb_forms = {}  # noun combination -> its translation with its plural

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
        if noun in OWN_PLURALS:
            # "fish": the plural is the word itself; the regular one
            # ("fishes") stays a headword of its own.
            self.forms[(noun, "N")] = "%s3%s" % (noun, noun)
            return forms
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

    def verb_forms(self, verb):
        """The forms of a single-word verb: (third person, [-ing forms],
        [pasts], [past participles], made), made holding the forms that the
        regular rules made: form -> kind ("s", "ing", "ed")."""
        exc = [f for f in self.wn.forms_of["v"].get(verb, []) if f != verb]
        made = {}
        s_form = third_person(verb)
        ing = [f for f in exc if f.endswith("ing")]
        if not ing:
            ing = [ing_form(verb)]
            made[ing[0]] = "ing"
        special = {"be": "is", "have": "has", "do": "does", "go": "goes"}
        if verb not in special:
            made[s_form] = "s"
        s_form = special.get(verb, s_form)
        if verb in self.irregular:
            pasts, pps = self.irregular[verb]
        else:
            others = [f for f in exc if not f.endswith("ing")]
            if not others:
                made[past_form(verb)] = "ed"
            pasts = others or [past_form(verb)]
            pps = pasts
        for f in pps:
            # A participle that is its own form (see Lexicon.add_verb) gets a
            # form article that keeps it where a past reading would lengthen
            # it ("seened", "sunged").
            if f != verb and f not in pasts and HEADWORD_RE.match(f):
                self.forms[(f, "V")] = "%s2%s" % (f, f)
        if (pasts[0], s_form, ing[0]) != (gen_past(verb), gen_s(verb), gen_ing(verb)):
            if HEADWORD_RE.match(verb):
                self.forms[(verb, "V")] = "%s2%s3%s4%s" % (verb, pasts[0], s_form, ing[0])
        return s_form, ing, pasts, pps, made
