/*
 * Holds the English suffix records and the per-tag ending lists as constant arrays. SuffixTable
 * hands out the records in their fixed order, and EndingList maps a stripped tag letter to its
 * list. A compile-time check keeps every ending within kLongestEnding.
 */
#include "translation/finder/morphology_tables.h"

#include <array>

namespace qx::finder {

namespace {

constexpr std::array<SuffixRecord, 11> kSuffixes = {{
    {"est", "d2", 3},
    {"al", "d2", 2},
    {"ally", "d2", 4},
    {"'s", "a2", 2},
    {"et", "a2", 2},
    {"t", "a2", 2},
    {"ly", "D", 2},
    {"d", "E", 1},
    {"ing", "g", 3},
    {"s", "z", 1},
    {"er", "a1", 2},
}};

constexpr std::array<const char*, 4> kEndingsG = {"", "ing", "e", "d"};
constexpr std::array<const char*, 3> kEndingsA = {"", "e", "en"};
constexpr std::array<const char*, 9> kEndingsD = {"", "et", "st", "est", "t", "en", "ned", "n", "er"};
constexpr std::array<const char*, 3> kEndingsZ = {"", "en", "n"};

template <size_t N>
constexpr bool NoneLonger(const std::array<const char*, N>& endings, size_t longest) {
  for (const char* ending : endings) {
    size_t n = 0;
    while (ending[n] != '\0') ++n;
    if (n > longest) return false;
  }
  return true;
}
// Adding an ending longer than kLongestEnding to any list stops the build here.
static_assert(NoneLonger(kEndingsG, kLongestEnding) && NoneLonger(kEndingsA, kLongestEnding) &&
              NoneLonger(kEndingsD, kLongestEnding) && NoneLonger(kEndingsZ, kLongestEnding));

}  // namespace

std::span<const SuffixRecord> SuffixTable() { return kSuffixes; }

std::span<const char* const> EndingList(uint8_t tag) {
  // Only the lowercase letters g, a, d and z have lists, so an uppercase 'D' gets the empty span.
  switch (tag) {
    case 'g':
      return kEndingsG;
    case 'a':
      return kEndingsA;
    case 'd':
      return kEndingsD;
    case 'z':
      return kEndingsZ;
    default:
      return {};
  }
}

}  // namespace qx::finder
