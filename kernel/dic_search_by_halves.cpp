#include "kernel/dic_search_by_halves.h"

#include <cstring>

#include "kernel/dic_line_keys.h"

namespace qx::dic {

int64_t FirstMatchByHalves(const char* data, size_t size, int32_t begin, int32_t end, const char* key,
                           size_t key_len, const char* later, size_t later_len, bool* later_absent) {
  if (later_absent != nullptr) *later_absent = false;
  if (!SearchableRange(begin, end, size, key, key_len)) return -1;
  // The lines that begin with the key's first (up to 8) bytes have sort
  // keys in [low, high] and follow each other; the first of them that
  // matches whole is the first match in file order.
  const KeyRange range = RangeOf(key, key_len);
  const uint64_t low = range.low, high = range.high;
  const char* const stop = data + end;
  auto key_of = [&](const char* lf) { return LineKey(lf, stop); };
  // Every line feed before lo begins a line whose key is below low, every
  // one from hi on a line whose key is not; each step halves [lo, hi) at
  // the last line feed before its middle.
  // Each step reads a line far from the one before, most often a cache
  // miss: the places the next two steps may read, with the bytes before
  // them that the search for the line feed may read, are asked for at
  // once, so that their loads overlap.
  constexpr ptrdiff_t kLinear = 256;
  const char* lo = data + begin;
  const char* hi = stop;
  while (hi - lo > kLinear) {
    const ptrdiff_t span = hi - lo;
    for (ptrdiff_t eighth = 1; eighth < 8; ++eighth) {
      if (eighth == 4) continue;  // the middle, read now
      const ptrdiff_t at = span * eighth / 8;
      __builtin_prefetch(lo + at);
      if (at >= 64) __builtin_prefetch(lo + at - 64);
    }
    const char* mid = lo + (hi - lo) / 2;
    const auto* lf = static_cast<const char*>(memrchr(lo, '\n', static_cast<size_t>(mid - lo) + 1));
    if (lf == nullptr)
      lo = mid + 1;
    else if (key_of(lf) < low)
      lo = lf + 1;
    else
      hi = lf;
  }
  // The walk below reads on from lo.
  for (ptrdiff_t ahead = 0; ahead <= kLinear && ahead < stop - lo; ahead += 64)
    __builtin_prefetch(lo + ahead);
  // The lines that may match later: from its range on, up to the first
  // line above it. Those the walk below meets are compared; the rest stand
  // after the line it stops at, none when that line is above the range.
  const bool ask_later = later_absent != nullptr && SearchableRange(begin, end, size, later, later_len);
  const KeyRange later_range = ask_later ? RangeOf(later, later_len) : KeyRange{0, 0};
  bool later_may = !ask_later || later_range.low < low;
  int64_t found = -1;
  const char* last = FindLineFeed(lo, stop, [&](const char* lf) {
    const uint64_t k = key_of(lf);
    if (k < low) return false;
    if (!later_may && k >= later_range.low && k <= later_range.high &&
        WholeMatches(data, static_cast<uint32_t>(lf - data), end, later, later_len))
      later_may = true;
    if (k > high) return true;
    if (!WholeMatches(data, static_cast<uint32_t>(lf - data), end, key, key_len)) return false;
    found = lf - data;
    return true;
  });
  if (found == -1 && last != nullptr && key_of(last) <= later_range.high) later_may = true;
  if (ask_later) *later_absent = found == -1 && !later_may;
  return found;
}

}  // namespace qx::dic
