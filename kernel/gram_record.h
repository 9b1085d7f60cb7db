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
