// The final pass: actions on small word queues where their rows match, the
// "no " put in front of a prefix translation, the label agreement and the
// 'g' tags that end as 'G'.
#include "translation/parser/final_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/translation/parser_fixture.h"
#include "translation/parser/action_kit.h"
#include "translation/parser/final_tables.h"
#include "translation/parser/gram_bits.h"
#include "translation/parser/rule_actions.h"

namespace {

using qxtest::ParserTest;

class FinalRules : public ParserTest {
 protected:
  // Runs one row of a final table with that table's actions and scan.
  void RunRow(int table, const PATTERN_RULE& row) {
    const PATTERN_RULE rows[] = {row, {nullptr, nullptr, 0}};
    RuleScan scan{0, -1};
    scan.in_place = table == 2;
    RunRulePass(parser_, CompiledRuleTable(rows), scan, [this, table](const PassMatch& m) {
      ++fired_;
      return qx::parser::FinalAction(table, parser_, m);
    });
  }
  int fired_ = 0;
};

struct Case {
  const char* name;
  int table;
  const PATTERN_RULE* row;
  const char* tags;
  std::function<void(in_word**)> setup;
  const char* expected_tags;
  std::function<void(in_word**)> check;
  int fired;
};

TEST_F(FinalRules, ActionsOnTheirRows) {
  const PATTERN_RULE* t1 = g_final_rules1;
  const PATTERN_RULE* t2 = g_final_rules2;
  auto none = [](in_word**) {};
  const Case cases[] = {
      {"code 10 repeated tag becomes C", 1, &t1[10], "*&O*", [](in_word** w) { w[1]->prev_tag = '&'; },
       "*CO*", none, 1},
      {"code 15 sets tf", 1, &t1[13], "*AbV*", none, "*AbV*", [](in_word** w) { EXPECT_EQ(w[3]->tf, 1); }, 1},
      {"code 17 particle", 2, &t2[1], "*Nx*",
       [](in_word** w) { qx::parser::Set(w[2], qx::parser::gram::kParticipleReading); }, "*NU*", none, 1},
      {"code 78 from and to", 2, &t2[55], "*PP*",
       [](in_word** w) {
         w[1]->egram.w[9] = 0xA4u << 15;
         w[2]->egram.w[9] = 0xA0u << 15;
       },
       "*PP*",
       [](in_word** w) {
         EXPECT_STREQ(w[1]->tran, "from");
         EXPECT_STREQ(w[2]->tran, "to");
         EXPECT_EQ(w[1]->mark, 'P');
         EXPECT_EQ(w[2]->case_bits, 2);
       },
       1},
      {"code 90 sub-code and d to D", 2, &t2[118], "*Gd*",
       [](in_word** w) {
         w[1]->sem |= 1u << 11;
         w[2]->sem |= 1u << 11;
       },
       "*GD*", [](in_word** w) { EXPECT_EQ(w[2]->subcode, 0xA4); }, 1},
      {"code 64 adjective goes on at 4", 2, &t2[107], "*eEeEe*",
       [](in_word** w) {
         w[1]->sem |= (1u << 23) | (1u << 29);
         w[2]->sem |= (1u << 23) | (1u << 29);
       },
       // Entries 2 and 3 are passed over; entry 4 is tried and goes on
       // after itself (at 6, past the bound).
       "*AEeEe*", [](in_word** w) { EXPECT_EQ(w[4]->voice, 1); }, 2},
      // A stopping action fires at most once in a row's scan.
      {"code 22 stops", 2, &t2[56], "*VNVN*", none, "*VNVN*", none, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sentence(c.tags);
    fired_ = 0;
    c.setup(parser_.words);
    RunRow(c.table, *c.row);
    EXPECT_EQ(Tags(), c.expected_tags);
    EXPECT_EQ(fired_, c.fired);
    c.check(parser_.words);
  }
}

// The verb before a negative word ("is neither ... nor") takes "no " in
// front of its prefix translation, cut at the field. English output writes
// only the negation typed, so nothing goes in front of the verb.
TEST_F(FinalRules, NoInFrontOfThePrefixTranslationIsCut) {
  for (const bool english : {false, true}) {
    SCOPED_TRACE(english ? "English output" : "the row as written");
    EnglishOutput(english);
    Sentence("*Vk*");
    const std::string prefix(58, 'p');
    std::strcpy(W(1)->prefix_tran, prefix.c_str());
    W(1)->tense = 1;
    W(1)->tf = 1;
    RunRow(2, g_final_rules2[102]);
    EXPECT_EQ(std::string(W(1)->prefix_tran), english ? prefix : "no " + std::string(56, 'p'));
    EXPECT_EQ(W(1)->tf, 0);
  }
}

TEST_F(FinalRules, LabelsAgreeWithTheNearestWordBelowFirst) {
  struct LabelCase {
    std::vector<std::string> labels;  // per word from entry 1
    int word;
    char digit;
  };
  const LabelCase cases[] = {
      {{"a2", "A1"}, 2, '2'},       {{"A1", "a2"}, 1, '2'},
      {{"a3", "A1", "a4"}, 2, '3'}, {{"a3", "N1", "A1", "a4"}, 3, '3'},
      {{"b3", "A1", "b4"}, 2, '1'},
  };
  for (const LabelCase& c : cases) {
    Sentence("*" + std::string(c.labels.size(), 'N') + "*");
    for (std::size_t i = 0; i < c.labels.size(); ++i) std::memcpy(W(i + 1)->label, c.labels[i].data(), 2);
    qx::parser::AgreeLabels(parser_);
    EXPECT_EQ(W(c.word)->label[1], c.digit);
    EXPECT_EQ((W(c.word)->sem2 & 2u) != 0, c.digit != '1');
  }
}

TEST_F(FinalRules, WholePassEndsWithoutSmallG) {
  Sentence("*NgN*");
  parser_.final_char = '.';
  parser_.ApplyFinalRules();
  EXPECT_EQ(Tags().find('g'), std::string::npos);
}

}  // namespace

// The array counts as current for an action only when the last action of
// the run left it so and went on with the scan, and no row without an action
// code (whose generic replacement writes) lies between the two rows.
TEST(CurrentWords, CurrentOnlyWithoutAGenericRowBetween) {
  const PATTERN_RULE rows[] = {{"N", nullptr, 8},  {"N", nullptr, 8}, {"N", nullptr, 0},
                               {"N", nullptr, 18}, {"N", nullptr, 8}, {nullptr, nullptr, 0}};
  const CompiledRuleTable table(rows);
  auto match = [&](std::size_t row) {
    return PassMatch{&table, row, &table.row(row), 1, 1, nullptr, nullptr, nullptr};
  };
  const RuleNext resume = RuleNext::Resume(1);
  const struct {
    std::size_t last_row;
    bool left_current;
    RuleNext next;
    std::size_t row;
    bool current;
  } kCases[] = {
      {0, true, resume, 0, true},    // the same row again
      {0, true, resume, 1, true},    // the next row
      {1, true, resume, 3, false},   // a row without an action code between
      {3, true, resume, 4, true},    // after that row
      {1, false, resume, 1, false},  // the last action did not leave it current
      {1, true, RuleNext::Generic(), 1, false},
      {4, true, resume, 3, false},  // never backwards
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.last_row) + " -> " + std::to_string(c.row));
    qx::parser::CurrentWords current;
    EXPECT_FALSE(current.At(match(c.row)));
    current.After(match(c.last_row), c.left_current, c.next);
    EXPECT_EQ(current.At(match(c.row)), c.current);
  }
}
