// Checks shared by the tests of the constant rule tables: the figures that
// prove a table complete (rows before the end row, how their codes and
// replacements are spread) and exact rows.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <span>
#include <string>

#include "translation/parser/pattern_rule.h"

namespace qx::test {

struct RuleTableFigures {
  int rows = 0;      // rows before the first row whose pattern is NULL
  int code0 = 0;     // rows with action code 0
  int coded = 0;     // rows with an action code
  int distinct = 0;  // distinct action codes other than 0
  int no_replacement = 0;
  // "code: rows, ..." for the codes on several rows, rising; an expectation
  // that leaves it empty does not check it
  std::string shared_codes;
};

inline RuleTableFigures SummarizeRuleTable(std::span<const PATTERN_RULE> table) {
  RuleTableFigures s;
  std::map<int, int> uses;
  for (const PATTERN_RULE& row : table) {
    const char* pattern = row.pattern;
    const char* replacement = row.replacement;
    if (pattern == nullptr) break;
    ++s.rows;
    if (row.action == 0) {
      ++s.code0;
    } else {
      ++s.coded;
      ++uses[row.action];
    }
    if (replacement == nullptr) ++s.no_replacement;
  }
  s.distinct = static_cast<int>(uses.size());
  for (const auto& [code, n] : uses) {
    if (n < 2) continue;
    if (!s.shared_codes.empty()) s.shared_codes += ", ";
    s.shared_codes += std::to_string(code) + ": " + std::to_string(n);
  }
  return s;
}

struct RuleTableCase {
  const char* name;
  std::span<const PATTERN_RULE> table;
  RuleTableFigures figures;
};

// Each table's figures; its end row in the array's last slot, so that no
// row is cut off by an early end row; a replacement on every row with code 0
// (a tag rewrite without one would do nothing); and the rows of all tables.
inline void ExpectRuleTables(std::span<const RuleTableCase> tables, int all_rows) {
  int all = 0;
  for (const RuleTableCase& t : tables) {
    SCOPED_TRACE(t.name);
    const RuleTableFigures got = SummarizeRuleTable(t.table);
    const RuleTableFigures& want = t.figures;
    EXPECT_EQ(got.rows + 1, static_cast<int>(t.table.size()));
    EXPECT_EQ(got.rows, want.rows);
    EXPECT_EQ(got.code0, want.code0);
    EXPECT_EQ(got.coded, want.coded);
    EXPECT_EQ(got.distinct, want.distinct);
    EXPECT_EQ(got.no_replacement, want.no_replacement);
    if (!want.shared_codes.empty()) {
      EXPECT_EQ(got.shared_codes, want.shared_codes);
    }
    const char* end_pattern = t.table.back().pattern;
    const char* end_replacement = t.table.back().replacement;
    EXPECT_EQ(end_pattern, nullptr);
    EXPECT_EQ(end_replacement, nullptr);
    EXPECT_EQ(t.table.back().action, 0);
    for (int i = 0; i < got.rows; ++i) {
      const char* replacement = t.table[i].replacement;
      if (t.table[i].action == 0) {
        EXPECT_NE(replacement, nullptr) << "row " << i;
      }
    }
    all += got.rows;
  }
  EXPECT_EQ(all, all_rows);
}

// The replacement of English output differs from the row's own only where
// the row deletes a word (a blank) or tags a word an article that English
// writes as typed ('T'): there it keeps the word ('@'). Gives the number of
// rows that have one.
inline int CheckEnglishReplacements(std::span<const PATTERN_RULE> table) {
  int rows = 0;
  for (std::size_t i = 0; i < table.size() && table[i].pattern != nullptr; ++i) {
    const PATTERN_RULE& row = table[i];
    if (row.english == nullptr) continue;
    ++rows;
    SCOPED_TRACE("row " + std::to_string(i));
    EXPECT_NE(row.replacement, nullptr);
    if (row.replacement == nullptr) continue;
    const std::string own = row.replacement;
    const std::string english = row.english;
    EXPECT_EQ(english.size(), own.size());
    EXPECT_NE(english, own);
    if (english.size() != own.size()) continue;
    for (std::size_t k = 0; k < own.size(); ++k) {
      if (english[k] != own[k]) {
        EXPECT_EQ(english[k], '@') << "at " << k;
        EXPECT_TRUE(own[k] == ' ' || own[k] == 'T') << "at " << k;
      }
    }
  }
  return rows;
}

struct ExpectedRow {
  const char* name;
  const PATTERN_RULE* table;
  int row;
  const char* pattern;
  const char* replacement;  // NULL: the row has none
  int action;
  const char* english = nullptr;  // the replacement of English output, when it has its own
};

inline void ExpectRows(std::span<const ExpectedRow> rows) {
  for (const ExpectedRow& want : rows) {
    SCOPED_TRACE(want.name);
    const PATTERN_RULE& row = want.table[want.row];
    const char* pattern = row.pattern;
    const char* replacement = row.replacement;
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(std::string(pattern), want.pattern);
    if (want.replacement == nullptr) {
      EXPECT_EQ(replacement, nullptr);
    } else {
      ASSERT_NE(replacement, nullptr);
      EXPECT_EQ(std::string(replacement), want.replacement);
    }
    EXPECT_EQ(row.action, want.action);
    if (want.english == nullptr) {
      EXPECT_EQ(row.english, nullptr);
    } else {
      ASSERT_NE(row.english, nullptr);
      EXPECT_EQ(std::string(row.english), want.english);
      EXPECT_EQ(std::strlen(row.english), std::strlen(replacement)) << "one byte for each entry";
    }
  }
}

}  // namespace qx::test
