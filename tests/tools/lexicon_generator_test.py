#!/usr/bin/env python3
"""The lexicon generator's reading of its hand lists and of the rule tables.

Needs no WordNet: the generator's modules are imported, and the rule tables
are read from the tree or from a changed copy of them.
"""

import os
import shutil
import sys
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(ROOT, "tools", "lexicon"))
import classes  # noqa: E402
import hand_lists  # noqa: E402
import rule_tables  # noqa: E402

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
        for name in ("noun_tail_words.txt", "man_regular.txt", "taxon_ranks.txt", "condition_particles.txt"):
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


if __name__ == "__main__":
    unittest.main()
