"""The senses that the meaning data leaves out: every synset that holds a
vulgar word or a slur, so that no answer names one.

WordNet marks such a synset, or one word of it, with a usage domain:
obscenity (the synset "vulgarism"), ethnic slur, disparagement.  It marks
them unevenly: the verb synset of "love" as sexual intercourse holds "fuck"
and no mark.  So the hand list vulgar_words.txt names words that are vulgar
or slurs in every sense WordNet gives them, and every synset holding one of
them goes as well.  A whole synset goes, not only the word: its other words
would still lead to it.
"""

import hand_lists

# The usage-domain synsets whose members go, named LEMMA.POS.N.
USAGE_DOMAINS = ("vulgarism.n.1", "ethnic_slur.n.1", "disparagement.n.1")
MARKED, LISTED = "marked", "listed"


def left_out_synsets(wn, words=None):
    """The synsets to leave out: {(pos, offset): MARKED or LISTED}.  MARKED
    when WordNet's usage domains mark the synset or one of its words, else
    LISTED when it holds a word of WORDS (by default the hand list
    vulgar_words.txt), compared without regard to case."""
    if words is None:
        words = hand_lists.words("vulgar_words.txt")
    words = {w.lower() for w in words}
    domains = set()
    for name in USAGE_DOMAINS:
        offset = wn.synset(name)
        if offset is None:
            raise ValueError("usage domain %s is not in WordNet" % name)
        domains.add(offset)
    out = {}
    for key, (_lexname, synset_words, _hyper) in wn.synsets.items():
        if wn.usage.get(key, set()) & domains:
            out[key] = MARKED
        elif any(w.lower() in words for w in synset_words):
            out[key] = LISTED
    return out
