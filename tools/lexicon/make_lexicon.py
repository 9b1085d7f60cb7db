#!/usr/bin/env python3
"""Builds the text sources of the English lexicon from WordNet 3.0.

Reads the WordNet database (Debian package wordnet-base, /usr/share/wordnet)
and the hand-made lists beside this script, and writes:

  data/lexicon/basedeen.txt  articles of the finder's lexicon (kind 'C')
  data/lexicon/baseen.txt    English word forms for the generator

The build compiles the lexicon with the language ENEN, the pair English
into English, since every gloss is the word itself or its base form: that
is what makes qacore give back the English as typed (data/CMakeLists.txt).

Each output line is one article exactly as it stands in the dictionary file:

  headword*L[code]translation\\base\\

L is the grammar letter (tag), code the grammar code characters (class
bits), translation the word's variants (an upper-case letter or '#', then
the English gloss, variants separated by '/') and base the base form of an
inflected headword.  The tag legend is data/lexicon/TAGS.md.

The work is parted by concern, in the modules beside this script:
wordnet.py reads WordNet, classes.py gives words their semantic classes,
hand_lists.py reads the hand-made lists, inflection.py makes the forms,
word_check.py leaves out the forms that are no English word, sounds.py
reads how words begin to sound, rule_tables.py and kept_out.py keep out the
combinations that would hide words the sentence rules read, lexicon.py
gathers each headword's readings and articles.py writes the articles.

Besides WordNet, remaking the lexicon needs hunspell with its en_US word
list (Debian packages hunspell and hunspell-en-us), against which the forms
that the regular rules make are checked, and the CMU pronouncing dictionary
(npm package cmu-pronouncing-dictionary), from which the words get the
sound of their beginning; without either the script stops.  The build needs
none of them.

Only the Python standard library is used.  Run:

  tools/lexicon/make_lexicon.py [--wordnet DIR] [--hunspell-dict PATH]
                                [--cmudict FILE] [--out DIR]
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keeps the tree free of compiled modules
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hand_lists  # noqa: E402
from articles import ArticleWriter, write_source  # noqa: E402
from classes import Classes, update_legend  # noqa: E402
from inflection import Inflector  # noqa: E402
from kept_out import kept_out_lemmas  # noqa: E402
from lexicon import FORM_KINDS, Lexicon  # noqa: E402
from rule_tables import TableReadError, read_phrasal_entries, read_rule_pairs  # noqa: E402
from sounds import DEFAULT_PATH as CMUDICT_PATH, Pronunciations, SoundsError  # noqa: E402
from word_check import DEFAULT_DICTIONARY, HunspellWords, WordListError  # noqa: E402
from wordnet import WordNet  # noqa: E402

HERE = hand_lists.HERE


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--wordnet", default="/usr/share/wordnet")
    ap.add_argument("--hunspell-dict", default=DEFAULT_DICTIONARY,
                    help="hunspell dictionary (path without .dic/.aff) of the word check")
    ap.add_argument("--cmudict", default=CMUDICT_PATH,
                    help="index.js of the npm package cmu-pronouncing-dictionary")
    ap.add_argument("--out", default=os.path.join(HERE, "..", "..", "data", "lexicon"))
    ap.add_argument("--kept-out", action="store_true",
                    help="list the multiword lemmas left out for the rules' word pairs")
    args = ap.parse_args()
    try:
        phrasal, pairs = read_phrasal_entries(), read_rule_pairs()
        word_list = HunspellWords(args.hunspell_dict)
        pronunciations = Pronunciations(args.cmudict)
    except (TableReadError, WordListError, SoundsError) as e:
        sys.exit("make_lexicon.py: %s" % e)
    wn = WordNet(args.wordnet)
    closed = hand_lists.closed_words()
    senses = hand_lists.word_senses()
    kept_out = kept_out_lemmas(wn, phrasal, pairs, closed, senses, hand_lists.kept_out_sequences())
    lex = Lexicon(wn, Classes(wn), Inflector(wn, hand_lists.irregular_verbs()), closed, senses, kept_out)
    lex.build()
    try:
        left_out = lex.leave_out_non_words(word_list)
    except WordListError as e:
        sys.exit("make_lexicon.py: %s" % e)
    writer = ArticleWriter(lex, hand_lists.plural_names(), pronunciations, hand_lists.plural_nouns(),
                           hand_lists.words("names_in_s.txt"))
    articles = writer.articles()
    unmarked = writer.plural_names_unmarked()
    if unmarked:
        sys.exit("make_lexicon.py: plural_names.txt: no name article takes the plural of: %s"
                 % ", ".join(unmarked))
    unmarked = writer.names_in_s_unmarked()
    if unmarked:
        sys.exit("make_lexicon.py: names_in_s.txt: no plural article takes both numbers of: %s"
                 % ", ".join(unmarked))
    unmarked = writer.plural_nouns_unmarked()
    if unmarked:
        sys.exit("make_lexicon.py: plural_nouns.txt: no noun article takes the plural of: %s"
                 % ", ".join(unmarked))
    n, _ = write_source(os.path.join(args.out, "basedeen.txt"), articles)
    m, _ = write_source(os.path.join(args.out, "baseen.txt"), writer.form_articles())
    update_legend(os.path.join(args.out, "TAGS.md"))
    print("basedeen.txt: %d articles; baseen.txt: %d articles" % (n, m))
    print("forms left out as no English word: %d (%s); nouns without a plural: %d"
          % (sum(left_out.values()), ", ".join("%s %d" % (FORM_KINDS[k], left_out[k]) for k in FORM_KINDS),
             len(lex.no_plural)))
    if args.kept_out:
        for lemma in sorted(kept_out):
            print("kept out: %s (%s)" % (lemma.replace("_", " "), kept_out[lemma]))


if __name__ == "__main__":
    main()
