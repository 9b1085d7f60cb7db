// The English ending tables of the German-to-English finder: the suffix
// records tried on a word that no dictionary holds, and the endings that may
// follow a stem in a dictionary headword.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace qx::finder {

struct SuffixRecord {
  const char* ending;
  const char* tags;  // the word's tag, then an optional suffix digit
  int16_t code;
};

// In the order they are tried; the first whose ending ends the word applies.
std::span<const SuffixRecord> SuffixTable();

// The endings allowed after a stem for a stripped tag; empty for a tag
// without a list (only a headword equal to the stem is accepted then).
std::span<const char* const> EndingList(uint8_t tag);
// No ending of the lists is longer.
constexpr size_t kLongestEnding = 3;

}  // namespace qx::finder
