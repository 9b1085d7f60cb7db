// Word records for the concept-table tests, built in the test.
#pragma once

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "kernel/word.h"
#include "rules/meaning/concept_table.h"

namespace qx::concepts::testing {

// A word as the finder leaves it: its text, tag, singular third person.
inline in_word MakeWord(const char* text, char tag = 'N') {
  in_word w{};
  std::strncpy(w.text, text, sizeof w.text - 1);
  w.len = static_cast<int16_t>(std::strlen(w.text));
  w.tag = static_cast<uint8_t>(tag);
  w.kind = 'W';
  w.person = 3;
  w.hash_num = -1;
  w.tran = w.tran_buf;
  return w;
}

inline void SetBits(in_word* w, std::initializer_list<std::pair<int, int>> bits) {
  for (auto [n, k] : bits) w->egram.w[n] |= 1u << k;
}

// The concept texts that the word prints, in order; a pause-only row shows as
// "(pause)".
inline std::vector<std::string> Concepts(const in_word& w, const in_word* next = nullptr) {
  std::vector<std::string> out;
  for (const auto& line : ConceptLinesFor(w, next)) out.push_back(line.text ? line.text : "(pause)");
  return out;
}

inline int Count(const std::vector<std::string>& v, const std::string& s) {
  int n = 0;
  for (const auto& x : v) n += x == s;
  return n;
}

}  // namespace qx::concepts::testing
