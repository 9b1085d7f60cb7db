#include "kernel/dic_line_index.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "kernel/fnv_hash.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qx::dic {
namespace {

// Lines indexed in a group before it is indexed whole.
constexpr size_t kOrderedFrom = 64;

// The 8 head bytes as one number that orders like the bytes.
uint64_t SortKey(const uint32_t head[2]) {
  return (static_cast<uint64_t>(__builtin_bswap32(head[0])) << 32) | __builtin_bswap32(head[1]);
}

// The sort key of a line's head: the 8 bytes as SortKey gives them, with
// the bytes from the first '*' on (the end of the headword) taken as zero.
// Groups hold their articles in the order of their headwords, and a
// headword that continues ("ice cream") follows its shorter self ("ice")
// in that order though its blank is below the '*' in the bytes; this key
// orders the lines as the headwords are, so in such a group the key order
// is the file order.
uint64_t OrderKey(const uint32_t head[2]) {
  const uint64_t k = SortKey(head);
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  const uint64_t x = k ^ 0x2A2A2A2A2A2A2A2Aull;                 // a '*' byte becomes zero
  const uint64_t stars = ~(((x & kLow7) + kLow7) | x | kLow7);  // the high bit of each zero byte
  if (stars == 0) return k;
  const int first = __builtin_clzll(stars) / 8;  // bytes before the first '*'
  return first == 0 ? 0 : k & (~uint64_t{0} << (64 - 8 * first));
}

uint64_t RangeKey(int32_t begin, int32_t end) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(begin)) << 32) | static_cast<uint32_t>(end);
}

// Up to 8 bytes from p as two little-endian numbers, zero past n.
void Head(const char* p, size_t n, uint32_t head[2]) {
  if (n >= 8) {  // the common case: one load
    std::memcpy(head, p, 8);
    return;
  }
  unsigned char bytes[8] = {};
  std::memcpy(bytes, p, n);
  std::memcpy(head, bytes, 8);
}

// Masks that keep the first n of 8 bytes, as two halves.
void HeadMask(size_t n, uint32_t mask[2]) {
  for (int half = 0; half < 2; ++half) {
    const size_t bytes = n > 4 * static_cast<size_t>(half) ? n - 4 * half : 0;
    mask[half] = bytes >= 4 ? ~uint32_t{0} : (uint32_t{1} << (8 * bytes)) - 1;
  }
}

// The sort key of the line after the line feed at lf, its bytes read up
// to stop.
uint64_t LineKey(const char* lf, const char* stop) {
  uint32_t head[2];
  Head(lf + 1, static_cast<size_t>(stop - lf - 1), head);
  return OrderKey(head);
}

// The sort keys of the lines that begin with the key's first (up to 8)
// bytes after its line feed: [low, high].
struct KeyRange {
  uint64_t low, high;
};
KeyRange RangeOf(const char* key, size_t key_len) {
  uint32_t want[2], mask[2];
  Head(key + 1, key_len - 1, want);
  HeadMask(key_len - 1, mask);
  const uint64_t low = OrderKey(want) & SortKey(mask);
  return {low, low | ~SortKey(mask)};
}

// Head keys per sample of a group's ordered keys.
constexpr size_t kSampleStep = 16;

// The first of the n keys from keys on whose key is not below value: a
// binary search whose steps choose their half without a branch, since the
// halves a search takes cannot be predicted.
size_t LowerBound(const uint64_t* keys, size_t n, uint64_t value) {
  if (n == 0) return 0;
  const uint64_t* base = keys;
  while (n > 1) {
    const size_t half = n / 2;
    base = base[half] < value ? base + half : base;
    n -= half;
  }
  return static_cast<size_t>(base - keys) + (*base < value ? 1 : 0);
}

