// Constant alphabets of the letter indexes.
#pragma once

#include <cstdint>

#include "kernel/charclass.h"

namespace qx::text {

// The Latin OEM alphabet in dictionary order: each accented letter (CP850)
// right after its base letter, oe after o-diaeresis, sharp s after s.
extern const uint8_t kLatOemAlphabet[kLatOemLetters];
// The Russian lower-case CP866 alphabet without yo.
extern const uint8_t kRuOemAlphabet[kRuOemLetters];

}  // namespace qx::text
