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

RememberedSearches::Search RememberedSearches::Of(const char* word, size_t len, short mode) {
  return {word, len, mode, SearchHash(word, len, mode)};
}

size_t RememberedSearches::Place(const Search& search) const {
  const size_t mask = table_size_ - 1;
  for (size_t i = search.hash & mask;; i = (i + 1) & mask) {
    const uint32_t entry = table_[i];
    if (entry == 0) return i;
    if ((entry & kTag) == (search.hash & kTag) &&
        RecalledAt(NumberOf(entry)).Holds(search.word, search.len, search.mode))
      return i;
  }
}

void RememberedSearches::Enter(size_t number, uint32_t hash) {
  const Recalled& slot = RecalledAt(number);
  table_[Place({slot.word, slot.len, slot.mode, hash})] = EntryOf(hash, number);
}

const RememberedSearches::Outcome* RememberedSearches::Recall(const Search& search) const {
  if (table_size_ == 0 || search.len == 0 || search.len > kWordMax) return nullptr;
  const uint32_t entry = table_[Place(search)];
  return entry != 0 ? &RecalledAt(NumberOf(entry)).outcome : nullptr;
}

bool RememberedSearches::Grow() {
  const size_t size = table_size_ == 0 ? kFirstEntries : 2 * table_size_;
  std::unique_ptr<uint32_t[], FreeBlock> grown(static_cast<uint32_t*>(std::calloc(size, sizeof(uint32_t))));
  if (!grown) return false;
  table_.swap(grown);
  table_size_ = size;
  for (size_t number = 0; number < count_; ++number) {
    const Recalled& slot = RecalledAt(number);
    Enter(number, SearchHash(slot.word, slot.len, slot.mode));
  }
  return true;
}

bool RememberedSearches::MakeRoom() {
  if (4 * (count_ + 1) <= 3 * table_size_) return true;
  if (table_size_ < kMostEntries) return Grow();  // not remembered: searched again next time
  // Full at its largest: the remembered searches are forgotten.
  std::fill_n(table_.get(), table_size_, 0u);
  count_ = 0;
  return true;
}

bool RememberedSearches::NewSlot(const Search& search) {
  if (count_ == blocks_.size() * kBlock) {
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
  Recalled& slot = RecalledAt(count_);
  slot.len = static_cast<uint8_t>(search.len);
  slot.mode = static_cast<int8_t>(search.mode);
  std::memcpy(slot.word, search.word, search.len);
  return true;
}

void RememberedSearches::Remember(const Search& search, const Outcome& outcome) {
  if (search.len == 0 || search.len > kWordMax || search.mode < INT8_MIN || search.mode > INT8_MAX) return;
  size_t at = table_size_ != 0 ? Place(search) : 0;
  if (table_size_ == 0 || table_[at] == 0) {
    const size_t size_before = table_size_, count_before = count_;
    if (!MakeRoom()) return;
    if (table_size_ != size_before || count_ != count_before) at = Place(search);
    if (!NewSlot(search)) return;
    table_[at] = EntryOf(search.hash, count_++);
  }
  RecalledAt(NumberOf(table_[at])).outcome = outcome;
}

}  // namespace qx::dic
