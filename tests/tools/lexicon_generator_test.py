#!/usr/bin/env python3
"""The lexicon generator's reading of its hand lists and of the rule tables,
its check of the forms against a word list, the marks of nouns without a
plural, of nouns that are their own plural or only plural, of verbs whose
past is their base, of plural names and of names that are also plurals,
the sounds of the words' beginnings, the senses that the meaning data
leaves out, and the table of the words by which the reading of a verb's
subject knows a noun group's number.

Needs no WordNet, hunspell or pronouncing dictionary: the generator's
modules are imported, the rule tables are read from the tree or from a
changed copy of them, and the word list, the lexicon's readings, the
pronunciations and a small WordNet database are made here.
"""

import collections
import os
import shutil
import sys
import tempfile
import types
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(ROOT, "tools", "lexicon"))
sys.path.insert(0, os.path.join(ROOT, "tools", "concepts"))
import classes  # noqa: E402
import hand_lists  # noqa: E402
import make_concepts  # noqa: E402
import objectless_verbs  # noqa: E402
import rule_tables  # noqa: E402
import subject_words  # noqa: E402
import vulgar  # noqa: E402
from wordnet import WordNet  # noqa: E402
import sounds  # noqa: E402
import word_check  # noqa: E402
from articles import ArticleWriter  # noqa: E402
from inflection import Inflector  # noqa: E402
from lexicon import Lexicon  # noqa: E402

TABLES = os.path.join(ROOT, "rules", "tables")


class ListFileTest(unittest.TestCase):
    """A test that writes hand lists of its own."""

    def write(self, text):
        fd, path = tempfile.mkstemp(suffix=".txt")
        with os.fdopen(fd, "w", encoding="ascii") as f:
            f.write(text)
        self.addCleanup(os.remove, path)
        return path


class HandListReader(ListFileTest):

    def test_reads_columns_and_passes_over_comments_and_blank_lines(self):
        path = self.write("* A list.\n* First part\nstay  1  E1:10\n\n   \n"
                          "go 2 * a comment after the columns\n* Second part\n"
                          "* its note\nwalk_on 3\n  * an indented comment\n")
        rows = hand_lists.rows(path)
        self.assertEqual([r.fields for r in rows], [["stay", "1", "E1:10"], ["go", "2"], ["walk_on", "3"]])
        # The heading of an entry is the comment line right above it.
        self.assertEqual([r.heading for r in rows], ["First part", "First part", "its note"])
        self.assertEqual(hand_lists.words(path), {"stay", "go", "walk_on"})

    def test_a_missing_list_is_an_error(self):
        with self.assertRaises(FileNotFoundError):
            hand_lists.rows(os.path.join(ROOT, "tools", "lexicon", "no_such_list.txt"))

    def test_a_bad_class_bit_is_an_error(self):
        path = self.write("the_word -  E1:10 E7:1\n")
        with self.assertRaisesRegex(ValueError, "the word: bad class bit E7:1"):
            hand_lists.word_senses(path)

    def test_the_shipped_lists_read(self):
        closed = hand_lists.closed_words()
        self.assertEqual(closed["the"][0], "T")
        self.assertTrue(any(" " in head for head in closed))  # phrases, blanks for '_'
        self.assertEqual(hand_lists.irregular_verbs()["be"], (["was", "were"], ["been"]))
        self.assertIn(("capital", "of"), hand_lists.kept_out_sequences())
        self.assertEqual(hand_lists.word_senses()["human"][0], "N")
        for name in ("noun_tail_words.txt", "man_regular.txt", "taxon_ranks.txt", "condition_particles.txt",
                     "vulgar_words.txt"):
            self.assertTrue(hand_lists.words(name), name)
        sections = [section for section, _fields in classes.class_lines()]
        self.assertEqual(sorted(set(sections)), ["a", "n", "v"])
        self.assertEqual(sections, sorted(sections, key="nva".index))  # nouns, verbs, adjectives


