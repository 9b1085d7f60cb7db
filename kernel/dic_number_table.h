// Numbers kept under 64-bit keys in one open table, for the group index
// (a group's range to its number) and the kept group lengths: a lookup
// reads one or two neighbouring slots instead of walking a node list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qx::dic {

class NumberTable {
 public:
  // The number under key, or NULL.
  const uint32_t* Find(uint64_t key) const {
    if (slots_.empty()) return nullptr;
    for (size_t i = SlotOf(key);; i = (i + 1) & (slots_.size() - 1)) {
      const Slot& slot = slots_[i];
      if (!slot.used) return nullptr;
      if (slot.key == key) return &slot.value;
    }
  }
  // Keeps value under key (a new key); throws std::bad_alloc.
  void Insert(uint64_t key, uint32_t value);

 private:
  struct Slot {
    uint64_t key;
    uint32_t value;
    bool used;
  };
  size_t SlotOf(uint64_t key) const {
    // Fibonacci hashing spreads neighbouring offsets over the table.
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & (slots_.size() - 1);
  }
  std::vector<Slot> slots_;
  size_t count_ = 0;
};

}  // namespace qx::dic
