// Real English sentences through the whole pipeline on the shipped lexicon:
// the tag string that the word, phrase and clause rules leave, and a row
// that is seen to fire for each (data/driver_sentences.txt).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/rules/driver_fixture.h"

namespace {

using qx::rules::RuleTable;

struct Case {
  std::string sentence;
  std::string tags;
  RuleTable table = RuleTable::kWord;
  std::size_t row = 0;
  int line = 0;
};

// Tag bytes from 0x80 up are written \xNN.
std::string Unescape(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 3 < s.size() + 0 && s[i + 1] == 'x') {
      out += static_cast<char>(std::stoi(s.substr(i + 2, 2), nullptr, 16));
      i += 3;
    } else {
      out += s[i];
    }
  }
  return out;
}

// Lines "sentence | tags | table row"; '#' starts a comment line.
std::vector<Case> ReadCases(const std::string& path) {
  std::vector<Case> cases;
  for (const qx::test::CaseLine& l : qx::test::ReadCaseLines(path, 3)) {
    Case c;
    c.sentence = l.fields[0];
    c.tags = Unescape(l.fields[1]);
    c.line = l.number;
    std::istringstream fire(l.fields[2]);
    std::string table;
    fire >> table >> c.row;
    c.table = table == "phrase"   ? RuleTable::kPhrase
              : table == "clause" ? RuleTable::kClause
                                  : RuleTable::kWord;
    cases.push_back(c);
  }
  return cases;
}

const char* TableName(RuleTable t) {
  return t == RuleTable::kWord ? "word" : t == RuleTable::kPhrase ? "phrase" : "clause";
}

class DriverCases : public qx::test::ShippedEngine {};

TEST_F(DriverCases, SentencesGetTheirTagsAndTheirRowFires) {
  const std::string path = std::string(QX_RULES_CASE_DIR) + "/driver_sentences.txt";
  const std::vector<Case> cases = ReadCases(path);
  ASSERT_GE(cases.size(), 10u) << path;
  for (const Case& c : cases) {
    SCOPED_TRACE(path + ":" + std::to_string(c.line) + ": " + c.sentence);
    const std::vector<qx::test::ParsedSentence>& parsed = Run(c.sentence);
    ASSERT_EQ(parsed.size(), 1u);
    const qx::test::ParsedSentence& s = parsed[0];
    EXPECT_EQ(s.result, 1);
    EXPECT_EQ(qx::test::EscapeTags(s.tags), qx::test::EscapeTags(c.tags));
    bool fired = false;
    std::string seen;
    for (const qx::test::FiredRow& f : s.fired) {
      fired = fired || (f.table == c.table && f.row == c.row);
      seen += std::string(TableName(f.table)) + " " + std::to_string(f.row) + ", ";
    }
    EXPECT_TRUE(fired) << TableName(c.table) << " " << c.row << " did not fire; fired: " << seen;
  }
}

}  // namespace
