// The correction, question and final rule tables: complete (row counts and
// how codes and replacements are spread), ended by a NULL row, and exact on
// the rows whose bytes are easy to get wrong.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "tests/support/rule_table_checks.h"
#include "translation/parser/correction_tables.h"
#include "translation/parser/final_tables.h"

namespace {

using qx::parser::kCorrectionPrepositionCases;
using qx::parser::kFinalPrepositionCases;
using qx::parser::PrepositionCase;
using qx::parser::PrepositionTranslation;
using qx::test::ExpectedRow;
using qx::test::ExpectRows;
using qx::test::ExpectRuleTables;
using qx::test::RuleTableCase;

// The first of the five numbers in each case is the table's row count without its NULL end; the
// last rows checked in kRows sit at index 142, 181 and 120, in tables of 143, 182 and 121 rows.
TEST(RuleTables, EveryTableHasItsRowsAndSums) {
  // The question table expects 0 in every count, so it is expected to have no rows before its NULL
  // end.
  const RuleTableCase tables[] = {
      {"correction 1", g_correction_rules1, {143, 75, 68, 52, 59, ""}},
      {"correction 2", g_correction_rules2, {182, 84, 98, 62, 82, ""}},
      {"correction 3", g_correction_rules3, {110, 54, 56, 46, 48, ""}},
      {"final 1", g_final_rules1, {35, 2, 33, 33, 31, ""}},
      {"final 2", g_final_rules2, {121, 16, 105, 76, 100, ""}},
      {"question", g_question_rules, {0, 0, 0, 0, 0, ""}},
  };
  // 591 is the sum of the row counts above: 143 + 182 + 110 + 35 + 121 + 0.
  ExpectRuleTables(tables, 591);
}

// The rows that English output runs with a replacement of its own, which
// keeps the words their blanks delete.
TEST(RuleTables, EnglishReplacementsOnlyKeepWords) {
  // Each call returns how many rows of that table the check counted; across the five tables 6 + 4
  // + 7 + 2 + 4 = 23 rows are expected, and the question table is not checked.
  EXPECT_EQ(qx::test::CheckEnglishReplacements(std::span(g_correction_rules1)), 6);
  EXPECT_EQ(qx::test::CheckEnglishReplacements(std::span(g_correction_rules2)), 4);
  EXPECT_EQ(qx::test::CheckEnglishReplacements(std::span(g_correction_rules3)), 7);
  EXPECT_EQ(qx::test::CheckEnglishReplacements(std::span(g_final_rules1)), 2);
  EXPECT_EQ(qx::test::CheckEnglishReplacements(std::span(g_final_rules2)), 4);
}

// Expected bytes are written with hex escapes split before a following hex
// digit, independently of how the tables spell them.
const ExpectedRow kRows[] = {
    {"quotes in both strings", g_correction_rules1, 0, "\"NV\"", "\"NN", 0},
    {"replacement of a deleted word after a dot", g_correction_rules1, 4, "[XPp]`those`P", ". ", 0, ".@"},
    {"two deleted words", g_correction_rules1, 63, "xY<K>U", "  ", 37, "@@"},
    {"one deleted word", g_correction_rules1, 64, "[xY]<K>U", " ", 37, "@"},
    {"0x8E before a hex digit", g_correction_rules1, 76,
     "[^:TOPp]<DdfA\x8E"
     "E>G",
     nullptr, 2},
    {"0x8E before a hex digit again", g_correction_rules1, 110,
     "[^TOp]<DdfA\x8E"
     "E>G",
     nullptr, 2},
    {"high byte in a set", g_correction_rules1, 141, "[\xA4_]", " ", 0},
    {"last row", g_correction_rules1, 142, "P[\x87VXYU*]", "\x8F", 0},
    {"first row of table 2", g_correction_rules2, 0, "\x88", "V", 16},
    {"quote in a gap", g_correction_rules2, 78, "E<SRMN\"K>B<D\">[VXYZ]", "V$b", 8},
    {"0xA3 before a hex digit", g_correction_rules2, 171,
     "P<N#?AW,>[\xA3"
     "C]",
     nullptr, 60},
    {"last row of table 2", g_correction_rules2, 181, "Y[MSN?#]<B>V", nullptr, 66},
    {"preposition row", g_correction_rules3, 68, "[Ad]<Dw>P", nullptr, 24},
    {"preposition row 2", g_correction_rules3, 69, "N<w>P", nullptr, 24},
    {"blank deleting a word", g_correction_rules2, 3, "\xA2<KDdf>X", " ", 23},
    {"gap inside a replacement", g_final_rules1, 7, "~MX<KD>B[VXY]", "@ $U", 0, "@@$U"},
    {"high byte after a set", g_final_rules1, 33, "Q[RS\x89]V<$>\x8F", "q", 0},
    {"deleted word at the end", g_final_rules2, 2, "UYV", "@ ", 0, "@@"},
    {"blank at the start", g_final_rules2, 10, "Y,<VN>,E", " ,$,V", 3, "@,$,V"},
    {"0xA3 before a hex digit in final table 2", g_final_rules2, 42,
     "\xA3"
     "E",
     nullptr, 21},
    {"negation row", g_final_rules2, 59, "J~<|JQ>[VUXYxy]", nullptr, 87},
    {"set with a letter twice", g_final_rules2, 86, "[Qq][RN\x89N]V<$>\x8F", nullptr, 95},
    {"quote and apostrophe in a gap", g_final_rules2, 94, "V<dDAK,\"'>[*Bp|-j;XgG]", nullptr, 50},
    {"last row of final table 2", g_final_rules2, 120, "\x8B", "O", 0},
};

// ExpectRows finds each row by table and index and compares its bytes. The split literals in kRows
// end an escape early, so "\x8E" "E" stays two bytes instead of the E being taken into the hex
// escape.
TEST(RuleTables, TrickyRowsAreExact) { ExpectRows(kRows); }

// Every translation of a case table as "v:text", branch by branch.
std::string Translations(std::span<const PrepositionCase> table) {
  // Every row becomes one line "word.bit/subcode/case_bits:" followed by one " v=text" pair for
  // each variant that has a translation, so a missing translation leaves a gap in the numbering
  // rather than an empty pair.
  std::string out;
  for (const PrepositionCase& row : table) {
    out += std::to_string(row.word) + "." + std::to_string(row.bit) + "/" + std::to_string(row.subcode) +
           "/" + std::to_string(row.case_bits) + ":";
    // Variants 0 to 31 are all probed, and a null result adds nothing; no expected line lists
    // variant 0.
    for (unsigned v = 0; v < 32; ++v) {
      if (const char* t = PrepositionTranslation(row, v)) out += " " + std::to_string(v) + "=" + t;
    }
    out += "\n";
  }
  return out;
}

TEST(PrepositionCases, CorrectionTableIsExact) {
  // In the row "10.1/143/32" variant 2 has no translation, so the line goes from "1=over" straight
  // to "3=in".
  EXPECT_EQ(Translations(kCorrectionPrepositionCases),
            "9.29/144/2: 1=for 2=from 3=from 4=at 5=with the help of\n"
            "9.30/132/4: 1=to 2=along\n"
            "9.31/130/8: 1=on 2=in 3=hinten\n"
            "10.0/146/16: 1=with 2=before\n"
            "10.1/143/32: 1=over 3=in 4=aut\n");
}

TEST(PrepositionCases, FinalTableIsExact) {
  // This table differs from the correction table only in the 9.29, 9.31 and 10.1 rows; the two
  // spaces after "if available" are part of variant 6's text.
  EXPECT_EQ(Translations(kFinalPrepositionCases),
            "9.29/144/2: 1=for 2=from 3=from 4=on 5=with the help of 6=if available  7=with\n"
            "9.30/132/4: 1=to 2=along\n"
            "9.31/130/8: 1=on 2=in 3=beyond\n"
            "10.0/146/16: 1=with 2=before\n"
            "10.1/143/32: 1=over 3=in 4=from\n");
}

}  // namespace
