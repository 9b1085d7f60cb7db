// Figures of a constant rule table, for the tests that prove a table
// complete: the rows before the end row and how their codes and
// replacements are spread.
#pragma once

#include <map>
#include <span>
#include <string>

#include "translation/parser/pattern_rule.h"

namespace qx::test {

struct RuleTableStats {
  int rows = 0;      // rows before the first row whose pattern is NULL
  int code0 = 0;     // rows with action code 0
  int coded = 0;     // rows with an action code
  int distinct = 0;  // distinct action codes other than 0
  int no_replacement = 0;
  std::string shared_codes;  // "code: rows, ..." for codes on several rows, rising
};

inline RuleTableStats SummarizeRuleTable(std::span<const PATTERN_RULE> table) {
  RuleTableStats s;
  std::map<int, int> uses;
  for (const PATTERN_RULE& row : table) {
    if (row.pattern == nullptr) break;
    ++s.rows;
    if (row.action == 0) {
      ++s.code0;
    } else {
      ++s.coded;
      ++uses[row.action];
    }
    if (row.replacement == nullptr) ++s.no_replacement;
  }
  s.distinct = static_cast<int>(uses.size());
  for (const auto& [code, n] : uses) {
    if (n < 2) continue;
    if (!s.shared_codes.empty()) s.shared_codes += ", ";
    s.shared_codes += std::to_string(code) + ": " + std::to_string(n);
  }
  return s;
}

}  // namespace qx::test
