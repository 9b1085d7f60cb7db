// Contraction expansion: every row splits its token into the token (with its
// translation cut or replaced) and the inserted auxiliary or "not".
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <vector>

#include "rules/tables/contraction_table.h"
#include "rules/tables/objectless_verbs.h"
#include "tests/rules/word_rule_fixture.h"

namespace qx::test {
namespace {

using qx::rules::ContractionCase;
using qx::rules::ContractionCondition;

constexpr int kContractionCode = 30;

TEST(ContractionTable, HasEveryRowAndEveryReading) {
  std::set<int> rows;
  int two_valued = 0;
  int cases = 0;
  for (const auto& c : qx::rules::ContractionFormCases()) {
    rows.insert(c.row);
    ++cases;
  }
  int last_row = -1;
  for (const ContractionCase& c : qx::rules::ContractionCases()) {
    EXPECT_GE(c.row, last_row) << c.text;  // in row order
    if (c.row == last_row) ++two_valued;
    last_row = c.row;
    rows.insert(c.row);
    ++cases;
    EXPECT_TRUE(c.replacement != nullptr || c.keep > 0) << c.text;
  }
  EXPECT_EQ(static_cast<int>(rows.size()), qx::rules::kContractionRows);
  EXPECT_EQ(*rows.rbegin(), qx::rules::kContractionRows - 1);
  EXPECT_EQ(cases, qx::rules::kContractionCases);
  EXPECT_EQ(two_valued, 15);
}

// The generated lists of verbs, which the "'s" rows search by halves: in
// order, lower case, each once; the verbs without a passive, and the verbs
// of naming, are in them, other verbs are not.
TEST(ObjectlessVerbs, SortedAndHoldingTheVerbsWithoutAPassiveOrOfNaming) {
  const struct {
    std::span<const char* const> verbs;
    std::size_t at_least;
    std::vector<const char*> in;
    std::vector<const char*> out;
  } kLists[] = {
      {qx::rules::ObjectlessVerbs(),
       300,
       {"happen", "arrive", "occur", "come", "go", "become", "die", "exist", "seem"},
       {"do", "use", "recommend", "call", "base", "take", "install", "marry"}},
      {qx::rules::NamingVerbs(),
       10,
       {"call", "name", "title", "dub", "term"},
       {"post", "brand", "take", "go"}},
  };
  for (const auto& list : kLists) {
    ASSERT_GT(list.verbs.size(), list.at_least);
    for (std::size_t i = 1; i < list.verbs.size(); ++i)
      EXPECT_LT(std::string(list.verbs[i - 1]), list.verbs[i]);
    for (const char* v : list.verbs)
      EXPECT_EQ(std::string(v).find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << v;
    const std::set<std::string> all(list.verbs.begin(), list.verbs.end());
    for (const char* v : list.in) EXPECT_EQ(all.count(v), 1u) << v;
    for (const char* v : list.out) EXPECT_EQ(all.count(v), 0u) << v;
  }
}

class ContractionTest : public WordRuleTest {
 protected:
  // The flags under which a case applies.
  static std::string FlagsFor(ContractionCondition c) {
    switch (c) {
      case ContractionCondition::kReadingASet:
      case ContractionCondition::kHas:
        return ",f20";
      case ContractionCondition::kReadingBSet:
        return ",f21";
      default:
        return "";
    }
  }

  // Runs the sentence through the contraction row at every entry, going on
  // where the action says, as the rule driver does.
  void ExpandAll() {
    for (int start = 0; start < parser_.count; ++start) {
      if (RunCode(kContractionCode, start)) start = start_after_;
    }
  }
};

TEST_F(ContractionTest, EveryCaseInsertsItsWordAndCutsTheTranslation) {
  for (const ContractionCase& c : qx::rules::ContractionCases()) {
    SCOPED_TRACE(std::string(c.text) + " row " + std::to_string(c.row));
    std::string token = c.text;
    Sentence(token + "/R,r" + token + FlagsFor(c.condition));
    ASSERT_TRUE(RunCode(kContractionCode, 1));
    const std::string kept = c.replacement != nullptr ? c.replacement : token.substr(0, c.keep);
    Check("Q=*_" + token + "_" + c.new_text + "_* count=4 s=1 1.tag=R 1.r=" + kept +
          " 2.tag=" + std::string(1, c.final_tag) + " 2.S=3");
    EXPECT_STREQ(parser_.words[1]->text, c.text);  // the token keeps its text
  }
}

// A contraction with n't keeps the verb before it, written out.
TEST_F(ContractionTest, NotContractionsKeepTheirVerb) {
  const struct {
    const char* token;
    const char* verb;
  } kVerbs[] = {
      {"can't", "can"},    {"couldn't", "could"}, {"wasn't", "was"}, {"wouldn't", "would"}, {"didn't", "did"},
      {"aren't", "are"},   {"isn't", "is"},       {"arn't", "are"},  {"shan't", "shall"},   {"was't", "was"},
      {"won't", "will"},   {"hadn't", "had"},     {"hasn't", "has"}, {"haven't", "have"},   {"don't", "do"},
      {"doesn't", "does"}, {"weren't", "were"},
  };
  for (const auto& v : kVerbs) {
    SCOPED_TRACE(v.token);
    Sentence(std::string(v.token) + "/U,r" + v.token);
    ASSERT_TRUE(RunCode(kContractionCode, 1));
    EXPECT_STREQ(parser_.words[1]->tran, v.verb);
    EXPECT_STREQ(parser_.words[2]->tran, "not");
  }
}

// The readings: is or has, had or would, and he's/it's/she's needing flag 20
// without flag 21 for has.
TEST_F(ContractionTest, FlagsChooseTheReading) {
  const struct {
    const char* sentence;
    const char* checks;
  } kReadings[] = {
      {"he's/R,rhe's", "Q=*_he's_is_* 2.tag=X"},
      {"he's/R,rhe's,f20", "Q=*_he's_has_* 2.tag=Y"},
      {"he's/R,rhe's,f20,f21", "Q=*_he's_is_* 2.tag=X"},
      {"it's/R,rit's,f21", "Q=*_it's_is_*"},
      {"She's/R,rShe's,f20", "Q=*_She's_has_* 1.r=She"},
      {"I'd/R,rI'd", "Q=*_I'd_had_* 2.tag=Y"},
      {"I'd/R,rI'd,f21", "Q=*_I'd_would_* 2.tag=U"},
      {"what's/Q,rwhat's", "Q=*_what's_is_*"},
      {"what's/Q,rwhat's,f20,f21", "Q=*_what's_has_*"},
      {"A4K/#,rA4K", "Q=*_A4K__* 1.tag=I 1.r=A 2.tag=H"},
      {"x25/#", "Q=*_x25__* 1.tag=I"},
      // A noun's "'s" is the possessive, read as a determiner before the
      // thing possessed ("the author's books"), not as "is".
      {"John's/N,rJohn's", "Q=*_John's_'s_* 1.tag=N 1.r=John 2.tag=M"},
      {"dog's/N,rNdog", "Q=*_dog's_'s_* 1.tag=N 1.r=Ndog 2.tag=M"},
      {"John's/N,f20", "Q=*_John's_* count=3"},
      // A contraction read as a name (after an opening bracket) is expanded
      // by its own row only, not also as a noun's "'s".
      {"Where's/N,rWhere's", "Q=*_Where's_is_* count=4 1.tag=N 1.r=Where 2.tag=X"},
      {"What's/N,rWhat's,f20", "Q=*_What's_has_* count=4 1.r=What 2.tag=Y"},
      {"Who's/N,rWho's", "Q=*_Who's_is_* count=4 1.r=Who"},
      {"Let's/N,rLet's", "Q=*_Let's_us_* count=4 1.r=Let 2.tag=M"},
      {"table/N", "Q=*_table_* count=3"},
      // A token without a translation is written whole, as it was typed:
      // the word after it is there for the rules, but without its text.
      {"didn't/x", "Q=*_didn't__* count=4 2.tag=K"},
      {"he's/R,f20", "Q=*_he's__* count=4 2.tag=Y"},
      {"dog's/N", "Q=*_dog's__* count=4 1.tag=N 2.tag=M"},
  };
  for (const auto& r : kReadings) {
    SCOPED_TRACE(r.sentence);
    Sentence(r.sentence);
    ASSERT_TRUE(RunCode(kContractionCode, 1));
    Check(r.checks);
  }
}

// A noun's "'s" keeps the noun's translation up to the apostrophe and is
// written against it; the "not" of a contraction stands apart.
TEST_F(ContractionTest, ApostropheSIsWrittenAgainstItsNoun) {
  Sentence("dog's/N,rdog's");
  ASSERT_TRUE(RunCode(kContractionCode, 1));
  EXPECT_STREQ(parser_.words[1]->tran, "dog");
  EXPECT_EQ(parser_.words[2]->spacing, '=');
  Sentence("isn't/X,risn't");
  ASSERT_TRUE(RunCode(kContractionCode, 1));
  EXPECT_EQ(parser_.words[2]->spacing, 0);
}

// The reading flags come from the word after. As written, "'s" before a
// participle or a base form is has, before an -ing word or an adjective is;
// English output reads it as has only before a participle read as a
// perfect, as is before one read as passive or adjective. "'d" before a
// bare verb is would, before a participle had.
TEST_F(ContractionTest, ReadingsSetByTheVerbThatFollows) {
  const struct {
    const char* sentence;
    const char* as_written;
    const char* english;
  } kSentences[] = {
      {"he's/R,rhe's taken/V,t1 it/R", "* he's has taken it *", "* he's has taken it *"},
      {"he's/R,rhe's going/Z", "* he's is going *", "* he's is going *"},
      {"he's/R,rhe's nice/A", "* he's is nice *", "* he's is nice *"},
      {"it's/R,rit's become/V,t1", "* it's has become *", "* it's has become *"},
      {"it's/R,rit's broken/V,t1", "* it's has broken *", "* it's is broken *"},
      {"it's/R,rit's been/X raining/Z", "* it's is been raining *", "* it's has been raining *"},
      {"she's/R,rshe's going/Z", "* she's is going *", "* she's is going *"},
      {"I'd/R,rI'd go/Z", "* I'd would go *", "* I'd would go *"},
      {"I'd/R,rI'd gone/V,t1", "* I'd had gone *", "* I'd had gone *"},
  };
  for (const bool english : {false, true}) {
    EnglishOutput(english);
    for (const auto& s : kSentences) {
      SCOPED_TRACE(std::string(s.sentence) + (english ? " (English output)" : ""));
      Sentence(s.sentence);
      RunCode(14, 1);  // sets the reading flags when its row matches
      ASSERT_TRUE(RunCode(kContractionCode, 1));
      EXPECT_EQ(QueueTexts(), english ? s.english : s.as_written);
    }
  }
}

TEST_F(ContractionTest, TwoContractionsInOneSentence) {
  Sentence("I'm/R,rI'm sure/A it's/R,rit's,f20 gone/V");
  ExpandAll();
  Check("Q=*_I'm_am_sure_it's_has_gone_* count=8 2.tag=X 5.tag=Y 1.r=I 4.r=it");
  Sentence("they/R can't/U,rcan't go/V but/C we'll/R,rwe'll try/V");
  ExpandAll();
  Check("Q=*_they_can't_not_go_but_we'll_will_try_* 3.tag=K 7.tag=x 2.r=can 6.r=we");
}

// A translation that does not live in the record (a variant text) is never
// written: the cut or the replacement goes into the record's own buffer.
TEST_F(ContractionTest, TranslationOutsideTheRecordIsLeftAlone) {
  char variant[] = "x";
  Sentence("shan't/x");
  parser_.words[1]->tran = variant;
  ASSERT_TRUE(RunCode(kContractionCode, 1));
  EXPECT_STREQ(variant, "x");
  EXPECT_EQ(parser_.words[1]->tran, parser_.words[1]->tran_buf);
  EXPECT_STREQ(parser_.words[1]->tran, "shall");

  char long_variant[] = "couldn't be longer";
  Sentence("couldn't/U");
  parser_.words[1]->tran = long_variant;
  ASSERT_TRUE(RunCode(kContractionCode, 1));
  EXPECT_STREQ(long_variant, "couldn't be longer");
  EXPECT_STREQ(parser_.words[1]->tran, "could");
}

}  // namespace
}  // namespace qx::test
