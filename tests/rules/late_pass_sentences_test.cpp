// Real English sentences through Parse on the shipped lexicon: the tag string
// after each pass (sentence rules, correction, word models, final) and the
// translations that the passes settle (data/late_pass_sentences.txt).
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/rules/driver_fixture.h"
#include "translation/parser/parser.h"

namespace {

constexpr std::size_t kPasses = 4;

struct Case {
  std::string sentence;
  std::array<std::string, kPasses> tags;
  std::vector<std::pair<std::string, std::string>> trans;  // word text, translation
  int line = 0;
};

struct Seen {
  std::array<std::string, kPasses> tags;
  std::vector<std::pair<std::string, std::string>> trans;  // after the final pass
};

// Observe is a free function with no state of its own, so every pass records into this one shared
// Seen, which the test resets before each sentence.
Seen& Observed() {
  static Seen seen;
  return seen;
}

void Observe(CParser& parser, qx::parser::ParsePass pass) {
  Seen& seen = Observed();
  const auto p = static_cast<std::size_t>(pass);
  // A null tag string is stored as "", so a pass that leaves no tags compares equal to an empty
  // field in the case file.
  seen.tags[p].assign(parser.tags != nullptr ? parser.tags : "");
  if (pass != qx::parser::ParsePass::kFinal) return;
  seen.trans.clear();
  // Skips the first and last entries of the word array, so for count 5 it records words 1 to 3
  // only.
  for (short i = 1; i + 1 < parser.count; ++i) {
    const in_word* w = parser.words[i];
    seen.trans.emplace_back(w->text, w->tran != nullptr ? w->tran : "");
  }
}

// Lines "sentence | tags after each of the four passes | word=translation ...".
std::vector<Case> ReadCases(const std::string& path) {
  std::vector<Case> cases;
  // Each line must split into kPasses + 2 fields, six in all: the sentence, the four tag strings
  // and the space-separated word=translation list.
  for (const qx::test::CaseLine& l : qx::test::ReadCaseLines(path, kPasses + 2)) {
    Case c;
    c.line = l.number;
    c.sentence = l.fields[0];
    for (std::size_t p = 0; p < c.tags.size(); ++p) c.tags[p] = l.fields[1 + p];
    std::istringstream words(l.fields[kPasses + 1]);
    std::string pair;
    while (words >> pair) {
      const std::size_t eq = pair.find('=');
      // The pair is split at its first '=': "go" gives ("go", ""), so the word must translate to
      // nothing, and "a=b=c" gives ("a", "b=c").
      c.trans.emplace_back(pair.substr(0, eq), eq == std::string::npos ? "" : pair.substr(eq + 1));
    }
    cases.push_back(c);
  }
  return cases;
}

class LatePassSentences : public qx::test::ShippedEngine {
 protected:
  void SetUp() override {
    ShippedEngine::SetUp();
    // This is set after the base SetUp, which creates engine_; the observer is then called on
    // every later Run.
    engine_->context.pass_observer = Observe;
  }
};

TEST_F(LatePassSentences, TagsAfterEachPassAndSettledTranslations) {
  const std::string path = std::string(QX_RULES_CASE_DIR) + "/late_pass_sentences.txt";
  const std::vector<Case> cases = ReadCases(path);
  // A missing or cut-short case file would give few or no cases and let the loop pass without
  // checking anything.
  ASSERT_GE(cases.size(), 5u) << path;
  const char* const names[kPasses] = {"sentence rules", "correction", "word models", "final"};
  for (const Case& c : cases) {
    SCOPED_TRACE(path + ":" + std::to_string(c.line) + ": " + c.sentence);
    // Without this reset, a pass that does not report for this sentence would keep the previous
    // sentence's tags.
    Observed() = Seen();
    ASSERT_EQ(Run(c.sentence).size(), 1u);
    const Seen& seen = Observed();
    for (std::size_t p = 0; p < kPasses; ++p)
      EXPECT_EQ(qx::test::EscapeTags(seen.tags[p]), c.tags[p]) << "after " << names[p];
    // Only the listed words are checked, each against the first recorded word with the same text;
    // a repeated word compares only its first occurrence, and a listed word not in the sentence
    // fails.
    for (const auto& [text, tran] : c.trans) {
      bool found = false;
      for (const auto& [t, r] : seen.trans) {
        if (t != text) continue;
        found = true;
        EXPECT_EQ(r, tran) << "translation of " << text;
        break;
      }
      EXPECT_TRUE(found) << text;
    }
  }
}

}  // namespace
