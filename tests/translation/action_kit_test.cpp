// The action toolkit: a missing word is no word for every test and write,
// the bounded translation writes, and the registry of the late-pass actions.
#include "translation/parser/action_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/translation/parser_fixture.h"
#include "translation/parser/correction_tables.h"
#include "translation/parser/late_action.h"

namespace {

using namespace qx::kit;
using qxtest::ParserTest;

// A null word stands for a missing neighbour. Each test on it returns false, each reader returns
// zero or null, and each write does nothing.
TEST(ActionKit, NoWordFailsEveryTestAndTakesNoWrite) {
  in_word* none = nullptr;
  EXPECT_FALSE(TagIs(none, 0));
  EXPECT_FALSE(TagIn(none, "NV"));
  EXPECT_FALSE(TextIs(none, ""));
  EXPECT_FALSE(TranHas(none, 'N'));
  EXPECT_FALSE(TranLacks(none, 'N'));  // a negated test is false too
  EXPECT_FALSE(Has(none, classes::kPerson));
  EXPECT_FALSE(Lacks(none, classes::kPerson));
  EXPECT_FALSE(HasTarget(none, gram::kNoPluralForm));
  EXPECT_FALSE(HasFlag(none, flags::kFirstWord));
  EXPECT_EQ(Letter(none), 0u);
  EXPECT_EQ(Next(none), nullptr);
  EXPECT_EQ(Key(none), nullptr);
  // Writes are dropped without a fault.
  SetTran(none, "x");
  EmptyTran(none);
  CutTran(none, 1);
  PrependPrefixTran(none, "x");
  Set(none, gram::kPassiveReading);
  Clear(none, gram::kPassiveReading);
  SetFlag(none, flags::kFirstWord);
  SetTag(none, 'N');
  SetFieldOf(none, gram::kGovernedCase, 8);
}

TEST(ActionKit, TagAndTextTests) {
  in_word w{};
  std::strcpy(w.text, "Spring");
  w.len = 6;
  // TextIs ignores case but needs the whole length to match, so "springs" fails.
  EXPECT_TRUE(TextIs(&w, "spring"));
  EXPECT_TRUE(TextIs(&w, "SPRING"));
  EXPECT_FALSE(TextIs(&w, "springs"));
  // TextIn is true when any one of the listed texts matches.
  EXPECT_TRUE(TextIn(&w, {"summer", "spring"}));
  // The tag is still zero from w{}, and zero belongs to no tag set.
  EXPECT_FALSE(TagIn(&w, "NV"));  // no tag yet: none of the set
  w.tag = 0x89;
  // 0x89 appears as octal \211 in the set string, so a tag set may hold bytes above 127.
  EXPECT_TRUE(TagIn(&w, "N\211"));
  EXPECT_FALSE(TagIn(&w, "NV"));
}

TEST(ActionKit, TranslationWritesStayInTheirFields) {
  in_word w{};
  const std::string longer(400, 'x');
  // The 400-character text is cut to the size of tran_buf less its terminator, and tran is pointed
  // back at the word's own buffer.
  SetTran(&w, longer.c_str());
  EXPECT_EQ(TranText(&w).size(), sizeof w.tran_buf - 1);
  EXPECT_EQ(w.tran, w.tran_buf);
  // A text taken from the word's own buffer.
  SetTran(&w, "the house");
  // The source lies inside the destination buffer, four bytes in, so the copy has to handle
  // overlap; the result is the tail "house".
  SetTran(&w, w.tran_buf + 4);
  EXPECT_EQ(TranText(&w), "house");
  EXPECT_TRUE(TranHas(&w, 'h'));
  // Asking for the NUL character does not match the string's terminator.
  EXPECT_FALSE(TranHas(&w, '\0'));
  // CutTran keeps only the first n characters: 3 turns "house" into "hou".
  CutTran(&w, 3);
  EXPECT_EQ(TranText(&w), "hou");
  EmptyTran(&w);
  EXPECT_EQ(TranText(&w), "");

  // Each call puts its text in front of the current prefix, so "to " and then "going " read "going
  // to ".
  PrependPrefixTran(&w, "to ");
  PrependPrefixTran(&w, "going ");
  EXPECT_STREQ(w.prefix_tran, "going to ");
  // An over-long prefix is cut to fit prefix_tran and its terminator.
  PrependPrefixTran(&w, longer.c_str());
  EXPECT_EQ(std::strlen(w.prefix_tran), sizeof w.prefix_tran - 1);
}

TEST(ActionKit, GrammarFieldsAndBitsByName) {
  in_word w{};
  // Both fields share egram word 7. GovernedCase lies in the low bits and SecondGovernedCase from
  // bit 24, so 16 and 8 combine to 16 | 8 << 24.
  SetFieldOf(&w, gram::kGovernedCase, 16);
  SetFieldOf(&w, gram::kSecondGovernedCase, 8);
  EXPECT_EQ(w.egram.w[7], 16u | (8u << 24));
  EXPECT_EQ(FieldOf(&w, gram::kGovernedCase), 16u);
  // Writing a field clears only that field's old bits: 16 becomes 2, and the 8 at bit 24 stays.
  SetFieldOf(&w, gram::kGovernedCase, 2);  // replaces, keeping the rest
  EXPECT_EQ(w.egram.w[7], 2u | (8u << 24));
  // Letter reads the field that starts at bit 15 of word 9, so 0xA5 placed there reads back
  // unchanged.
  w.egram.w[9] = 0xA5u << 15;
  EXPECT_EQ(Letter(&w), 0xA5u);
  Set(&w, gram::kThatClauseVerb);
  EXPECT_TRUE(Has(&w, gram::kThatClauseVerb));
  EXPECT_FALSE(Has(&w, gram::kClauseVerb));
  // Word 8 returns to zero, so Set and Clear touched no bit but this one.
  Clear(&w, gram::kThatClauseVerb);
  EXPECT_EQ(w.egram.w[8], 0u);
}

class RolesTest : public ParserTest {};

TEST_F(RolesTest, RolesReadTheMatchAndItsNeighbours) {
  Sentence("*ANVN*", {"", "big", "dogs", "eat", "bones"});
  bool leaves = false;
  // The match runs from index 1 to 3 (big dogs eat). leaves is an out flag, passed by reference,
  // that the Roles object writes.
  Roles r(parser_, 1, 3, parser_.words[1], parser_.words[3], parser_.words[2], leaves);
  // F1 and F2 are the words one and two after the match's first word F; L1 is the word after the
  // last.
  EXPECT_TRUE(TextIs(r.F1, "dogs"));
  EXPECT_TRUE(TextIs(r.F2, "eat"));
  EXPECT_TRUE(TextIs(r.L1, "bones"));
  // W gives null for any index below 0 or at count and beyond.
  EXPECT_EQ(r.W(-1), nullptr);
  EXPECT_EQ(r.W(parser_.count), nullptr);
  EXPECT_EQ(r.First(1, 'V'), 3);
  EXPECT_EQ(r.First(1, 'Q'), 3);  // none before e
  // Tag writes both the parser's tags array and the word's own tag, keeping the two in step.
  r.Tag(r.F, 'D');
  EXPECT_EQ(parser_.tags[1], 'D');
  EXPECT_EQ(r.F->tag, 'D');
  r.RebuildLast();
  EXPECT_TRUE(leaves);
}

TEST(LateActions, EveryCodeRegisteredOnceAndUsedByItsTable) {
  // LateActionFaults must report nothing, so no late-action code is registered twice.
  EXPECT_TRUE(qx::parser::LateActionFaults().empty());
  const PATTERN_RULE* tables[] = {g_correction_rules1, g_correction_rules2, g_correction_rules3};
  for (auto group : qx::parser::LateActionGroups()) {
    for (const qx::parser::LateActionRow& row : group()) {
      ASSERT_NE(row.action, nullptr) << row.name;
      const int t = static_cast<int>(row.table);
      // Only table numbers 0 to 2 have a correction table in this array; rows for other tables are
      // skipped.
      if (t > 2) continue;
      bool used = false;
      // Each table ends with a row whose pattern is null. A code counts as used once any row of
      // its own table names it.
      for (const PATTERN_RULE* r = tables[t]; r->pattern != nullptr; ++r) used = used || r->action == row.code;
      EXPECT_TRUE(used) << row.name << ": code " << int{row.code} << " has no row in its table";
    }
  }
}

}  // namespace
