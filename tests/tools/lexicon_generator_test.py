#!/usr/bin/env python3
"""The lexicon generator's reading of its hand lists and of the rule tables,
and the senses that the meaning data leaves out.

Needs no WordNet: the generator's modules are imported, the rule tables are
read from the tree or from a changed copy of them, and the senses are read
from a small WordNet database written by the test.
"""

import os
import shutil
import sys
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(ROOT, "tools", "lexicon"))
sys.path.insert(0, os.path.join(ROOT, "tools", "concepts"))
import classes  # noqa: E402
import hand_lists  # noqa: E402
import make_concepts  # noqa: E402
import rule_tables  # noqa: E402
import vulgar  # noqa: E402
from wordnet import WordNet  # noqa: E402

TABLES = os.path.join(ROOT, "rules", "tables")


class HandListReader(unittest.TestCase):
    def write(self, text):
        fd, path = tempfile.mkstemp(suffix=".txt")
        with os.fdopen(fd, "w", encoding="ascii") as f:
            f.write(text)
        self.addCleanup(os.remove, path)
        return path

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


if __name__ == "__main__":
    unittest.main()
