#include "kernel/dic_remembered_searches.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "kernel/fnv_hash.h"

namespace qx::dic {
namespace {

// Entries of the table: the first table, and the largest. A table doubles
// when three quarters full; the largest, once three quarters full, is
// emptied for the searches to come, and its searches' blocks are used
// again.
constexpr size_t kFirstEntries = 512;
constexpr size_t kMostEntries = 8192;
constexpr uint32_t kTag = 0xFFFF0000u;

// The hash of a search: its place in a table is in the low bits, its tag
// in the high 16.
uint32_t SearchHash(const char* word, size_t len, short mode) {
  uint32_t hash = qx::kFnvBasis ^ static_cast<uint8_t>(mode);
  for (size_t i = 0; i < len; ++i) hash = qx::FnvStep(hash, static_cast<uint8_t>(word[i]));
  return hash * 0x9E3779B1u;
}

// The entry of the table for the search of number whose hash is hash, and
// back.
uint32_t EntryOf(uint32_t hash, size_t number) { return (hash & kTag) | static_cast<uint32_t>(number + 1); }
size_t NumberOf(uint32_t entry) { return (entry & ~kTag) - 1; }

}  // namespace

bool RememberedSearches::Recalled::Holds(const char* search_word, size_t search_len,
                                         short search_mode) const {
  return len == search_len && mode == search_mode && std::memcmp(word, search_word, search_len) == 0;
}

size_t RememberedSearches::Place(uint32_t hash, const char* word, size_t len, short mode) const {
  const size_t mask = table_size_ - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const uint32_t entry = table_[i];
    if (entry == 0) return i;
    if ((entry & kTag) == (hash & kTag) && RecalledAt(NumberOf(entry)).Holds(word, len, mode)) return i;
  }
}

void RememberedSearches::Enter(size_t number) {
  const Recalled& slot = RecalledAt(number);
  const uint32_t hash = SearchHash(slot.word, slot.len, slot.mode);
  table_[Place(hash, slot.word, slot.len, slot.mode)] = EntryOf(hash, number);
}

uint32_t RememberedSearches::EntryFor(const char* word, size_t len, short mode) const {
  if (table_size_ == 0 || len == 0 || len > kWordMax) return 0;
  return table_[Place(SearchHash(word, len, mode), word, len, mode)];
}

const RememberedSearches::Outcome* RememberedSearches::Recall(const char* word, size_t len,
                                                              short mode) const {
  const uint32_t entry = EntryFor(word, len, mode);
  return entry != 0 ? &RecalledAt(NumberOf(entry)).outcome : nullptr;
}

bool RememberedSearches::Grow() {
  const size_t size = table_size_ == 0 ? kFirstEntries : 2 * table_size_;
  std::unique_ptr<uint32_t[], FreeBlock> grown(static_cast<uint32_t*>(std::calloc(size, sizeof(uint32_t))));
  if (!grown) return false;
  table_.swap(grown);
  table_size_ = size;
  for (size_t number = 0; number < count_; ++number) Enter(number);
  return true;
}

bool RememberedSearches::NewSlot(const char* word, size_t len, short mode, size_t* number) {
  if (4 * (count_ + 1) > 3 * table_size_) {
    if (table_size_ < kMostEntries) {
      if (!Grow()) return false;  // not remembered: searched again next time
    } else {
      // Full at its largest: the remembered searches are forgotten.
      std::fill_n(table_.get(), table_size_, 0u);
      count_ = 0;
    }
  }
  *number = count_;
  if (*number == blocks_.size() * kBlock) {
    // Filled as searches are remembered, so it is not cleared.
    std::unique_ptr<Recalled[], FreeBlock> block(
        static_cast<Recalled*>(std::malloc(kBlock * sizeof(Recalled))));
    if (!block) return false;
    try {
      blocks_.push_back(std::move(block));
    } catch (const std::bad_alloc&) {
      return false;
    }
  }
  Recalled& slot = RecalledAt(*number);
  slot.len = static_cast<uint8_t>(len);
  slot.mode = static_cast<int8_t>(mode);
  std::memcpy(slot.word, word, len);
  Enter(*number);
  ++count_;
  return true;
}

void RememberedSearches::Remember(const char* word, size_t len, short mode, const Outcome& outcome) {
  if (len == 0 || len > kWordMax || mode < INT8_MIN || mode > INT8_MAX) return;
  const uint32_t entry = EntryFor(word, len, mode);
  size_t number;
  if (entry != 0)
    number = NumberOf(entry);
  else if (!NewSlot(word, len, mode, &number))
    return;
  Recalled& slot = RecalledAt(number);
  slot.outcome = outcome;
}

}  // namespace qx::dic