class RuleTableReading(unittest.TestCase):
    def copy_tables(self, edit_file=None, old=None, new=None):
        """A copy of the rule tables the generator reads, with OLD replaced
        by NEW once in EDIT_FILE."""
        directory = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, directory)
        for name in (rule_tables.PHRASAL_FILE,) + rule_tables.PATTERN_FILES:
            shutil.copy(os.path.join(TABLES, name), directory)
        if edit_file:
            path = os.path.join(directory, edit_file)
            with open(path, encoding="latin-1") as f:
                text = f.read()
            self.assertIn(old, text)
            with open(path, "w", encoding="latin-1") as f:
                f.write(text.replace(old, new, 1))
        return directory

    def test_the_tables_read_as_the_count_list_says(self):
        entries = rule_tables.read_phrasal_entries(TABLES)
        self.assertIn(({"give", "gives", "giving", "gave", "given"}, {"up"}), entries)
        # A row without particle words that names particles in its condition.
        self.assertIn(({"walk", "walked", "walking", "walks"}, {"away", "off", "out"}), entries)
        pairs = rule_tables.read_rule_pairs(TABLES)
        self.assertIn(("take", "place"), pairs)

    def test_a_table_in_another_form_stops_the_reading(self):
        cases = [
            # A phrasal-verb row with a comment among its fields: one row less.
            (rule_tables.read_phrasal_entries, rule_tables.PHRASAL_FILE,
             '"down", Cond::kNextBuilding', '"down", /* cond */ Cond::kNextBuilding', "read 214 phrasal verb"),
            # A pattern split into two literals: one pair less.
            (rule_tables.read_rule_pairs, "word_rules.cpp", '"`take``place`"', '"`take`"\n"`place`"',
             "read 41 pattern word pairs"),
            # A pair in a comment that no pattern holds: one pair more.
            (rule_tables.read_rule_pairs, "clause_rules.cpp", "#include", "// `no``such`\n#include",
             "read 43 pattern word pairs"),
        ]
        for read, edit_file, old, new, message in cases:
            with self.subTest(new=new):
                directory = self.copy_tables(edit_file, old, new)
                with self.assertRaisesRegex(rule_tables.TableReadError, message):
                    read(directory)


# A WordNet database in the format of the real one: the three usage domains,
# a synset that one of them marks, one whose single word it marks, one that
# holds a hand-listed word, and clean synsets.  Data lines: offset, lexicon
# file, type, word count (hex), words with their lexical ids, pointer count,
# pointers (symbol, offset, type, source/target words), gloss.
FIXTURE_DATA = {
    "noun": [
        "00000100 10 n 01 vulgarism 0 000 | a vulgar word",
        "00000200 10 n 01 ethnic_slur 0 000 | a slur on a people",
        "00000300 10 n 01 disparagement 0 000 | a disparaging word",
        "00000400 18 n 01 rudeword 0 001 ;u 00000100 n 0000 | marked as a whole",
        "00000500 18 n 02 stranger 0 slurword 0 001 ;u 00000200 n 0201 | one word marked",
        "00000600 18 n 01 stranger 0 000 | a clean sense",
    ],
    "verb": [
        "00000700 41 v 02 adore 0 Swearword 0 000 | holds a hand-listed word",
        "00000800 37 v 02 adore 0 cherish 0 000 | a clean sense",
        "00001000 41 v 02 cuss 0 swearword 0 000 | the only sense of 'cuss', with a hand-listed word",
    ],
}
FIXTURE_COUNTS = ["adore%2:41:00:: 1 10", "adore%2:37:00:: 2 9", "cuss%2:41:00:: 1 4"]


def write_wordnet(directory):
    senses = {}
    for name, lines in FIXTURE_DATA.items():
        pos = name[0]
        for line in lines:
            fields = line.split("|")[0].split()
            for i in range(int(fields[3], 16)):
                senses.setdefault((fields[4 + 2 * i].lower(), pos), []).append(fields[0])
    for name in ("noun", "verb", "adj", "adv"):
        with open(os.path.join(directory, "data." + name), "w", encoding="ascii") as f:
            f.write("  1 license header line\n")
            f.write("".join(line + "  \n" for line in FIXTURE_DATA.get(name, [])))
        with open(os.path.join(directory, "index." + name), "w", encoding="ascii") as f:
            for (lemma, pos), offsets in sorted(senses.items()):
                if pos == name[0]:
                    f.write("%s %s %d 0 %d 0 %s  \n" % (lemma, pos, len(offsets), len(offsets), " ".join(offsets)))
        open(os.path.join(directory, name + ".exc"), "w").close()
    with open(os.path.join(directory, "cntlist.rev"), "w", encoding="ascii") as f:
        f.write("".join(line + "\n" for line in FIXTURE_COUNTS))