// Calls visit with each line feed in [p, stop), in order, until visit
// answers true; answers where that line feed stands, or NULL. Lines of a
// group are short, so the bytes are compared 16 at a time and the line
// feeds taken from a bit mask, rather than searched for one by one.
template <typename Visit>
const char* FindLineFeed(const char* p, const char* stop, Visit visit) {
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n');
  for (; stop - p >= 16; p += 16) {
    auto mask = static_cast<uint32_t>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), lf)));
    for (; mask != 0; mask &= mask - 1)
      if (visit(p + __builtin_ctz(mask))) return p + __builtin_ctz(mask);
  }
#endif
  for (; p < stop;) {
    const auto* at = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(stop - p)));
    if (at == nullptr) break;
    if (visit(at)) return at;
    p = at + 1;
  }
  return nullptr;
}

// Calls visit with each line feed in [p, stop), in order.
template <typename Visit>
void ForEachLineFeed(const char* p, const char* stop, Visit visit) {
  FindLineFeed(p, stop, [&](const char* lf) {
    visit(lf);
    return false;
  });
}

// Sorts the keys, and the offsets with them. The keys are nearly in order,
// so they are moved into place one by one while that stays cheap; a group
// far from order is sorted outright.
void SortByKey(std::vector<uint64_t>* keys, std::vector<uint32_t>* pos) {
  struct Keyed {
    uint64_t key;
    uint32_t pos;
  };
  const size_t n = keys->size();
  std::vector<Keyed> order(n);
  for (size_t i = 0; i < n; ++i) order[i] = Keyed{(*keys)[i], (*pos)[i]};
  size_t moves_left = 4 * n;
  bool placed = true;
  for (size_t i = 1; i < n && placed; ++i) {
    const Keyed x = order[i];
    size_t j = i;
    for (; j > 0 && order[j - 1].key > x.key; --j) {
      order[j] = order[j - 1];
      if (moves_left > 0)
        --moves_left;
      else
        placed = false;
    }
    order[j] = x;
  }
  if (!placed)
    std::sort(order.begin(), order.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
  for (size_t i = 0; i < n; ++i) {
    (*keys)[i] = order[i].key;
    (*pos)[i] = order[i].pos;
  }
}

}  // namespace

void LineIndex::OrderByHead(Lines* lines, int32_t end) {
  // Built aside and put in place at the end, so that a failed allocation
  // leaves the group as it was. One pass over the group's bytes finds its
  // lines, takes every kSampleStep-th key and tells whether the keys rise
  // in file order, as they do in every group our compiler writes; only a
  // group whose keys do not rise keeps them, sorted.
  std::vector<uint32_t> pos;
  std::vector<uint64_t> samples;
  pos.reserve(static_cast<size_t>(end - lines->begin) / 32 + 1);
  bool rising = true;
  uint64_t last = 0;
  ForEachLineFeed(data_ + lines->begin, data_ + end, [&](const char* lf) {
    const uint64_t key = LineKey(lf, data_ + end);
    if (key < last) rising = false;
    last = key;
    if (pos.size() % kSampleStep == 0) samples.push_back(key);
    pos.push_back(static_cast<uint32_t>(lf - data_));
  });
  std::vector<uint64_t> keys;
  if (!rising) {
    // Lines with equal keys may stand in any order: a search takes the
    // lowest offset among them.
    keys.reserve(pos.size());
    for (const uint32_t at : pos) keys.push_back(LineKey(data_ + at, data_ + end));
    SortByKey(&keys, &pos);
    samples.clear();
    for (size_t i = 0; i < keys.size(); i += kSampleStep) samples.push_back(keys[i]);
  }
  lines->in_file_order = rising || std::is_sorted(pos.begin(), pos.end());
  lines_ += pos.size() > lines->walked ? pos.size() - lines->walked : 0;
  // In file order the keys can be read from the lines themselves.
  if (lines->in_file_order) std::vector<uint64_t>().swap(keys);
  lines->head_keys.swap(keys);
  lines->head_pos.swap(pos);
  lines->head_samples.swap(samples);
  lines->next = end;
  lines->ordered = true;
}

