// The shipped lexicon gives the closed-class words that the rules and the
// answers name by their text the tags those rows expect (the list and the
// rows behind each tag are in data/closed_class_tags.txt).
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "kernel/dic_search.h"
#include "tests/support/files.h"

namespace {

struct DicCloser {
  void operator()(DIC_HANDLE* dic) const { dicclose(dic); }
};

struct Case {
  std::string word;
  std::string tag;
  int line;
};

// Lines "word tag [# why]"; '#' starts a comment, blank lines are skipped.
// A '_' in the word stands for a blank: a phrase that the lexicon holds as
// one word combination.
std::vector<Case> ReadCases(const std::string& path) {
  std::vector<Case> cases;
  std::ifstream in(path);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    line = line.substr(0, line.find('#'));
    std::istringstream fields(line);
    Case c{"", "", n};
    if (!(fields >> c.word)) continue;
    for (char& ch : c.word) {
      if (ch == '_') ch = ' ';
    }
    fields >> c.tag;
    cases.push_back(c);
  }
  return cases;
}

TEST(ClosedClassTags, ShippedLexiconGivesTheTagsTheRowsExpect) {
  std::string list = std::string(QX_RULES_CASE_DIR) + "/closed_class_tags.txt";
  std::vector<Case> cases = ReadCases(list);
  ASSERT_GT(cases.size(), 50u) << list;
  std::string lexicon = qxtest::BinDir() + "/basedeen.dic";
  std::unique_ptr<DIC_HANDLE, DicCloser> dic(dicopen(lexicon.c_str(), 0));
  ASSERT_NE(dic, nullptr) << "cannot open " << lexicon;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word + " (line " + std::to_string(c.line) + ")");
    ASSERT_EQ(c.tag.size(), 1u);
    const char* article = dicfind(dic.get(), c.word.c_str(), 0);
    ASSERT_NE(article, nullptr);
    std::string text(article);
    std::size_t star = text.find('*');
    ASSERT_NE(star, std::string::npos);
    EXPECT_EQ(text.substr(0, star), c.word);
    EXPECT_EQ(text.substr(star + 1, 1), c.tag);
  }
}

}  // namespace
