// The correction pass: each action on a small word queue where its row
// matches, the bounded translation writes, and the whole pass with and
// without the question pass.
#include "translation/parser/correction_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/translation/parser_fixture.h"
#include "translation/parser/action_kit.h"
#include "translation/parser/correction_tables.h"
#include "translation/parser/gram_bits.h"
#include "translation/parser/rule_actions.h"

namespace {

using qxtest::ParserTest;
namespace gram = qx::parser::gram;

// Fixture that runs a single correction row on the sentence built by the Sentence helper, then
// reads back tags and translations.
class CorrectionRules : public ParserTest {
 protected:
  // Runs one row of a correction table with that table's actions.
  void RunRow(int table, const PATTERN_RULE& row) {
    // A one-row table closed by the null-pattern row, which the table walk needs to stop.
    const PATTERN_RULE rows[] = {row, {nullptr, nullptr, 0}};
    // Each match goes to CorrectionAction with the table number, because an action code means a
    // different action in each table.
    RunRulePass(parser_, CompiledRuleTable(rows), RuleScan{0, -1}, [this, table](const PassMatch& m) {
      return qx::parser::CorrectionAction(table, parser_, m);
    });
  }
  // A null translation reads as the empty string, so checks can compare it without a null test.
  std::string Tran(int i) { return W(i)->tran != nullptr ? W(i)->tran : ""; }
};

// One row check. A sentence is built from the tags and texts, setup marks words before the row
// runs, then the resulting tags and the check are compared.
struct Case {
  const char* name;
  int table;
  const PATTERN_RULE* row;
  // One tag per word, with '*' as the sentence bound at each end; texts[0] is empty to match the
  // opening bound.
  const char* tags;
  std::vector<std::string> texts;
  // Runs after the sentence is built and before the row, to set the numbers, classes, translations
  // or grammar bits the row tests.
  std::function<void(CorrectionRules&, in_word**)> setup;
  // The tags expected after the row; a backquote is converted the same way as in tags.
  const char* expected_tags;
  std::function<void(in_word**)> check;
  // Run under a lexicon of English into English (English output); the
  // other cases run the rows as written for other target languages.
  bool english = false;
};

TEST_F(CorrectionRules, ActionsOnTheirRows) {
  // Rows are picked by their index in these tables, so reordering a table changes which row each
  // case tests.
  const PATTERN_RULE* t1 = g_correction_rules1;
  const PATTERN_RULE* t2 = g_correction_rules2;
  const PATTERN_RULE* t3 = g_correction_rules3;
  // The setup and check that do nothing, for cases that need only the tag result.
  auto none = [](CorrectionRules&, in_word**) {};
  auto nothing = [](in_word**) {};
  const Case cases[] = {
      // has/have agreement: the translation changes, the tag stays.
      {"has for a singular subject",
       1,
       &t1[58],
       "*NY*",
       {"", "he", "have"},
       none,
       "*NY*",
       [](in_word** w) { EXPECT_STREQ(w[2]->tran, "has"); }},
      {"code 42 capitalises a noun for a person",
       1,
       &t1[40],
       "*N*",
       {"", "woman"},
       [](CorrectionRules&, in_word** w) { qx::parser::Set(w[1], qx::parser::classes::kPerson); },
       "*N*",
       [](in_word** w) { EXPECT_STREQ(w[1]->text, "Woman"); }},
      {"English output: code 42 capitalises only a name",
       1,
       &t1[40],
       "*N*",
       {"", "woman"},
       [](CorrectionRules&, in_word** w) { qx::parser::Set(w[1], qx::parser::classes::kPerson); },
       "*N*",
       [](in_word** w) { EXPECT_STREQ(w[1]->text, "woman"); },
       true},
      {"have for a plural subject",
       1,
       &t1[58],
       "*NY*",
       {"", "they", "has"},
       [](CorrectionRules&, in_word** w) { w[1]->number = 1; },
       "*NY*",
       [](in_word** w) { EXPECT_STREQ(w[2]->tran, "have"); }},
      {"i keeps have",
       1,
       &t1[58],
       "*NY*",
       {"", "i", "have"},
       none,
       "*NY*",
       [](in_word** w) { EXPECT_STREQ(w[2]->tran, ""); }},
      {"English output: has after i becomes have",
       1,
       &t1[58],
       "*RY*",
       {"", "i", "has"},
       [](CorrectionRules&, in_word** w) {
         qx::parser::SetTran(w[1], "Ri");
         qx::parser::SetTran(w[2], "Yhas");
       },
       "*RY*",
       [](in_word** w) { EXPECT_STREQ(w[2]->tran, "have"); },
       true},
      {"are for a plural subject",
       1,
       &t1[60],
       "*NX*",
       {"", "dogs", "is"},
       [](CorrectionRules&, in_word** w) { w[1]->number = 1; },
       "*NX*",
       [](in_word** w) { EXPECT_STREQ(w[2]->tran, "are"); }},
      {"is for a singular subject",
       1,
       &t1[61],
       "*NX*",
       {"", "dog", "are"},
       none,
       "*NX*",
       [](in_word** w) { EXPECT_STREQ(w[2]->tran, "is"); }},
      // Codes 54 and 60: a noun keeps the number its lookup read, whatever
      // the number of the noun before it ("the list of files", "brothers
      // and one"); a form that may be either takes it.
      {"code 54 keeps a singular noun",
       1,
       &t1[51],
       "*NPN*",
       {"", "brothers", "and", "one"},
       [](CorrectionRules&, in_word** w) { w[1]->number = 1; },
       "*NPN*",
       [](in_word** w) { EXPECT_EQ(w[3]->number, 0); }},
      {"code 60 keeps a plural noun",
       1,
       &t1[56],
       "*NPN*",
       {"", "list", "of", "files"},
       [](CorrectionRules&, in_word** w) { w[3]->number = 1; },
       "*NPN*",
       [](in_word** w) { EXPECT_EQ(w[3]->number, 1); }},
      {"code 54 gives a form that may be either the plural",
       1,
       &t1[51],
       "*NPN*",
       {"", "flocks", "of", "sheep"},
       [](CorrectionRules&, in_word** w) {
         // By the case names, number 0 is singular, 1 plural, and 2 a form that may be either.
         // Sheep here is the form that may be either.
         w[1]->number = 1;
         w[3]->number = 2;
       },
       "*NPN*",
       [](in_word** w) { EXPECT_EQ(w[3]->number, 1); }},
      {"code 60 gives a form that may be either the singular",
       1,
       &t1[56],
       "*NPN*",
       {"", "flock", "of", "sheep"},
       [](CorrectionRules&, in_word** w) { w[3]->number = 2; },
       "*NPN*",
       [](in_word** w) { EXPECT_EQ(w[3]->number, 0); }},
      // The rows as written replace or delete a word: "a" before a plural
      // becomes "the", the "to" of "have to" leaves the sentence. English
      // output writes the words typed ("a commons").
      {"a before a plural becomes the",
       1,
       &t1[112],
       "*TN*",
       {"", "a", "dogs"},
       [](CorrectionRules&, in_word** w) { w[2]->number = 1; },
       "*TN*",
       [](in_word** w) { EXPECT_STREQ(w[1]->tran, "the"); }},
      {"English output: a before a plural stays a",
       1,
       &t1[112],
       "*TN*",
       {"", "a", "dogs"},
       [](CorrectionRules&, in_word** w) { w[2]->number = 1; },
       "*TN*",
       [](in_word** w) { EXPECT_STREQ(w[1]->tran, ""); },
       true},
      {"code 9 deletes the second word", 1, &t1[14], "*YB*", {}, none, "*U*", nothing},
      {"English output: code 9 reads have as a modal and keeps to",
       1,
       &t1[14],
       "*YB*",
       {},
       none,
       "*UB*",
       nothing,
       true},
      {"code 13 replaces for a plural",
       1,
       &t1[3],
       "*INZ*",
       {},
       [](CorrectionRules&, in_word** w) { w[3]->number = 1; },
       "*INN*",
       nothing},
      {"code 13 keeps otherwise", 1, &t1[3], "*INZ*", {}, none, "*INZ*", nothing},
      {"code 8 singular makes a verb", 1, &t1[78], "*BZ*", {}, none, "*BV*", nothing},
      {"code 8 plural makes a noun",
       1,
       &t1[78],
       "*BZ*",
       {},
       [](CorrectionRules&, in_word** w) { w[2]->number = 1; },
       "*PN*",
       nothing},
      // Table 2 on heads without groups.
      {"code 1 particle",
       2,
       &t2[26],
       "*NGs*",
       {},
       [](CorrectionRules&, in_word** w) { qx::parser::Set(w[2], gram::kClauseVerb); },
       "*NFs*",
       [](in_word** w) { EXPECT_TRUE(qx::parser::Has(w[2], gram::kPassiveReading)); }},
      {"code 31 last G becomes N", 2, &t2[112], "*BVG*", {}, none, "*BVN*", nothing},
      // Code 44: a noun-or-verb after a noun of another number is a verb and
      // takes the noun's number ("dogs sleep", "dog sleeps"); with the same
      // number it is a noun.
      {"code 44 verb after a plural noun",
       2,
       &t2[91],
       "*NZ*",
       {"", "dogs", "sleep"},
       [](CorrectionRules&, in_word** w) {
         // The noun is made its own key word, and its number is set to plural.
         w[1]->key_word = w[1];
         w[1]->number = 1;
         w[2]->person = 3;
       },
       "*NV*",
       [](in_word** w) { EXPECT_EQ(w[2]->number, 1); }},
      {"code 44 verb after a singular noun",
       2,
       &t2[91],
       "*NZ*",
       {"", "dog", "sleeps"},
       [](CorrectionRules&, in_word** w) {
         w[1]->key_word = w[1];
         w[2]->number = 1;
       },
       "*NV*",
       [](in_word** w) { EXPECT_EQ(w[2]->number, 0); }},
      {"code 44 noun beside a noun of its number",
       2,
       &t2[91],
       "*NZ*",
       {"", "dog", "house"},
       [](CorrectionRules&, in_word** w) { w[1]->key_word = w[1]; },
       "*NN*",
       nothing},
      // Table 3.
      {"code 29 tag from prev_tag",
       3,
       &t3[52],
       "*W*",
       {},
       [](CorrectionRules&, in_word** w) { w[1]->prev_tag = 'N'; },
       "*N*",
       nothing},
      {"code 48 empties the preposition",
       3,
       &t3[78],
       "*`N*",
       {"", "over", "x"},
       [](CorrectionRules&, in_word** w) {
         // The preposition gets a translation and the noun the time class. Code 48 then empties
         // the preposition, unless the output is English.
         qx::parser::SetTran(w[1], "uber");
         qx::parser::Set(w[2], qx::parser::classes::kTime);
       },
       "*`N*",
       [](in_word** w) { EXPECT_STREQ(w[1]->tran, ""); }},
      // English output writes "over" before a time ("over time").
      {"English output: code 48 keeps the preposition",
       3,
       &t3[78],
       "*`N*",
       {"", "over", "x"},
       [](CorrectionRules&, in_word** w) {
         qx::parser::SetTran(w[1], "uber");
         qx::parser::Set(w[2], qx::parser::classes::kTime);
       },
       "*`N*",
       [](in_word** w) { EXPECT_STREQ(w[1]->tran, "uber"); },
       true},
      {"preposition case",
       3,
       &t3[68],
       "*dP*",
       {},
       [](CorrectionRules&, in_word** w) {
         // Both words get the same value in the field at bit 15 of word 9. The case after this one
         // leaves that field zero and the row no longer fires.
         w[1]->egram.w[9] = 0xA3u << 15;
         w[2]->egram.w[9] = 0xA3u << 15;
         qx::parser::Set(w[1], gram::kGovernsGenitive);
         w[1]->egram.w[10] = 5u << 2;
       },
       "*AP*",
       [](in_word** w) {
         // The row changes the first word's tag and subcode, and gives the preposition case bits,
         // a mark and a new translation.
         EXPECT_EQ(w[1]->subcode, 0x90);
         EXPECT_EQ(w[2]->case_bits, 2);
         EXPECT_EQ(w[2]->mark, 'P');
         EXPECT_STREQ(w[2]->tran, "with the help of");
       }},
      {"preposition case needs matching letters",
       3,
       &t3[68],
       "*dP*",
       {},
       [](CorrectionRules&, in_word** w) { qx::parser::Set(w[1], gram::kGovernsGenitive); },
       "*dP*",
       [](in_word** w) { EXPECT_EQ(w[2]->mark, 0); }},
  };
  // Each case builds a new sentence, and EnglishOutput is set again for every case, so an English
  // case cannot carry over to the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnglishOutput(c.english);
    std::string tags = c.tags;
    // A backquote in the tags stands for a word whose text the row tests.
    for (char& ch : tags)
      if (ch == '`') ch = 'A';
    Sentence(tags, c.texts);
    c.setup(*this, parser_.words);
    // The row is run on its own, with its table number, not inside the whole pass.
    RunRow(c.table, *c.row);
    std::string expected = c.expected_tags;
    // The expected tags get the same backquote conversion, so both sides are compared in the same
    // form.
    for (char& ch : expected)
      if (ch == '`') ch = 'A';
    EXPECT_EQ(Tags(), expected);
    // The check runs last and reads the words after the row has changed them.
    c.check(parser_.words);
  }
}