uint64_t LineIndex::KeyAt(const Lines& lines, size_t i, int32_t end) const {
  if (!lines.head_keys.empty()) return lines.head_keys[i];
  return LineKey(data_ + lines.head_pos[i], data_ + end);
}

// The samples (every kSampleStep-th key) tell the block the place lies in:
// after sample s - 1, up to and with sample s; that block is searched by
// halves.
size_t LineIndex::LowerBound(const Lines& lines, int32_t end, uint64_t value) const {
  const std::vector<uint64_t>& samples = lines.head_samples;
  const size_t s = qx::dic::LowerBound(samples.data(), samples.size(), value);
  size_t from = s > 0 ? (s - 1) * kSampleStep + 1 : 0;
  size_t to = std::min(s * kSampleStep, lines.head_pos.size());
  while (from < to) {
    const size_t mid = from + (to - from) / 2;
    if (KeyAt(lines, mid, end) < value)
      from = mid + 1;
    else
      to = mid;
  }
  return from;
}

bool LineIndex::WholeMatches(uint32_t pos, int32_t end, const char* key, size_t key_len) const {
  if (pos + key_len > static_cast<size_t>(end)) return false;
  return std::memcmp(data_ + pos + 1, key + 1, key_len - 1) == 0;
}

int64_t LineIndex::FirstMatchInOrder(int32_t begin, int32_t end, const char* key, size_t key_len) const {
  // The lines that begin with the key's first (up to 8) bytes have sort
  // keys in [low, high] and follow each other; the first of them that
  // matches whole is the first match in file order.
  const KeyRange range = RangeOf(key, key_len);
  const uint64_t low = range.low, high = range.high;
  const char* const stop = data_ + end;
  auto key_of = [&](const char* lf) { return LineKey(lf, stop); };
  // Every line feed before lo begins a line whose key is below low, every
  // one from hi on a line whose key is not; each step halves [lo, hi) at
  // the last line feed before its middle.
  constexpr ptrdiff_t kLinear = 256;
  const char* lo = data_ + begin;
  const char* hi = stop;
  while (hi - lo > kLinear) {
    const char* mid = lo + (hi - lo) / 2;
    const auto* lf = static_cast<const char*>(memrchr(lo, '\n', static_cast<size_t>(mid - lo) + 1));
    if (lf == nullptr)
      lo = mid + 1;
    else if (key_of(lf) < low)
      lo = lf + 1;
    else
      hi = lf;
  }
  int64_t found = -1;
  FindLineFeed(lo, stop, [&](const char* lf) {
    const uint64_t k = key_of(lf);
    if (k < low) return false;
    if (k > high) return true;
    if (!WholeMatches(static_cast<uint32_t>(lf - data_), end, key, key_len)) return false;
    found = lf - data_;
    return true;
  });
  return found;
}

