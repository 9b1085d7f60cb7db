// The grammar record: eleven 32-bit flag words decoded from a dictionary
// grammar code. Words 1 to 6 also carry the semantic class bits the rules
// test. The parser of grammar codes lives in gram.h.
#pragma once

#include <cstdint>

// Naturally aligned (eleven words leave no padding), so the words can be
// read and bound to references wherever the record is embedded.
struct GRAM_RECORD {
  uint32_t w[11];  // w0 to w10
};

static_assert(sizeof(GRAM_RECORD) == 44);

namespace qx::gram_bits {

// Bit `bit` (0 = lowest) of word `word` of a grammar record. The rules name
// the class and grammar bits they use (translation/parser/class_bits.h,
// gram_bits.h); the bits below are read by the lookup as well.
struct ClassBit {
  std::uint8_t word;
  std::uint8_t bit;
};

inline bool Has(const GRAM_RECORD& g, ClassBit c) { return (g.w[c.word] >> c.bit) & 1u; }
inline void Set(GRAM_RECORD& g, ClassBit c) { g.w[c.word] |= 1u << c.bit; }
inline void Clear(GRAM_RECORD& g, ClassBit c) { g.w[c.word] &= ~(1u << c.bit); }

// The number of a noun's code and its mark as a name.
// singular ('S' in a code).
inline constexpr ClassBit kSingular{1, 6};
// plural ('P' in a code).
inline constexpr ClassBit kPlural{1, 7};
// name, addressee; as a person: named person; a person-like word after a
// speech verb.
inline constexpr ClassBit kName{4, 11};
// 'S', or 'P' after '-', in a noun's code: a noun used in the singular.
inline constexpr ClassBit kSingularNoun{8, 31};
// 'P' in a noun's code: a noun used in the plural.
inline constexpr ClassBit kPluralNoun{9, 0};

}  // namespace qx::gram_bits
