#include "kernel/dic_letter_index_cache.h"

#include <new>

namespace qx::dic {

void LetterIndexCache::KeepLength(uint64_t key, int32_t length) {
  try {
    if (lengths_.Find(key) == nullptr) lengths_.Insert(key, static_cast<uint32_t>(length));
  } catch (const std::bad_alloc&) {
    // Not kept: it is computed again next time.
  }
}

LetterIndexCache::Cell* LetterIndexCache::CellFor(uint32_t head) {
  // Enough cells for the three-byte beginnings a text meets; a beginning
  // that was pushed out is worked out again.
  constexpr unsigned kCellBits = 12;
  if (cells_.empty()) {
    try {
      cells_.resize(size_t{1} << kCellBits);
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
  }
  Cell& cell = cells_[(head * 0x9E3779B1u) >> (32 - kCellBits)];
  if (!cell.known || cell.head != head) {
    cell.known = false;
    cell.head = head;
  }
  return &cell;
}

}  // namespace qx::dic