int64_t LineIndex::FirstMatch(int32_t begin, int32_t end, const char* key, size_t key_len, bool sorted) {
  if (begin < 0 || end <= begin || static_cast<size_t>(end) > size_ || key_len == 0 || key[0] != '\n')
    return -1;
  if (sorted) return FirstMatchInOrder(begin, end, key, key_len);
  try {
    const uint64_t range = RangeKey(begin, end);
    const uint32_t* number = group_of_.Find(range);
    if (number == nullptr) {
      groups_.push_back(Lines{begin, 0, begin, false, false, {}, {}, {}});
      try {
        group_of_.Insert(range, static_cast<uint32_t>(groups_.size() - 1));
      } catch (const std::bad_alloc&) {
        groups_.pop_back();
        throw;
      }
    }
    Lines& lines = groups_[number != nullptr ? *number : groups_.size() - 1];
    // A group that searches have walked far into, or to its end, is indexed
    // whole and its lines are ordered by their first bytes.
    if (!lines.ordered && (lines.next >= end || lines.walked >= kOrderedFrom)) OrderByHead(&lines, end);
    if (lines.ordered) {
      // The lines whose head begins with the key's first (up to 8) bytes
      // follow each other in key order; the first match in file order is
      // the one with the lowest offset, which is the first one met when
      // the key order is the file order. The key of a line does not keep
      // its bytes after a '*', so each line is compared whole.
      const KeyRange range = RangeOf(key, key_len);
      const uint64_t low = range.low, high = range.high;
      const size_t count = lines.head_pos.size();
      size_t at = LowerBound(lines, end, low);
      int64_t first = -1;
      for (; at < count && KeyAt(lines, at, end) <= high; ++at) {
        const uint32_t pos = lines.head_pos[at];
        if ((first < 0 || pos < first) && WholeMatches(pos, end, key, key_len)) {
          first = pos;
          if (lines.in_file_order) break;
        }
      }
      return first;
    }
    // The key's first place in the group's bytes (at a line feed, as the
    // key begins with one), all of it before the group end; the walk goes
    // on to that line, or to the group end when there is none.
    const auto* hit =
        static_cast<const char*>(memmem(data_ + begin, static_cast<size_t>(end - begin), key, key_len));
    const int64_t at = hit != nullptr ? hit - data_ : -1;
    const int64_t upto = at < 0 ? end : at + 1;
    if (upto > lines.next) {
      uint32_t walked = 0;
      ForEachLineFeed(data_ + lines.next, data_ + upto, [&](const char*) { ++walked; });
      lines.walked += walked;
      lines_ += walked;
      lines.next = static_cast<int32_t>(upto);
    }
    return at;
  } catch (const std::bad_alloc&) {
    return -2;
  }
}

bool LineIndex::Length(uint64_t key, int32_t* length) const {
  const uint32_t* found = lengths_.Find(key);
  if (found == nullptr) return false;
  *length = static_cast<int32_t>(*found);
  return true;
}

void LineIndex::KeepLength(uint64_t key, int32_t length) {
  try {
    if (lengths_.Find(key) == nullptr) lengths_.Insert(key, static_cast<uint32_t>(length));
  } catch (const std::bad_alloc&) {
    // Not kept: it is computed again next time.
  }
}

LineIndex::Cell* LineIndex::CellFor(uint32_t head) {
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

namespace {
// Entries of the table of remembered searches: the first table, and the
// largest. A table doubles when three quarters full; the largest, once
// three quarters full, is emptied for the searches to come, and its
// searches' blocks are used again.
constexpr size_t kRecallFirstEntries = 512;
constexpr size_t kRecallMostEntries = 8192;
constexpr uint32_t kRecallTag = 0xFFFF0000u;

// The hash of a search: its place in a table is in the low bits, its tag
// in the high 16.
uint32_t RecallHash(const char* word, size_t len, short mode) {
  uint32_t hash = qx::kFnvBasis ^ static_cast<uint8_t>(mode);
  for (size_t i = 0; i < len; ++i) hash = qx::FnvStep(hash, static_cast<uint8_t>(word[i]));
  return hash * 0x9E3779B1u;
}

// The entry of the table for the search of number whose hash is hash, and
// back.
uint32_t EntryOf(uint32_t hash, size_t number) {
  return (hash & kRecallTag) | static_cast<uint32_t>(number + 1);
}
size_t NumberOf(uint32_t entry) { return (entry & ~kRecallTag) - 1; }
}  // namespace

bool LineIndex::Recalled::Holds(const char* search_word, size_t search_len, short search_mode) const {
  return len == search_len && mode == search_mode && std::memcmp(word, search_word, search_len) == 0;
}

size_t LineIndex::RecallPlace(uint32_t hash, const char* word, size_t len, short mode) const {
  const size_t mask = recall_size_ - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const uint32_t entry = recall_table_[i];
    if (entry == 0) return i;
    if ((entry & kRecallTag) == (hash & kRecallTag) && RecalledAt(NumberOf(entry)).Holds(word, len, mode))
      return i;
  }
}

void LineIndex::Enter(size_t number) {
  const Recalled& slot = RecalledAt(number);
  const uint32_t hash = RecallHash(slot.word, slot.len, slot.mode);
  recall_table_[RecallPlace(hash, slot.word, slot.len, slot.mode)] = EntryOf(hash, number);
}

