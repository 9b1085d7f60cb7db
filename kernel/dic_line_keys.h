// The sort key of an article line and the walk over a range's line feeds,
// shared by the group index and the search by halves. Both compare lines by
// the first 8 bytes of their headwords, read as one number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qx::dic {

// The 8 head bytes as one number that orders like the bytes.
inline uint64_t SortKey(const uint32_t head[2]) {
  return (static_cast<uint64_t>(__builtin_bswap32(head[0])) << 32) | __builtin_bswap32(head[1]);
}

// The sort key of a line's head: the 8 bytes as SortKey gives them, with
// the bytes from the first '*' on (the end of the headword) taken as zero.
// Groups hold their articles in the order of their headwords, and a
// headword that continues ("ice cream") follows its shorter self ("ice")
// in that order though its blank is below the '*' in the bytes; this key
// orders the lines as the headwords are, so in such a group the key order
// is the file order.
inline uint64_t OrderKey(const uint32_t head[2]) {
  const uint64_t k = SortKey(head);
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  const uint64_t x = k ^ 0x2A2A2A2A2A2A2A2Aull;                 // a '*' byte becomes zero
  const uint64_t stars = ~(((x & kLow7) + kLow7) | x | kLow7);  // the high bit of each zero byte
  if (stars == 0) return k;
  const int first = __builtin_clzll(stars) / 8;  // bytes before the first '*'
  return first == 0 ? 0 : k & (~uint64_t{0} << (64 - 8 * first));
}

// Up to 8 bytes from p as two little-endian numbers, zero past n.
inline void Head(const char* p, size_t n, uint32_t head[2]) {
  if (n >= 8) {  // the common case: one load
    std::memcpy(head, p, 8);
    return;
  }
  unsigned char bytes[8] = {};
  std::memcpy(bytes, p, n);
  std::memcpy(head, bytes, 8);
}

// The sort key of the line after the line feed at lf, its bytes read up
// to stop.
inline uint64_t LineKey(const char* lf, const char* stop) {
  uint32_t head[2];
  Head(lf + 1, static_cast<size_t>(stop - lf - 1), head);
  return OrderKey(head);
}

// The sort keys of the lines that begin with the key's first (up to 8)
// bytes after its line feed: [low, high].
struct KeyRange {
  uint64_t low, high;
};
inline KeyRange RangeOf(const char* key, size_t key_len) {
  uint32_t want[2], mask[2];
  Head(key + 1, key_len - 1, want);
  // Masks that keep the first key_len - 1 of 8 bytes, as two halves.
  for (int half = 0; half < 2; ++half) {
    const size_t bytes = key_len - 1 > 4 * static_cast<size_t>(half) ? key_len - 1 - 4 * half : 0;
    mask[half] = bytes >= 4 ? ~uint32_t{0} : (uint32_t{1} << (8 * bytes)) - 1;
  }
  const uint64_t low = OrderKey(want) & SortKey(mask);
  return {low, low | ~SortKey(mask)};
}

// A search of [begin, end) in size bytes of data for a key that begins
// with a line feed; any other asks for nothing and finds nothing.
inline bool SearchableRange(int32_t begin, int32_t end, size_t size, const char* key, size_t key_len) {
  return begin >= 0 && end > begin && static_cast<size_t>(end) <= size && key_len != 0 && key[0] == '\n';
}

// All the bytes of the key after its line feed follow the line feed at
// pos of data, before end.
inline bool WholeMatches(const char* data, uint32_t pos, int32_t end, const char* key, size_t key_len) {
  if (pos + key_len > static_cast<size_t>(end)) return false;
  return std::memcmp(data + pos + 1, key + 1, key_len - 1) == 0;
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

}  // namespace qx::dic
