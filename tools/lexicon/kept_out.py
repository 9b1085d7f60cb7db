"""The multiword lemmas of WordNet that stay out of the lexicon.

A combination merges its words into one word of the sentence; these lemmas
would hide from the sentence rules words that they read apart, or are
scientific names that prose hardly writes.
"""

import hand_lists
from wordnet import head_of

# Ranks of biological taxa: "genus Felis", "family Felidae" (written with a
# capital after the rank).
TAXON_RANKS = hand_lists.words("taxon_ranks.txt")


def taxon_names(wn):
    """The scientific names of taxa among WordNet's noun lemmas, in lower
    case.  They are left out: prose hardly writes them, and under common
    words (general, family, order, class) their thousands of articles would
    make the dictionary's largest groups, which every search of those words
    reads."""
    taxa = set()
    for (pos, _off), (_lex, words, _hyper) in wn.synsets.items():
        for w in words:
            parts = w.split("_")
            if pos == "n" and len(parts) > 1 and parts[0] in TAXON_RANKS and parts[1][:1].isupper():
                taxa.add(w.lower())
    return taxa


def kept_out_lemmas(wn, phrasal, pairs, closed, senses, by_hand=()):
    """Multiword lemmas that would hide from the rules two words they read
    apart: a phrasal verb and its particle or object (give up, keep an eye),
    two words that a rule pattern names one after the other (take place),
    and any verb with a preposition or particle after it (work in, look
    at): the phrasal-verb rows read a verb and the particle after it as two
    words, and the other rows read a preposition as the start of its
    phrase.  They stay out of the lexicon, so the sentence keeps the words;
    a lemma given a letter of its own by hand (buzz off) stays in.  So do
    the names of taxa (taxon_names) and the lemmas that hold a word
    sequence of the hand list (by_hand).
    Returns {lemma: reason}."""
    particles = {w for w, (letter, _code, _tran) in closed.items() if letter in ("P", "p")}
    # Forms of be, have and do, the modals and not: the rows read them as
    # words of their own ("Be quiet." would lose its be).
    auxiliaries = {w for w, (letter, _code, _tran) in closed.items() if letter in ("X", "Y", "x", "U", "K")}
    taxa = taxon_names(wn)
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