uint32_t LineIndex::RecalledEntry(const char* word, size_t len, short mode) const {
  if (recall_size_ == 0 || len == 0 || len > kRecallWord) return 0;
  return recall_table_[RecallPlace(RecallHash(word, len, mode), word, len, mode)];
}

const LineIndex::Outcome* LineIndex::Recall(const char* word, size_t len, short mode) const {
  const uint32_t entry = RecalledEntry(word, len, mode);
  latest_ = entry != 0 ? NumberOf(entry) + 1 : 0;
  return entry != 0 ? &RecalledAt(NumberOf(entry)).outcome : nullptr;
}

unsigned char* LineIndex::Note(const char* word, size_t len, short mode) {
  // Mostly the note of the search just recalled or remembered: the slot
  // itself tells whether it holds this search.
  if (latest_ != 0 && latest_ <= recalled_count_ && RecalledAt(latest_ - 1).Holds(word, len, mode))
    return RecalledAt(latest_ - 1).note;
  const uint32_t entry = RecalledEntry(word, len, mode);
  return entry != 0 ? RecalledAt(NumberOf(entry)).note : nullptr;
}

bool LineIndex::GrowRecallTable() {
  const size_t size = recall_size_ == 0 ? kRecallFirstEntries : 2 * recall_size_;
  std::unique_ptr<uint32_t[], FreeBlock> grown(static_cast<uint32_t*>(std::calloc(size, sizeof(uint32_t))));
  if (!grown) return false;
  recall_table_.swap(grown);
  recall_size_ = size;
  for (size_t number = 0; number < recalled_count_; ++number) Enter(number);
  return true;
}

void LineIndex::Remember(const char* word, size_t len, short mode, const Outcome& outcome) {
  if (len == 0 || len > kRecallWord || mode < INT8_MIN || mode > INT8_MAX) return;
  const uint32_t entry = RecalledEntry(word, len, mode);
  size_t number;
  if (entry != 0) {
    number = NumberOf(entry);
  } else {
    if (4 * (recalled_count_ + 1) > 3 * recall_size_) {
      if (recall_size_ < kRecallMostEntries) {
        if (!GrowRecallTable()) return;  // not remembered: searched again next time
      } else {
        // Full at its largest: the remembered searches are forgotten.
        std::fill_n(recall_table_.get(), recall_size_, 0u);
        recalled_count_ = 0;
      }
    }
    number = recalled_count_;
    if (number == recall_blocks_.size() * kRecallBlock) {
      // Filled as searches are remembered, so it is not cleared.
      std::unique_ptr<Recalled[], FreeBlock> block(
          static_cast<Recalled*>(std::malloc(kRecallBlock * sizeof(Recalled))));
      if (!block) return;
      try {
        recall_blocks_.push_back(std::move(block));
      } catch (const std::bad_alloc&) {
        return;
      }
    }
    Recalled& slot = RecalledAt(number);
    slot.len = static_cast<uint8_t>(len);
    slot.mode = static_cast<int8_t>(mode);
    std::memcpy(slot.word, word, len);
    Enter(number);
    ++recalled_count_;
  }
  Recalled& slot = RecalledAt(number);
  slot.outcome = outcome;
  std::memset(slot.note, 0, sizeof slot.note);
  latest_ = number + 1;
}

size_t LineIndex::Table::SlotOf(uint64_t key) const {
  // Fibonacci hashing spreads neighbouring offsets over the table.
  return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & (slots_.size() - 1);
}

const uint32_t* LineIndex::Table::Find(uint64_t key) const {
  if (slots_.empty()) return nullptr;
  for (size_t i = SlotOf(key);; i = (i + 1) & (slots_.size() - 1)) {
    const Slot& slot = slots_[i];
    if (!slot.used) return nullptr;
    if (slot.key == key) return &slot.value;
  }
}

void LineIndex::Table::Insert(uint64_t key, uint32_t value) {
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
