#include "kernel/dic_letter_index_cache.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using qx::dic::LetterIndexCache;

// A length is kept once under its key and found again.
TEST(LetterIndexCache, LengthsAreKeptUnderTheirKeys) {
  LetterIndexCache cache;
  int32_t length = 0;
  EXPECT_FALSE(cache.Length(7, &length));
  cache.KeepLength(7, 120);
  EXPECT_TRUE(cache.Length(7, &length));
  EXPECT_EQ(length, 120);
}

// The kept letter-index cells: a cell is handed out to be filled once and
// then found again; a beginning that shares its slot pushes it out, and it
// is to be filled again.
TEST(LetterIndexCache, KeptCellsAreFilledOnceAndReplacedByASharingBeginning) {
  LetterIndexCache cache;
  const auto head = [](const char* b) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[0]) | static_cast<unsigned char>(b[1]) << 8 |
                                 static_cast<unsigned char>(b[2]) << 16);
  };
  LetterIndexCache::Cell* the = cache.CellFor(head("the"));
  ASSERT_NE(the, nullptr);
  EXPECT_FALSE(the->known);
  the->known = true;
  the->offset = 17;
  EXPECT_EQ(cache.CellFor(head("the")), the);
  EXPECT_TRUE(the->known);
  EXPECT_EQ(the->offset, 17);
  // "eoo" falls on the slot of "the".
  LetterIndexCache::Cell* eoo = cache.CellFor(head("eoo"));
  EXPECT_EQ(eoo, the);
  EXPECT_FALSE(eoo->known);
  eoo->known = true;
  EXPECT_FALSE(cache.CellFor(head("the"))->known);
}

}  // namespace
