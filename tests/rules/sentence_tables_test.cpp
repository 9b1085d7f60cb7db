// The word, phrase and clause rule tables: complete (row counts, how codes
// and replacements are spread, the codes shared by several rows), ended by a
// NULL row, and exact on the rows whose bytes are easy to get wrong.
#include "rules/tables/sentence_tables.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "tests/support/rule_table_checks.h"

namespace {

using qx::test::ExpectedRow;
using qx::test::ExpectRows;
using qx::test::ExpectRuleTables;
using qx::test::RuleTableCase;

// Transcription guard: the rows, codes and sums of the three tables.
TEST(SentenceTables, EveryTableHasItsRowsAndSums) {
  const RuleTableCase tables[] = {
      {"word",
       g_word_rules,
       {671, 437, 234, 197, 221,
        "27: 7, 33: 2, 40: 2, 54: 2, 60: 2, 61: 3, 62: 3, 65: 2, 99: 7, 105: 2, 183: 2, 221: 10, 224: 2, "
        "235: 2, 238: 3, 255: 2"}},
      {"phrase",
       g_phrase_rules,
       {358, 136, 222, 198, 200,
        "18: 5, 20: 2, 22: 2, 35: 3, 40: 2, 43: 5, 48: 2, 52: 2, 87: 3, 91: 4, 227: 5"}},
      {"clause",
       g_clause_rules,
       {103, 47, 56, 40, 53, "2: 2, 8: 2, 9: 4, 13: 2, 16: 3, 31: 2, 34: 2, 51: 3, 56: 3, 73: 3"}},
  };
  ExpectRuleTables(tables, 1132);
}

// The rows that English output runs with a replacement of its own, which
// keeps the words their blanks delete.
TEST(SentenceTables, EnglishReplacementsOnlyKeepWords) {
  EXPECT_EQ(qx::test::CheckEnglishReplacements(std::span(g_word_rules)), 17);
  EXPECT_EQ(qx::test::CheckEnglishReplacements(std::span(g_phrase_rules)), 19);
  EXPECT_EQ(qx::test::CheckEnglishReplacements(std::span(g_clause_rules)), 0);
}

// Expected bytes are written with hex escapes split before a following hex
// digit, independently of how the tables spell them.
const ExpectedRow kRows[] = {
    {"first word row", g_word_rules, 0, "`o`~[-*]", ";", 0},
    {"text closed by an apostrophe", g_word_rules, 81, "[EVue]`back'[Gg]P", "@D", 0},
    {"text closed by an apostrophe again", g_word_rules, 82, "[SOMN]`close'P", "@D", 0},
    {"0xEA before a hex digit", g_word_rules, 292,
     "V`to`[TA\x8E\xEA"
     "d]",
     "@P", 0},
    {"0xEA before a hex digit again", g_word_rules, 302,
     "`one``shot`[TPA\x8E\xEA"
     "dN]",
     "@E", 0},
    // English output keeps the words that the blanks of the row delete.
    {"blanks at both ends and inside", g_word_rules, 315, "x<C,KkdD'\">`be`G", " $ V", 115, "@$@V"},
    {"blank at the start", g_word_rules, 311, "\xA2<KdDN'\">[ZV]", " $V", 120},
    {"blank inside", g_word_rules, 342, "\xA8`many`<A\x8E\xEANZ>\xA8", "i $j", 0},
    {"0xEA before E", g_word_rules, 341,
     "\xA8[A\x8E\xEA"
     "EZN]\xA8",
     "aA", 0},
    {"0x8E before A", g_word_rules, 351,
     "T[ad\x8E"
     "A]<$>,T[adA\x8E]",
     nullptr, 10},
    {"quotes in the replacement", g_word_rules, 441, "'<$>'", "\"$\"", 0},
    {"0x8E before a", g_word_rules, 485,
     "T<&A\x8E"
     "aD>,<D>A",
     "@$&", 0},
    {"quotes around a text", g_word_rules, 529, "\"`no`\"", "@K", 0},
    {"what-is", g_word_rules, 667,
     "`what`<XZVEhAOoMTP>[-#&GgKkDdMONnwZzVvAaEFhu\x81"
     "eCcxYUIH\xE8\xE9\xE7\xDC\xE0\xFC\x84\xA3\xA2']",
     nullptr, 255},
    {"what's-is", g_word_rules, 668,
     "`what's`<OoTAP>[-#&GgKkDdMNnwZzVvAaEFhu\x81"
     "eCcxYUIH\xE8\xE9\xE7\xDC\xE0\xFC\x84\xA3\xA2']",
     nullptr, 255},
    {"last word row", g_word_rules, 670, "NCR[\x92T]", "@&", 0},
    {"first phrase row", g_phrase_rules, 0, "V<,>\x92", "@$T", 0},
    {"quote and 0xA7 in a set", g_phrase_rules, 41,
     "[()*:;,C_\xA7"
     "B\x89\"]<,kKdDG>[?Z]<Dgkpw>[TOSMi]",
     ".$V", 0},
    {"0x8E before d", g_phrase_rules, 90,
     "[PTf]<A\x8E"
     "dD?#>E",
     ".$A", 0},
    {"0x83 before B", g_phrase_rules, 101,
     "\x83"
     "B",
     "@b", 0},
    {"0xA2 before D", g_phrase_rules, 168,
     "\xA2"
     "D*",
     " ", 0},
    {"0x87 before d", g_phrase_rules, 219,
     "\x87"
     "d[*J]",
     "@D", 0},
    {"0x87 before d again", g_phrase_rules, 220,
     "\x87"
     "d",
     "@A", 0},
    {"caret in a set", g_phrase_rules, 272, "[^,;*CxU][QLJCSsDdVEANwRMOTKx][;,*DdGEVuehTSNRAZMOPKZ]", nullptr,
     154},
    {"ex-wife", g_phrase_rules, 334, "[NR]<XTA>`ex-wife`<PTA>N", nullptr, 227},
    {"last phrase row", g_phrase_rules, 357, ",EPN[;*]", "@e", 0},
    {"first clause row", g_clause_rules, 0, "V,NV[*;:]", "@;", 0},
    {"last clause row", g_clause_rules, 102, "CR", ";", 0},
};

TEST(SentenceTables, TrickyRowsAreExact) { ExpectRows(kRows); }

// The word of row 75 is not known: the row keeps its place and its
// replacement, with a pattern that is an unclosed text and so never matches.
TEST(SentenceTables, PlaceholderWordRowNeverMatches) {
  const PATTERN_RULE& row = g_word_rules[qx::rules::kPlaceholderWordRow];
  EXPECT_EQ(qx::rules::kPlaceholderWordRow, 75);
  const ExpectedRow rows[] = {
      {"before", g_word_rules, 74, "`let``us`", "@M", 0},
      {"placeholder", g_word_rules, 75, "`", "N", 0},
      {"after", g_word_rules, 76, "`covid`-H", "N", 0},
  };
  ExpectRows(rows);
  const char* pattern = row.pattern;
  EXPECT_EQ(pattern, qx::rules::kNeverMatchingPattern);
}

}  // namespace