// tran may point at an outside variant string. SetTran and EmptyTran must write into tran_buf and
// repoint tran, never write through the old pointer.
TEST_F(CorrectionRules, TranslationWritesStayInTheWordsOwnBuffer) {
  Sentence("*N*");
  char variant[4] = "abc";
  W(1)->tran = variant;
  const std::string long_text(400, 'x');
  // 400 characters are cut to 254, which is one less than tran_buf, and the variant keeps its
  // "abc".
  qx::parser::SetTran(W(1), long_text.c_str());
  EXPECT_STREQ(variant, "abc");
  EXPECT_EQ(W(1)->tran, W(1)->tran_buf);
  EXPECT_EQ(std::string(W(1)->tran), std::string(254, 'x'));
  W(1)->tran = variant;
  // EmptyTran also repoints tran at the word's buffer instead of putting a NUL into the variant.
  qx::parser::EmptyTran(W(1));
  EXPECT_STREQ(variant, "abc");
  EXPECT_STREQ(W(1)->tran, "");
}

TEST_F(CorrectionRules, NeighboursOutsideTheArrayAreNoWord) {
  // Code 2 of table 1 looks at W[k+1] after the last 'G'; code 4 at F+.
  Sentence("N");
  // A match whose first and last word are both word 0, the sentence's only word.
  const PassMatch m{nullptr, 0, nullptr, 0, 0, W(0), W(0), nullptr};
  bool leaves_current = false;
  const qx::kit::Roles a(parser_, m.start, m.end, m.first_word, m.last_word, m.prev_word, leaves_current);
  EXPECT_EQ(a.W(-1), nullptr);
  EXPECT_EQ(a.W(parser_.count), nullptr);
  // T returns NUL for an index past the end, even three past it.
  EXPECT_EQ(a.T(parser_.count + 3), '\0');
  EXPECT_EQ(qx::kit::Next(W(0)), nullptr);
  // Has on a null word is false, as the kit's tests also require.
  EXPECT_FALSE(qx::parser::Has(nullptr, gram::kSimplePastReading));
}

TEST_F(CorrectionRules, WholePassWithAndWithoutQuestion) {
  // The same sentence under both final characters. The correction pass returns 1 either time, and
  // the question pass returns 0 even for '?'.
  for (short fc : {'.', '?'}) {
    Sentence("*NY*", {"", "he", "have"});
    parser_.final_char = fc;
    EXPECT_EQ(parser_.ApplyCorrectionRules(), 1);
    EXPECT_EQ(parser_.ApplyQuestionRules(), 0);
  }
}

TEST_F(CorrectionRules, ParseRunsTheLatePassesOnlyWhenOn) {
  // late_passes in the run context decides whether Parse runs the late passes. When off, "have"
  // keeps an empty translation; when on, it gets "has".
  for (bool on : {false, true}) {
    qx::parser::ParseContext context;
    context.late_passes = on;
    parser_.run_context = &context;
    Sentence("*NY*", {"", "he", "have"});
    parser_.Parse('.', 0);
    // The context is a local of this loop pass, so run_context is cleared before the context goes
    // out of scope.
    parser_.run_context = nullptr;
    EXPECT_EQ(Tran(2), on ? "has" : "");
  }
}

}  // namespace
