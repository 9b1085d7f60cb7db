// Helpers shared by the grammar tests.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "kernel/gram.h"

namespace gramtest {

struct Parsed {
  GRAM_RECORD rec{};
  uint32_t sem = 0;
  unsigned char out_letter = 0;
  char label[2] = {0, 0};
  long consumed = 0;  // characters the parser stepped over
};

// Parses code (the text after '[') with the given grammar letter.
inline Parsed Parse(const std::string& code, int letter) {
  Parsed r;
  const char* end = get_rgramc(code.c_str(), &r.out_letter, &r.rec, &r.sem, letter, r.label);
  r.consumed = end - code.c_str();
  return r;
}

inline GRAM_RECORD Record(std::initializer_list<std::pair<int, uint32_t>> words) {
  GRAM_RECORD r{};
  for (auto [w, bits] : words) r.w[w] |= bits;
  return r;
}

inline bool SameRecord(const GRAM_RECORD& a, const GRAM_RECORD& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

inline std::string Dump(const GRAM_RECORD& r) {
  std::string s;
  char buf[24];
  for (int i = 0; i < 11; ++i) {
    if (r.w[i] == 0) continue;
    std::snprintf(buf, sizeof buf, "w%d=%X ", i, r.w[i]);
    s += buf;
  }
  return s.empty() ? "(empty)" : s;
}

}  // namespace gramtest
