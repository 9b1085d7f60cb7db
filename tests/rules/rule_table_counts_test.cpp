// The counts by which the lexicon generator checks what it reads out of the
// rule tables' text (tools/lexicon/rule_tables.txt) are the tables' own: the
// phrasal-verb entries and the word pairs that the patterns read one after
// the other, counted in the tables as compiled.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "rules/tables/phrasal_verb_data.h"
#include "rules/tables/sentence_tables.h"

namespace qx::test {
namespace {

// The counts of the generator's list: what -> count ('*' starts a comment).
std::map<std::string, long> GeneratorCounts() {
  const std::string path = std::string(QX_SOURCE_ROOT) + "/tools/lexicon/rule_tables.txt";
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  std::map<std::string, long> counts;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line.substr(0, line.find('*')));
    std::string what;
    long count = 0;
    if (fields >> what >> count) counts[what] = count;
  }
  return counts;
}

bool IsLowerWord(const std::string& w) {
  if (w.empty()) return false;
  for (char c : w) {
    if ((c < 'a' || c > 'z') && c != '\'') return false;
  }
  return true;
}

// Adds each two texts in backquotes that follow each other straight in a
// pattern ("`take``place`"), both of lower-case letters and apostrophes.
void AddWordPairs(const PATTERN_RULE* rows, std::set<std::pair<std::string, std::string>>* pairs) {
  for (; rows->pattern != nullptr; ++rows) {
    const std::string p = rows->pattern;
    std::size_t open = p.find('`');
    while (open != std::string::npos) {
      const std::size_t close = p.find('`', open + 1);
      if (close == std::string::npos) break;
      if (close + 1 < p.size() && p[close + 1] == '`') {
        const std::size_t next_close = p.find('`', close + 2);
        if (next_close == std::string::npos) break;
        const std::string first = p.substr(open + 1, close - open - 1);
        const std::string second = p.substr(close + 2, next_close - close - 2);
        if (IsLowerWord(first) && IsLowerWord(second)) pairs->emplace(first, second);
        open = close + 1;
      } else {
        open = p.find('`', close + 1);
      }
    }
  }
}

TEST(RuleTableCounts, AreTheCountsTheLexiconGeneratorChecksItsReadingBy) {
  const std::map<std::string, long> counts = GeneratorCounts();
  ASSERT_EQ(counts.size(), 2u);
  EXPECT_EQ(static_cast<long>(qx::rules::phrasal::Entries().size()), counts.at("phrasal_verb_entries"));
  std::set<std::pair<std::string, std::string>> pairs;
  AddWordPairs(g_word_rules, &pairs);
  AddWordPairs(g_phrase_rules, &pairs);
  AddWordPairs(g_clause_rules, &pairs);
  EXPECT_EQ(static_cast<long>(pairs.size()), counts.at("pattern_word_pairs"));
  // Pairs the kept-out lemmas of the lexicon depend on.
  EXPECT_TRUE(pairs.count({"take", "place"}));
  EXPECT_TRUE(pairs.count({"former", "wife"}));
}

}  // namespace
}  // namespace qx::test
