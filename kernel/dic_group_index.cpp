#include "kernel/dic_group_index.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "kernel/dic_line_keys.h"

namespace qx::dic {
namespace {

// Lines indexed in a group before it is indexed whole.
constexpr size_t kOrderedFrom = 64;

// Head keys per sample of a group's ordered keys.
constexpr size_t kSampleStep = 16;

uint64_t RangeKey(int32_t begin, int32_t end) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(begin)) << 32) | static_cast<uint32_t>(end);
}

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

void GroupIndex::OrderByHead(Lines* lines, int32_t end) {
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

uint64_t GroupIndex::KeyAt(const Lines& lines, size_t i, int32_t end) const {
  if (!lines.head_keys.empty()) return lines.head_keys[i];
  return LineKey(data_ + lines.head_pos[i], data_ + end);
}

// The samples (every kSampleStep-th key) tell the block the place lies in:
// after sample s - 1, up to and with sample s; that block is searched by
// halves.
size_t GroupIndex::LowerBound(const Lines& lines, int32_t end, uint64_t value) const {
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

GroupIndex::Lines& GroupIndex::GroupOf(int32_t begin, int32_t end) {
  const uint64_t range = RangeKey(begin, end);
  if (const uint32_t* number = group_of_.Find(range)) return groups_[*number];
  groups_.push_back(Lines{begin, 0, begin, false, false, {}, {}, {}});
  try {
    group_of_.Insert(range, static_cast<uint32_t>(groups_.size() - 1));
  } catch (const std::bad_alloc&) {
    groups_.pop_back();
    throw;
  }
  return groups_.back();
}

int64_t GroupIndex::FirstMatchOrdered(const Lines& lines, int32_t end, const char* key,
                                      size_t key_len) const {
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
    if ((first < 0 || pos < first) && WholeMatches(data_, pos, end, key, key_len)) {
      first = pos;
      if (lines.in_file_order) break;
    }
  }
  return first;
}

int64_t GroupIndex::FirstMatchWalking(Lines* lines, int32_t begin, int32_t end, const char* key,
                                      size_t key_len) {
  // The key's first place in the group's bytes (at a line feed, as the
  // key begins with one), all of it before the group end; the walk goes
  // on to that line, or to the group end when there is none.
  const auto* hit =
      static_cast<const char*>(memmem(data_ + begin, static_cast<size_t>(end - begin), key, key_len));
  const int64_t at = hit != nullptr ? hit - data_ : -1;
  const int64_t upto = at < 0 ? end : at + 1;
  if (upto > lines->next) {
    uint32_t walked = 0;
    ForEachLineFeed(data_ + lines->next, data_ + upto, [&](const char*) { ++walked; });
    lines->walked += walked;
    lines_ += walked;
    lines->next = static_cast<int32_t>(upto);
  }
  return at;
}

int64_t GroupIndex::FirstMatch(int32_t begin, int32_t end, const char* key, size_t key_len) {
  if (!SearchableRange(begin, end, size_, key, key_len)) return -1;
  try {
    Lines& lines = GroupOf(begin, end);
    // A group that searches have walked far into, or to its end, is indexed
    // whole and its lines are ordered by their first bytes.
    if (!lines.ordered && (lines.next >= end || lines.walked >= kOrderedFrom)) OrderByHead(&lines, end);
    if (lines.ordered) return FirstMatchOrdered(lines, end, key, key_len);
    return FirstMatchWalking(&lines, begin, end, key, key_len);
  } catch (const std::bad_alloc&) {
    return -2;
  }
}

}  // namespace qx::dic
