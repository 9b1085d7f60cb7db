// The rule loop of the sentence rules on sentences of tag letters: where the
// scan goes on after each kind of action, the entry count read afresh after
// insertions and deletions, the bounds of the word and clause tables, and
// the roles of an action that deletes the words they point at.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "rules/driver/action_dispatch.h"
#include "rules/driver/sentence_rules.h"
#include "tests/rules/recording_answer_io.h"
#include "tests/translation/parser_fixture.h"

namespace {

using qx::rules::ActionResult;
using qx::rules::DispatchEntry;
using qx::rules::DispatchKind;
using qx::rules::RuleMatch;
using qx::rules::RuleTable;

// What the test's actions do, set per test.
std::vector<std::pair<int, int>> g_calls;  // (start, end) of every action call
ActionResult (*g_body)(RuleMatch&) = nullptr;
std::vector<std::pair<int, int>> g_fired;  // (start, end) of every row that fired

ActionResult Recorded(RuleMatch& m) {
  g_calls.emplace_back(m.start_index, m.end_index);
  return g_body(m);
}

const DispatchEntry& TestDispatch(RuleTable, std::uint8_t code) {
  static const DispatchEntry kGeneric{DispatchKind::kGeneric, "generic replacement", nullptr};
  static const DispatchEntry kAction{DispatchKind::kAction, "test", Recorded};
  return code == 0 ? kGeneric : kAction;
}

void Trace(RuleTable, std::size_t, int start, int end) { g_fired.emplace_back(start, end); }

class RuleLoop : public qxtest::ParserTest {
 protected:
  void SetUp() override {
    ParserTest::SetUp();
    g_calls.clear();
    g_fired.clear();
    g_body = nullptr;
    // The parser and the kernel serve the loop's run context, as the
    // engine's do.
    context_.answers = &io_;
    context_.sentence_trace = Trace;
    parser_.run_context = &context_;
    engine_.run_context = &context_;
    saved_engine_ = g_kernel_engine;
    g_kernel_engine = &engine_;
  }
  void TearDown() override {
    g_kernel_engine = saved_engine_;
    ParserTest::TearDown();
  }

  bool RunTable(const PATTERN_RULE* rows, short bound_from_count = 0, RuleTable table = RuleTable::kWord) {
    return qx::rules::RunRuleTable(parser_, table, rows, bound_from_count, TestDispatch, context_);
  }

  qx::rules::RunContext context_;
  CKernelEngine* saved_engine_ = nullptr;

  // A word record tagged `tag`, linked nowhere.
  static in_word* Loose(unsigned char tag) { return MakeWord(nullptr, tag, "new"); }