class VulgarSenses(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.directory = tempfile.mkdtemp()
        write_wordnet(cls.directory)
        cls.wn = WordNet(cls.directory)
        cls.left_out = vulgar.left_out_synsets(cls.wn, {"swearword"})

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.directory)

    def test_marked_synsets_and_those_holding_a_listed_word_go_whole(self):
        self.assertEqual(self.left_out, {
            ("n", "00000400"): vulgar.MARKED,  # the synset marked
            ("n", "00000500"): vulgar.MARKED,  # one of its words marked: "stranger" goes with it
            ("v", "00000700"): vulgar.LISTED,  # "Swearword", in any case
            ("v", "00001000"): vulgar.LISTED,
        })

    def test_a_usage_domain_missing_from_wordnet_is_an_error(self):
        directory = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, directory)
        write_wordnet(directory)
        with open(os.path.join(directory, "index.noun"), encoding="ascii") as f:
            lines = [line for line in f if not line.startswith("ethnic_slur ")]
        with open(os.path.join(directory, "index.noun"), "w", encoding="ascii") as f:
            f.write("".join(lines))
        with self.assertRaisesRegex(ValueError, "ethnic_slur.n.1"):
            vulgar.left_out_synsets(WordNet(directory), set())

    def fill(self, concept):
        entry = make_concepts.Entry(concept, "list", 1)
        warnings, dropped = [], set()
        make_concepts.fill_list(entry, {}, self.wn, make_concepts.Forms(self.wn), self.left_out, dropped, warnings)
        return [row[3] for row in entry.rows], warnings, dropped

    def test_a_concept_entry_keeps_the_words_of_its_other_senses(self):
        rows, warnings, dropped = self.fill("adore")
        self.assertEqual(rows[0], "w:adore,cherish")  # no "swearword"
        self.assertFalse(any("swearword" in row for row in rows), rows)
        self.assertEqual(warnings, [])
        self.assertEqual(dropped, {("v", "00000700")})

    def test_a_concept_entry_whose_every_sense_goes_is_its_concept_text(self):
        rows, warnings, dropped = self.fill("cuss")
        self.assertEqual(rows, ["w:cuss"])
        self.assertEqual(warnings, ["cuss: every sense left out, listed as itself"])
        self.assertEqual(dropped, {("v", "00001000")})


def small_lexicon(lemmas=(), exceptions=None):
    """A lexicon over a WordNet of LEMMAS ((lemma, pos) pairs) and noun
    exception forms, with no readings yet."""
    wn = types.SimpleNamespace(senses={key: ["0"] for key in lemmas}, exceptions={"n": exceptions or {}})
    inflector = types.SimpleNamespace(forms={}, comb_forms={})
    return Lexicon(wn, None, inflector, closed={})


def add_noun(lex, noun, plural, listed=False, gloss=None):
    lex.add(noun, "N", noun, "n", 1.0, set(), gloss)
    lex.add(plural, "n", noun, "n", 0.5, set(), gloss, None if listed else "plural")
    lex.plurals[noun] = [plural]


