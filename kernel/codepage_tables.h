// Constant tables of the code-page converters and the Latin case functions.
#pragma once

#include <cstdint>

#include "kernel/codepage.h"

namespace qx::text {

struct LatinPair {
  uint8_t lower;
  uint8_t upper;
};

// The 17 accented Latin letters in the same order in both tables, each
// ending with a zero pair. Lookups take the first match in table order.
constexpr int kLatinPairs = 17;
extern const LatinPair kAnsiPairs[kLatinPairs + 1];
extern const LatinPair kOemPairs[kLatinPairs + 1];

constexpr int kGermanNotation = 6;
extern const char kGermanNotationLetters[kGermanNotation + 1];
extern const uint8_t kGermanNotationUmlauts[kGermanNotation];

struct TypographicPair {
  uint8_t code;
  char ascii;
};
constexpr int kTypographicCodes = 12;
extern const TypographicPair kTypographic[kTypographicCodes];

// Replacement of each code 176..223, indexed by code - kBoxDrawingFirst.
constexpr int kBoxDrawingFirst = 176;
constexpr int kBoxDrawingCount = 48;
extern const char kBoxDrawing[kBoxDrawingCount];

}  // namespace qx::text