  qx::test::RecordingAnswerIo io_;
};

using Spans = std::vector<std::pair<int, int>>;

const PATTERN_RULE kOneA[] = {{"A", nullptr, 1}, {nullptr, nullptr, 0}};
const PATTERN_RULE kTwoAToB[] = {{"AA", "BB", 0}, {nullptr, nullptr, 0}};
const PATTERN_RULE kTwoA[] = {{"AA", "BB", 1}, {nullptr, nullptr, 0}};
const PATTERN_RULE kDelimiter[] = {{"*", nullptr, 1}, {nullptr, nullptr, 0}};

TEST_F(RuleLoop, AGenericReplacementGoesOnRightAfterTheMatchSoMatchesNeverOverlap) {
  Sentence("*AAAAA*");
  EXPECT_TRUE(RunTable(kTwoAToB));
  EXPECT_EQ(g_fired, (Spans{{1, 2}, {3, 4}}));
  EXPECT_EQ(Tags(), "*BBBBA*");
}

TEST_F(RuleLoop, AnActionSaysWhereTheScanGoesOn) {
  const struct {
    const char* name;
    ActionResult (*body)(RuleMatch&);
    Spans calls;
  } kCases[] = {
      // -> s: the next try is at s + 1.
      {"s", [](RuleMatch&) { return ActionResult::kContinue; }, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
      // -> s + 1: every other entry.
      {"s+1",
       [](RuleMatch& m) {
         ++m.start_index;
         return ActionResult::kContinue;
       },
       {{1, 1}, {3, 3}}},
      // -> count: the row's scan ends.
      {"count",
       [](RuleMatch& m) {
         m.start_index = m.parser.count;
         return ActionResult::kContinue;
       },
       {{1, 1}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Sentence("*AAAA*");
    g_calls.clear();
    g_body = c.body;
    EXPECT_TRUE(RunTable(kOneA));
    EXPECT_EQ(g_calls, c.calls);
    EXPECT_EQ(Tags(), "*AAAA*");
  }
}

TEST_F(RuleLoop, AnActionCanHandTheMatchToTheReplacementOrEndThePass) {
  Sentence("*AAAAA*");
  g_body = [](RuleMatch&) { return ActionResult::kGeneric; };
  EXPECT_TRUE(RunTable(kTwoA));
  EXPECT_EQ(g_calls, (Spans{{1, 2}, {3, 4}}));
  EXPECT_EQ(Tags(), "*BBBBA*");

  Sentence("*AAAAA*");
  g_calls.clear();
  g_body = [](RuleMatch&) { return ActionResult::kEndPass; };
  EXPECT_FALSE(RunTable(kTwoA));
  EXPECT_EQ(g_calls, (Spans{{1, 2}}));
  EXPECT_EQ(Tags(), "*AAAAA*");
}

TEST_F(RuleLoop, TheCountIsReadAgainAfterAnInsertion) {
  // The first match inserts two words after itself; the scan reaches them
  // although they lie past the count the row's scan began with.
  Sentence("*A*");
  g_body = [](RuleMatch& m) {
    if (m.parser.count == 3) {
      m.parser.InsertWordPrimary(Loose('A'), 2);
      m.parser.InsertWordPrimary(Loose('A'), 2);
      m.parser.RebuildWords();
    }
    return ActionResult::kContinue;
  };
  EXPECT_TRUE(RunTable(kOneA));
  EXPECT_EQ(g_calls, (Spans{{1, 1}, {2, 2}, {3, 3}}));
  EXPECT_EQ(Tags(), "*AAA*");
}

TEST_F(RuleLoop, TheCountIsReadAgainAfterADeletionAndTheRolesOutliveIt) {
  // The first match deletes itself and the two words after it and rebuilds:
  // its roles still read, the freed words go only after the action, and no
  // try is made past the new end.
  Sentence("*AAAAA*", {"", "one", "two", "three", "four", "five"});
  g_body = [](RuleMatch& m) {
    if (m.parser.count == 7) {
      for (int i = 1; i <= 3; ++i) m.parser.words[i]->tag = ' ';
      m.parser.RebuildWords();
      EXPECT_STREQ(m.first_word->text, "one");
      EXPECT_STREQ(m.last_word->text, "one");
      EXPECT_EQ(m.prev_word->tag, '*');
      m.start_index = 0;
    }
    return ActionResult::kContinue;
  };
  EXPECT_TRUE(RunTable(kOneA));
  EXPECT_EQ(g_calls, (Spans{{1, 1}, {1, 1}, {2, 2}}));
  EXPECT_EQ(Tags(), "*AA*");
  EXPECT_STREQ(W(1)->text, "four");
}

TEST_F(RuleLoop, TheClauseBoundLeavesTheClosingDelimiterOut) {
  Sentence("*AB*");
  g_body = [](RuleMatch&) { return ActionResult::kContinue; };
  // The word and phrase rules try the closing delimiter, the clause rules
  // never.
  EXPECT_TRUE(RunTable(kDelimiter, 0));
  EXPECT_EQ(g_calls, (Spans{{3, 3}}));
  g_calls.clear();
  EXPECT_TRUE(RunTable(kDelimiter, -1, RuleTable::kClause));
  EXPECT_EQ(g_calls, Spans{});
}

TEST_F(RuleLoop, ARowEndRebuildDropsTheWordsItsLastReplacementDeleted) {
  // " " deletes the second word of each match; the rebuild at the end of the
  // row's scan takes them out.
  static const PATTERN_RULE kDelete[] = {{"AB", ". ", 0}, {nullptr, nullptr, 0}};
  Sentence("*ABAB*");
  EXPECT_TRUE(RunTable(kDelete));
  EXPECT_EQ(g_fired, (Spans{{1, 2}, {3, 4}}));
  EXPECT_EQ(Tags(), "*AA*");
}

}  // namespace