class NonWordCheck(unittest.TestCase):
    WORDS = word_check.WordSet({"walk", "walked", "nowadays", "has", "been", "man", "men", "Cayman", "tattoo",
                                "tattoos", "data", "raw"})

    def test_a_form_the_list_rejects_is_no_word_where_the_list_can_judge_it(self):
        cases = [
            (("walked", "walk"), False),
            (("nowadayses", "nowadays"), True),
            # Only the changed word or part is asked.
            (("raw datas", "raw data"), True),
            (("has-beens", "has-been"), True),
            # A word the list holds only as a name, or not at all (a British
            # spelling, a rare word), says nothing of its forms...
            (("caymans", "cayman"), False),
            (("neighbours", "neighbour"), False),
            # ... except the -es form of a word in -s.
            (("a kempises", "a kempis"), True),
            # WordNet lists the form, or its changed word.
            (("colpoxerosises", "colpoxerosis"), False),
            (("best men", "best man"), False),
        ]
        listed = {"colpoxerosises", "men"}.__contains__
        bad = word_check.non_words({pair for pair, _ in cases}, self.WORDS, listed)
        for pair, non_word in cases:
            self.assertEqual(pair in bad, non_word, pair)

    def test_a_capitalised_form_counts(self):
        self.assertEqual(self.WORDS.rejected({"Walked", "Caymans", "Cayman", "cayman"}), {"Caymans", "cayman"})

    def test_the_left_out_forms_by_kind_and_the_nouns_left_without_a_plural(self):
        lex = small_lexicon(lemmas=[("men", "n"), ("oxen", "n")])
        add_noun(lex, "nowadays", "nowadayses")
        add_noun(lex, "walk", "walks")
        # "men" is a noun of its own too, and the plural of "man".
        add_noun(lex, "man", "men", listed=True, gloss="man3men")
        add_noun(lex, "men", "mens")
        # "oxen" is the plural of "ox", and a lemma of its own that weighs
        # more than that plural.
        add_noun(lex, "ox", "oxen", listed=True, gloss="ox3oxen")
        lex.add("oxen", "N", "oxen", "n", 6.0, set())
        lex.plurals["oxen"] = ["oxens"]
        lex.add("oxens", "n", "oxen", "n", 3.0, set(), None, "plural")
        lex.add("tattoo", "V", "tattoo", "v", 1.0, set())
        lex.add("tattoos", "v", "tattoo", "v", 0.5, set(), None, "s")
        lex.add("tattooes", "v", "tattoo", "v", 0.5, set(), None, "s")
        # A form that the rules made of a noun that WordNet lists: its gloss
        # goes with its plural.
        add_noun(lex, "fireman", "firemans", gloss="fireman3firemans")
        lex.inflector.forms[("fireman", "N")] = "fireman3firemans"
        # The generator's form article of a verb loses a form left out.
        lex.inflector.forms[("tattoo", "V")] = "tattoo2tattooed3tattooes4tattooing"
        words = word_check.WordSet(set(self.WORDS.words) | {"walks", "fireman", "oxen"})
        left_out = lex.leave_out_non_words(words)
        self.assertEqual(dict(left_out), {"plural": 4, "s": 1})
        self.assertNotIn("nowadayses", lex.readings)
        self.assertNotIn("tattooes", lex.readings)
        self.assertIn("tattoos", lex.readings)
        self.assertIn("walks", lex.readings)
        self.assertEqual(lex.no_plural, {"nowadays", "fireman"})
        self.assertEqual([r.gloss for r in lex.readings["fireman"]], [None])
        self.assertEqual(lex.inflector.forms, {("tattoo", "V"): "tattoo2tattooed4tattooing"})
        # The article says singular ('S'), in every letter's group.
        writer = ArticleWriter(lex)
        self.assertEqual(writer.article("nowadays"), "nowadays*N[S]Nnowadays")
        # A lemma that is also the plural of another noun is no base noun
        # with a plural of its own: its plural is itself.
        self.assertEqual(writer.article("men"), "men*N[]Nmen3men")
        self.assertEqual(writer.article("oxen"), "oxen*N[]Noxen3oxen")

    def test_the_word_list_must_be_there(self):
        with self.assertRaisesRegex(word_check.WordListError, "no hunspell dictionary .*no_such_list.dic"):
            word_check.HunspellWords(os.path.join(tempfile.gettempdir(), "no_such_list"))


