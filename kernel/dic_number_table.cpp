#include "kernel/dic_number_table.h"

namespace qx::dic {

void NumberTable::Insert(uint64_t key, uint32_t value) {
  // At most half full, so every walk ends at a free slot soon.
  if (2 * (count_ + 1) > slots_.size()) {
    std::vector<Slot> old(slots_.empty() ? 64 : 2 * slots_.size());
    old.swap(slots_);
    count_ = 0;
    for (const Slot& slot : old)
      if (slot.used) Insert(slot.key, slot.value);
  }
  size_t i = SlotOf(key);
  while (slots_[i].used) i = (i + 1) & (slots_.size() - 1);
  slots_[i] = Slot{key, value, true};
  ++count_;
}

}  // namespace qx::dic
