// What the letter index said, kept so that it is worked out once: the
// lengths of the groups searched (finding one may walk many empty entries)
// and the cells of the first three bytes of the words searched.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "kernel/dic_number_table.h"

namespace qx::dic {

class LetterIndexCache {
 public:
  // A group length kept under a key the caller composes; false when none is
  // kept yet.
  bool Length(uint64_t key, int32_t* length) const {
    const uint32_t* found = lengths_.Find(key);
    if (found == nullptr) return false;
    *length = static_cast<int32_t>(*found);
    return true;
  }
  void KeepLength(uint64_t key, int32_t length);

  // What the letter index says for the words that begin with the same
  // three bytes.
  struct Cell {
    uint32_t head;    // the three bytes, the first in the lowest byte
    bool known;       // false until the caller has filled the cell
    bool is_key;      // the bytes can begin a key
    bool third;       // the key has a third index letter
    bool has_length;  // length is worked out
    int32_t offset;   // the group's offset, -1 for none
    int16_t i, j, k;  // the group's cell
    int32_t length;   // the group's length as the letter index gives it
  };
  // The cell kept for head: a known one, or one for the caller to fill
  // (known false). NULL when no table can be had.
  Cell* CellFor(uint32_t head);

 private:
  NumberTable lengths_;
  std::vector<Cell> cells_;  // one per hash of head; a newer head replaces an older
};

}  // namespace qx::dic