class NounNumbersAndVerbPasts(unittest.TestCase):
    def inflector(self):
        wn = types.SimpleNamespace(forms_of={"n": {}, "v": {}}, text_counts=collections.Counter(), senses={})
        return Inflector(wn, {"hit": (["hit"], ["hit"]), "go": (["went"], ["gone"])})

    def test_a_noun_of_the_list_of_own_plurals_is_its_plural_and_keeps_the_regular_one(self):
        inflector = self.inflector()
        self.assertIn("fish", hand_lists.words("own_plurals.txt"))
        self.assertEqual(inflector.noun_plurals("fish"), ["fishes"])
        self.assertEqual(inflector.forms[("fish", "N")], "fish3fish")
        self.assertEqual(inflector.noun_plurals("dog"), ["dogs"])
        self.assertNotIn(("dog", "N"), inflector.forms)

    def test_an_own_plural_whose_regular_plural_is_no_word_keeps_itself_as_its_plural(self):
        self.assertIn("sheep", hand_lists.words("own_plurals.txt"))
        lex = small_lexicon()
        lex.inflector = self.inflector()
        for noun in ("sheep", "software"):
            for form in lex.inflector.noun_plurals(noun):
                lex.add(form, "n", noun, "n", 0.5, set(), None, "plural")
            lex.add(noun, "N", noun, "n", 1.0, set(), lex.inflector.forms.get((noun, "N")))
            lex.plurals[noun] = [noun + "s"]
        lex.leave_out_non_words(word_check.WordSet({"sheep", "software"}))
        self.assertEqual(lex.no_plural, {"software"})
        writer = ArticleWriter(lex)
        self.assertEqual(writer.article("sheep"), "sheep*N[]Nsheep3sheep")
        self.assertEqual(writer.article("software"), "software*N[S]Nsoftware")

    def test_a_verb_whose_past_is_its_base_keeps_its_form(self):
        lex = small_lexicon()
        lex.inflector = self.inflector()
        lex.add_verb("hit", 1.0, set())
        lex.add_verb("go", 1.0, set())
        writer = ArticleWriter(lex)
        # Code 'i': w1 bit 17, on the base only.
        self.assertEqual(writer.article("hit"), "hit*e[i]Vhit")
        self.assertEqual(writer.article("hits"), "hits*v[]Vhit\\hit\\")
        self.assertEqual(writer.article("go"), "go*V[]Vgo")

    def test_a_place_name_leads_a_plural_that_weighs_the_same(self):
        lex = small_lexicon()
        for head, base, classes_ in (("wales", "wale", {(3, 20)}), ("psalms", "psalm", set())):
            lex.add(head, "n", base, "n", 0.01, set())
            lex.add(head, "N", head, "n", 0.01, classes_)
            lex.proper.add(head)
        writer = ArticleWriter(lex)
        self.assertRegex(writer.article("wales"), r"^wales\*N\[N.*\]Nwales$")
        # A name of no place stays the plural of the common noun.
        self.assertEqual(writer.article("psalms"), "psalms*n[]Npsalm\\psalm\\")


class PluralNames(unittest.TestCase):
    def test_every_name_of_the_list_must_get_the_plural(self):
        lex = small_lexicon()
        lex.add("alps", "N", "alps", "n", 1.0, set())
        lex.proper.add("alps")
        # The Canaries: a name, and the plural of the bird, which weighs more.
        lex.add("canaries", "N", "canaries", "n", 0.01, set())
        lex.add("canaries", "n", "canary", "n", 0.02, set())
        lex.proper.add("canaries")
        writer = ArticleWriter(lex, {"alps", "canaries", "no such range"})
        articles = writer.articles()
        self.assertIn("alps*N[NP]Nalps", articles)
        self.assertEqual(writer.plural_names_unmarked(), ["canaries", "no such range"])

    def test_the_shipped_list_reads(self):
        names = hand_lists.plural_names()
        self.assertIn("canary islands", names)
        self.assertNotIn("canaries", names)


