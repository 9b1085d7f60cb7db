// What the combination search learns of runs of combination articles, asked
// directly: which runs can go on with a sentence's next words, and how the
// store starts afresh when it is full or is cleared (the finder is closed).
#include "translation/finder/combination_runs.h"

#include <cstring>
#include <string>

#include "kernel/compare.h"
#include "kernel/dic_search.h"
#include "tests/translation/finder_fixture.h"

namespace qxtest {
namespace {

using qx::finder::CombinationRuns;
using Reading = CombinationRuns::Reading;

class CombinationRunsTest : public FinderTest {
 protected:
  // A dictionary in which "ice" opens many combinations, "cat" opens one
  // and "dish" none.
  void SetUp() override {
    std::string lexicon =
        "cat*N[]Ncat\ncat food*N[]Ncatfood\ncat food bowl*N[]Nbowl\ndish*N[]Ndish\nice*N[]Nice\n";
    for (char c = 'a'; c <= 'z'; ++c) lexicon += std::string("ice ") + c + "ake*N[]Nx\n";
    lexicon += "ice cream*N[]Nice cream\nice cream cone*N[]Ncone\n";
    Open({lexicon});
    dic_ = reinterpret_cast<DIC_HANDLE*>(engine_.dic_system->kind_c.head);
    ASSERT_NE(dic_, nullptr);
  }
  // The sentence's words after the key's word: Word(0) is the next one.
  Reading Ask(const char* key) { return runs_.MayGoOn(dic_->serial, key, std::strlen(key), Word(0)); }
  Reading Learn(const char* key) { return runs_.Learn(dic_, nullptr, key, std::strlen(key), "DE"); }

  DIC_HANDLE* dic_ = nullptr;
  CombinationRuns runs_;
};

TEST_F(CombinationRunsTest, RunCanGoOnOnlyWithTheWordsItsArticlesHave) {
  Sentence({"cream", "cone"});
  EXPECT_EQ(Ask("ice "), Reading::kUnknown);
  EXPECT_EQ(Learn("ice "), Reading::kNarrowly);
  struct Case {
    std::vector<std::string> words;
    Reading want;
  } cases[] = {
      {{"cream", "cone"}, Reading::kNarrowly},
      {{"Cream", "bar"}, Reading::kNarrowly},  // "ice cream" ends after it
      {{"cake"}, Reading::kNarrowly},
      {{"cold", "cream"}, Reading::kNothing},
      {{"lolly"}, Reading::kNothing},
  };
  for (const Case& c : cases) {
    Sentence(c.words);
    EXPECT_EQ(Ask("ice "), c.want) << c.words[0];
  }
  // The words the narrow walk may read: only those the articles go on with.
  Sentence({"cream", "cone"});
  ASSERT_EQ(Ask("ice "), Reading::kNarrowly);
  EXPECT_TRUE(runs_.MayGoOnWith("cream", Word(1)));
  EXPECT_FALSE(runs_.MayGoOnWith("Cream", Word(1)));
  EXPECT_FALSE(runs_.MayGoOnWith("~", Word(1)));
  // No next word: nothing can follow.
  Sentence({});
  EXPECT_EQ(Ask("ice "), Reading::kNothing);
}

TEST_F(CombinationRunsTest, RunWithOneNextWordIsReadInOrderWhateverFollows) {
  Sentence({"dish"});
  EXPECT_EQ(Learn("cat "), Reading::kInOrder);
  EXPECT_EQ(Ask("cat "), Reading::kInOrder);
  Sentence({});
  EXPECT_EQ(Ask("cat "), Reading::kInOrder);
  // Another dictionary's runs are its own.
  EXPECT_EQ(runs_.MayGoOn(dic_->serial + 1, "cat ", 4, Word(0)), Reading::kUnknown);
}

TEST_F(CombinationRunsTest, FullStoreStartsAfreshAndClearForgetsEverything) {
  Sentence({"cream", "cone"});
  ASSERT_EQ(Learn("ice "), Reading::kNarrowly);
  auto w_key = [](size_t i) { return "w" + std::to_string(i) + " "; };
  for (size_t i = 1; i < CombinationRuns::kMaxKept; ++i) Learn(w_key(i).c_str());
  EXPECT_EQ(runs_.Kept(), CombinationRuns::kMaxKept);
  EXPECT_EQ(Ask("ice "), Reading::kNarrowly);
  // Every run kept is found again, however full the store; keys never
  // learnt are not.
  for (size_t i = 1; i < CombinationRuns::kMaxKept; ++i)
    EXPECT_EQ(Ask(w_key(i).c_str()), Reading::kInOrder) << i;
  for (size_t i = CombinationRuns::kMaxKept; i < 2 * CombinationRuns::kMaxKept; ++i)
    EXPECT_EQ(Ask(w_key(i).c_str()), Reading::kUnknown) << i;
  // One more: the store starts afresh with it.
  EXPECT_EQ(Learn("cat "), Reading::kInOrder);
  EXPECT_EQ(runs_.Kept(), 1u);
  EXPECT_EQ(Ask("ice "), Reading::kUnknown);
  EXPECT_EQ(Ask(w_key(1).c_str()), Reading::kUnknown);
  EXPECT_EQ(Ask("cat "), Reading::kInOrder);
  // The run is read again as before.
  EXPECT_EQ(Learn("ice "), Reading::kNarrowly);
  EXPECT_EQ(Ask("ice "), Reading::kNarrowly);
  runs_.Clear();
  EXPECT_EQ(runs_.Kept(), 0u);
  EXPECT_EQ(Ask("ice "), Reading::kUnknown);
  EXPECT_EQ(Learn("ice "), Reading::kNarrowly);
  EXPECT_EQ(Ask("ice "), Reading::kNarrowly);
}

TEST_F(CombinationRunsTest, KeyTooLongToKeepIsAnsweredButNotKept) {
  const std::string key = std::string(CombinationRuns::kKeyMax, 'x') + " ";
  Sentence({"cream"});
  EXPECT_EQ(runs_.Learn(dic_, nullptr, key.c_str(), key.size(), "DE"), Reading::kInOrder);
  EXPECT_EQ(runs_.Kept(), 0u);
  EXPECT_EQ(runs_.MayGoOn(dic_->serial, key.c_str(), key.size(), Word(0)), Reading::kUnknown);
}

// The quick answers for bytes that differ agree with the language's compare.
TEST(SameStartTest, AgreesWithTheAccentFoldingCompare) {
  struct Case {
    const char* art;
    const char* key;
    bool want;
  } cases[] = {
      {"ice cream*N", "ice ", true},  {"ice*N", "ice ", false},     {"icy*N", "ice ", false},
      {"ic", "ice ", false},          {"Ice cream", "ice ", false}, {"Sea x", "sea ", true},
      {"\204pfel x", "apfel ", true}, {"Apfel x", "apfel ", true},  {"apfel x", "bpfel ", false},
  };
  for (const Case& c : cases) {
    const size_t n = std::strlen(c.key);
    EXPECT_EQ(qx::finder::SameStart(c.art, c.key, n, "DE"), c.want) << c.art;
    EXPECT_EQ(qx::finder::SameStart(c.art, c.key, n, "DE"),
              std::strncmp(c.art, c.key, n) == 0 || stroemancmp(c.art, c.key, n, "DE") == 0)
        << c.art;
  }
}

}  // namespace
}  // namespace qxtest
