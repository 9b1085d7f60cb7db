"""The check of the generated forms against an English word list.

The regular rules make a form of every noun, verb and short adjective, and
some of them are no English word ("nowadayses", "physicses").  Each form
that the rules made is checked against hunspell's en_US word list (Debian
package hunspell-en-us); a form that the list rejects is left out, unless
WordNet lists it, as a lemma or in its exception lists.  A form is checked
by the words in which it differs from its base: the changed word of a
combination ("a kempises" of "a kempis"), the changed part of a hyphenated
word ("has-beens": "beens").  The list judges a form only where it holds
the base (see judged()).

Only the lexicon generator uses this, when the lexicon is remade.
"""

import os
import re
import shutil
import subprocess

DEFAULT_DICTIONARY = "/usr/share/hunspell/en_US"


class WordListError(Exception):
    """The word list cannot be read."""


class HunspellWords:
    """Hunspell's word list, asked through the hunspell program."""

    def __init__(self, dictionary=DEFAULT_DICTIONARY, program="hunspell"):
        self.dictionary = dictionary
        self.program = program
        for ext in (".dic", ".aff"):
            if not os.path.isfile(dictionary + ext):
                raise WordListError("no hunspell dictionary %s%s (install hunspell-en-us, or name another "
                                    "with --hunspell-dict)" % (dictionary, ext))
        if shutil.which(program) is None:
            raise WordListError("no program %s (install hunspell)" % program)

    def rejected(self, words):
        """The words of WORDS that the list rejects, each asked as it is
        written (hunspell takes a lower-case word capitalised as well, but
        a name only capitalised)."""
        words = sorted(set(words))
        try:
            run = subprocess.run([self.program, "-d", self.dictionary, "-l"], input="\n".join(words) + "\n",
                                 capture_output=True, text=True, encoding="latin-1", check=False)
        except OSError as e:
            raise WordListError("cannot run %s: %s (install hunspell)" % (self.program, e.strerror)) from e
        if run.returncode != 0:
            raise WordListError("%s -d %s failed: %s" % (self.program, self.dictionary, run.stderr.strip()))
        return set(run.stdout.split()) & set(words)


class WordSet:
    """A word list given as a set of words; a lower-case word is taken
    capitalised as well."""

    def __init__(self, words):
        self.words = set(words)

    def rejected(self, words):
        return {w for w in words if w not in self.words and w[:1].lower() + w[1:] not in self.words}


def changed_parts(form, base):
    """The words of FORM (a headword: blanks between its words) that differ
    from BASE, cut at hyphens and dots, each with its part of BASE: a list
    of (form part, base part)."""
    out = []
    form_words, base_words = form.split(" "), base.split(" ")
    if len(form_words) != len(base_words):
        return []
    for fw, bw in zip(form_words, base_words):
        fp, bp = re.split(r"[-.]", fw), re.split(r"[-.]", bw)
        if fw != bw and len(fp) == len(bp):
            out += [(f.strip("'"), b.strip("'")) for f, b in zip(fp, bp) if f != b]
    return [(f, b) for f, b in out if f and b]


def capitalised(word):
    return word[:1].upper() + word[1:]


def judged(form_part, base_part, rejected):
    """Whether the list can judge a form part: it holds the base part as a
    common word (in lower case: "Cayman", a name, says nothing of the
    reptile's plural), or the form is the -es form of a word in -s, the
    regular ending that is most often wrong (Greek -sis, Latin -us, nouns in
    -s with no other plural: "physicses", "a kempises")."""
    return base_part not in rejected or (base_part.endswith("s") and form_part == base_part + "es")


def non_words(pairs, word_list, listed):
    """The (form, base) pairs of PAIRS whose form is no word: WordNet does
    not list the form (LISTED: a function of a headword), and the list
    rejects a changed part (in lower case and capitalised) that WordNet
    does not list either and that the list can judge.  A form of a word
    that the list does not hold (a British spelling such as "neighbour", a
    rare word) is no sign of a wrong form: the list cannot judge it."""
    parts = {pair: [(f, b) for f, b in changed_parts(*pair) if not listed(f)]
             for pair in pairs if not listed(pair[0])}
    asked = {w for ps in parts.values() for f, b in ps for w in (f, capitalised(f), b)}
    rejected = word_list.rejected(asked)
    return {pair for pair, ps in parts.items()
            if any(f in rejected and capitalised(f) in rejected and judged(f, b, rejected) for f, b in ps)}