class NounNumbersForTheAgreement(unittest.TestCase):
    def test_a_noun_that_is_only_plural_is_marked_plural_and_not_singular(self):
        lex = small_lexicon()
        for noun in ("people", "cattle", "dog"):
            lex.add(noun, "N", noun, "n", 1.0, set())
        lex.no_plural.add("cattle")
        writer = ArticleWriter(lex, plural_nouns={"people", "cattle", "no such noun"})
        articles = writer.articles()
        self.assertIn("people*N[P]Npeople", articles)
        self.assertIn("cattle*N[P]Ncattle", articles)
        self.assertIn("dog*N[]Ndog", articles)
        self.assertEqual(writer.plural_nouns_unmarked(), ["no such noun"])

    def test_a_name_that_is_also_a_plural_takes_both_numbers(self):
        lex = small_lexicon()
        # "windows": the plural of window, and the name Windows; "gates"
        # likewise, but not listed.
        for head, base in (("windows", "window"), ("gates", "gate")):
            lex.add(head, "n", base, "n", 0.5, set())
            lex.add(head, "N", head, "n", 0.01, set())
            lex.proper.add(head)
        lex.add("wales", "N", "wales", "n", 1.0, set())
        lex.proper.add("wales")
        writer = ArticleWriter(lex, names_in_s={"windows", "wales"})
        articles = writer.articles()
        self.assertIn("windows*n[-P]Nwindow\\window\\", articles)
        self.assertIn("gates*n[]Ngate\\gate\\", articles)
        self.assertIn("wales*N[N]Nwales", articles)
        # A name that is no plural takes no effect.
        self.assertEqual(writer.names_in_s_unmarked(), ["wales"])

    def test_the_shipped_lists_read(self):
        self.assertEqual(hand_lists.plural_nouns(), {"people", "cattle"})
        self.assertIn("windows", hand_lists.words("names_in_s.txt"))


class SubjectWords(ListFileTest):
    LIST = ("* A list.\nquantity number after a\nquantity one singular\nrelative who\nfree what\n"
            "demonstrative this\nadding as_well_as\n")

    def test_the_list_is_written_as_tables(self):
        quantities, words = subject_words.read_list(self.write(self.LIST))
        self.assertEqual(quantities, [("number", True, "after"), ("one", False, "singular")])
        self.assertEqual(words["adding"], ["as well as"])
        text = subject_words.source(quantities, words)
        self.assertIn('{"number", true, OfRule::kNounAfter},', text)
        self.assertIn('{"one", false, OfRule::kSingular},', text)
        self.assertIn('constexpr const char* kAddingPhrases[] = {"as well as"};', text)

    def test_a_bad_entry_or_an_empty_kind_is_an_error(self):
        for text, error in (("quantity lot many\n", "bad quantity: quantity lot many"),
                            ("quantity lot after the\n", "bad quantity"),
                            ("pronoun he\n", "bad entry: pronoun he"),
                            ("quantity lot after\n", "no entry of kind relative")):
            with self.assertRaisesRegex(subject_words.ListError, error):
                subject_words.read_list(self.write(text))

    def test_the_committed_table_is_the_one_the_list_gives(self):
        quantities, words = subject_words.read_list(os.path.join(ROOT, "tools", "lexicon", "subject_words.txt"))
        with open(os.path.join(ROOT, "translation", "parser", "subject_words.cpp"), encoding="ascii") as f:
            self.assertEqual(f.read(), subject_words.source(quantities, words))


class Sounds(unittest.TestCase):
    def test_the_dictionary_file_is_read(self):
        fd, path = tempfile.mkstemp(suffix=".js")
        with os.fdopen(fd, "w", encoding="utf-8") as f:
            f.write('export const dictionary = {\n  "hour": "AW1 ER0",\n  "herb": "ER1 B",\n'
                    '  "herb(2)": "HH ER1 B",\n  "hiv": "EY1 CH AY1 V IY1 # abbrev",\n};\n')
        self.addCleanup(os.remove, path)
        p = sounds.Pronunciations(path)
        self.assertTrue(p.vowel_sound("hour"))
        self.assertIsNone(p.vowel_sound("herb"), "spoken both ways")
        self.assertTrue(p.vowel_sound("hiv"))
        with self.assertRaisesRegex(sounds.SoundsError, "no CMU pronouncing dictionary"):
            sounds.Pronunciations(path + ".missing")

    def test_a_word_is_marked_where_its_sound_goes_against_its_first_letter(self):
        p = sounds.Pronunciations.from_table({"hour": "AW1", "university": "Y", "one": "W", "apple": "AE1",
                                              "car": "K", "x": "EH1", "u": "Y"})
        cases = [
            ("hour", None, True), ("university", None, True), ("apple", None, False), ("car", None, False),
            # An inflected form through its base, a combination through its
            # first word, a hyphenated word through its first part.
            ("hours", "hour", True), ("one way street", None, True), ("one-armed", None, True),
            ("x-ray", None, True), ("u-turn", None, True),
            # Without data the spelling rule holds.
            ("honest", None, False),
        ]
        for head, base, marked in cases:
            self.assertEqual(p.against_spelling(head, base), marked, head)


