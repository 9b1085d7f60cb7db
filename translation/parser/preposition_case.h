// The preposition case: a preposition that governs a word chooses its own
// sub-code, the governed word's case bits and the governed word's
// translation. The correction pass and the final pass each have a table of
// these branches; their texts differ.
#pragma once

#include <array>
#include <cstdint>

#include "translation/parser/class_bits.h"

namespace qx::parser {

// One branch. The branches are tried in order and the first whose grammar
// bit the preposition carries applies; when none does, nothing changes. The
// translation is chosen by v, bits 2-6 of egram word 10 of the preposition.
struct PrepositionCase {
  std::uint8_t word;  // egram word of the selecting bit
  std::uint8_t bit;   // the bit in that word, 0 = lowest
  std::uint8_t subcode;
  std::uint8_t case_bits;
  std::array<const char*, 8> tran;  // by v; NULL where v gives no text
};

constexpr int kPrepositionCaseRows = 5;

// A branch chosen by a named grammar bit of the preposition.
constexpr PrepositionCase Branch(ClassBit governs, unsigned char subcode, std::uint8_t case_bits,
                                 std::array<const char*, 8> tran) {
  return {governs.word, governs.bit, subcode, case_bits, tran};
}

// The governed word's translation for v, or NULL when v gives none and the
// translation is emptied instead.
inline const char* PrepositionTranslation(const PrepositionCase& row, unsigned v) {
  return v < row.tran.size() ? row.tran[v] : nullptr;
}

}  // namespace qx::parser
