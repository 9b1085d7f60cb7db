// The grammar record: eleven 32-bit flag words decoded from a dictionary
// grammar code. Words 1 to 6 also carry the semantic class bits the rules
// test. The parser of grammar codes lives in gram.h.
#pragma once

#include <cstdint>

#pragma pack(push, 1)
struct GRAM_RECORD {
  uint32_t w[11];  // w0 to w10
};
#pragma pack(pop)

static_assert(sizeof(GRAM_RECORD) == 44);
