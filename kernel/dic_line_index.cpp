#include "kernel/dic_line_index.h"

#include <cstring>
#include <new>

namespace qx::dic {
namespace {

uint64_t RangeKey(int32_t begin, int32_t end) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(begin)) << 32) | static_cast<uint32_t>(end);
}

// Up to 4 bytes from p as one little-endian number, zero past n.
uint32_t Head(const char* p, size_t n) {
  unsigned char bytes[4] = {};
  std::memcpy(bytes, p, n < 4 ? n : 4);
  uint32_t value;
  std::memcpy(&value, bytes, 4);
  return value;
}

}  // namespace

const LineIndex::Lines* LineIndex::Group(int32_t begin, int32_t end) {
  const uint64_t key = RangeKey(begin, end);
  try {
    auto found = groups_.find(key);
    if (found != groups_.end()) return &found->second;
    const char* first = data_ + begin;
    const char* stop = data_ + end;
    // Counted first, so the index takes no more memory than its lines need.
    size_t count = 0;
    for (const char* p = first; p < stop; ++count) {
      const auto* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(stop - p)));
      if (lf == nullptr) break;
      p = lf + 1;
    }
    Lines lines{std::make_unique<Line[]>(count), count};
    size_t n = 0;
    for (const char* p = first; n < count; ++n) {
      const auto* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(stop - p)));
      lines.line[n] =
          Line{Head(lf + 1, static_cast<size_t>(stop - lf - 1)), static_cast<uint32_t>(lf - data_)};
      p = lf + 1;
    }
    lines_ += count;
    return &groups_.emplace(key, std::move(lines)).first->second;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

int64_t LineIndex::FirstMatch(int32_t begin, int32_t end, const char* key, size_t key_len) {
  if (begin < 0 || end <= begin || static_cast<size_t>(end) > size_ || key_len == 0 || key[0] != '\n')
    return -1;
  const Lines* lines = Group(begin, end);
  if (lines == nullptr) return -2;
  // The key's bytes after its line feed, compared 4 at a time first.
  const size_t rest = key_len - 1;
  const size_t head_len = rest < 4 ? rest : 4;
  const uint32_t want = Head(key + 1, head_len);
  const uint32_t mask = head_len == 4 ? ~uint32_t{0} : (uint32_t{1} << (8 * head_len)) - 1;
  for (size_t n = 0; n < lines->count; ++n) {
    const Line& line = lines->line[n];
    if (((line.head ^ want) & mask) != 0) continue;
    if (line.pos + key_len > static_cast<size_t>(end)) continue;
    if (rest <= 4 || std::memcmp(data_ + line.pos + 5, key + 5, rest - 4) == 0) return line.pos;
  }
  return -1;
}

bool LineIndex::Length(uint64_t key, int32_t* length) const {
  auto found = lengths_.find(key);
  if (found == lengths_.end()) return false;
  *length = found->second;
  return true;
}

void LineIndex::KeepLength(uint64_t key, int32_t length) {
  try {
    lengths_.emplace(key, length);
  } catch (const std::bad_alloc&) {
    // Not kept: it is computed again next time.
  }
}

}  // namespace qx::dic