class ObjectlessVerbs(unittest.TestCase):
    """The verbs whose participle after "'s" is a perfect: by the frames of
    their senses, weighted by the tagged corpus's uses of each sense; and
    the verbs of naming, whose participle after "'s" before a name is a
    passive."""

    # Frame 2 "Somebody ----s", 8 "Somebody ----s something", 7 "Somebody
    # ----s Adjective"; a frame's second number is the word it holds for
    # (00: every word of the synset).
    DATA = [
        "00000100 38 v 01 happen 0 000 01 + 02 00 | no object",
        "00000200 38 v 02 walk 0 stroll 0 000 02 + 02 00 + 08 01 | an object for walk only",
        "00000300 38 v 01 walk 0 000 01 + 02 00 | no object",
        "00000400 30 v 01 become 0 000 01 + 07 00 | links",
        "00000500 30 v 01 become 0 000 01 + 08 00 | an object, seldom",
        "00000600 38 v 01 rare 0 000 01 + 02 00 | too seldom in the corpus",
        "00000700 38 v 01 come_by 0 000 01 + 02 00 | a phrase",
    ]
    INDEX = [
        "happen v 1 0 1 0 00000100",
        "walk v 2 0 2 0 00000200 00000300",
        "stroll v 1 0 1 0 00000200",
        "become v 2 0 2 0 00000400 00000500",
        "rare v 1 0 1 0 00000600",
        "come_by v 1 0 1 0 00000700",
    ]
    COUNTS = [
        "happen%2:38:00:: 1 20", "walk%2:38:00:: 1 30", "walk%2:38:01:: 2 10",
        "stroll%2:38:00:: 1 5", "become%2:30:00:: 1 6", "become%2:30:01:: 2 4",
        "rare%2:38:00:: 1 2", "come_by%2:38:00:: 1 9",
    ]

    def test_verbs_seldom_with_an_object_or_mostly_linking(self):
        directory = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, directory)
        for name, lines in (("data.verb", self.DATA), ("index.verb", self.INDEX), ("cntlist.rev", self.COUNTS)):
            with open(os.path.join(directory, name), "w", encoding="ascii") as f:
                f.write("  1 license header line\n" if name == "data.verb" else "")
                f.write("".join(line + "\n" for line in lines))
        # walk takes an object in 30 of its 40 uses, stroll never (the frame
        # with an object is walk's alone); become links in 6 of 10; rare is
        # used too seldom; a phrase is no single word.
        self.assertEqual(objectless_verbs.objectless_verbs(directory), ["become", "happen", "stroll"])

    def test_verbs_of_naming_by_their_first_sense(self):
        data = [
            "01028766 32 v 02 name 0 call 0 002 ~ 01028658 v 0000 ~ 01031127 v 0000 01 + 08 00 | naming",
            "01028658 32 v 01 dub 0 000 01 + 08 00 | a hyponym",
            "01031127 32 v 01 post 0 000 01 + 08 00 | a hyponym, a later sense of post",
            "00971033 32 v 01 call 0 000 01 + 08 00 | calling a quality",
            "00000900 38 v 01 post 0 000 01 + 08 00 | posting a letter",
        ]
        index = ["name v 1 0 1 0 01028766", "call v 2 0 2 0 01028766 00971033", "dub v 1 0 1 0 01028658",
                 "post v 2 0 2 0 00000900 01031127"]
        directory = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, directory)
        for name, lines in (("data.verb", data), ("index.verb", index)):
            with open(os.path.join(directory, name), "w", encoding="ascii") as f:
                f.write("".join(line + "\n" for line in lines))
        self.assertEqual(objectless_verbs.naming_verbs(directory), ["call", "dub", "name"])


if __name__ == "__main__":
    unittest.main()
