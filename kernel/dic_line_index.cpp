#include "kernel/dic_line_index.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace qx::dic {
namespace {

uint64_t RangeKey(int32_t begin, int32_t end) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(begin)) << 32) | static_cast<uint32_t>(end);
}

// Up to 8 bytes from p as two little-endian numbers, zero past n.
void Head(const char* p, size_t n, uint32_t head[2]) {
  unsigned char bytes[8] = {};
  std::memcpy(bytes, p, n < 8 ? n : 8);
  std::memcpy(head, bytes, 8);
}

// Masks that keep the first n of 8 bytes, as two halves.
void HeadMask(size_t n, uint32_t mask[2]) {
  for (int half = 0; half < 2; ++half) {
    const size_t bytes = n > 4 * static_cast<size_t>(half) ? n - 4 * half : 0;
    mask[half] = bytes >= 4 ? ~uint32_t{0} : (uint32_t{1} << (8 * bytes)) - 1;
  }
}

}  // namespace

const LineIndex::Lines* LineIndex::Group(int32_t begin, int32_t end) {
  const uint64_t key = RangeKey(begin, end);
  try {
    auto found = groups_.find(key);
    if (found != groups_.end()) return &found->second;
    scratch_.clear();
    const char* p = data_ + begin;
    const char* stop = data_ + end;
    while (p < stop) {
      const auto* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(stop - p)));
      if (lf == nullptr) break;
      Line line;
      Head(lf + 1, static_cast<size_t>(stop - lf - 1), line.head);
      line.pos = static_cast<uint32_t>(lf - data_);
      scratch_.push_back(line);
      p = lf + 1;
    }
    // Copied out at its size, so the index takes no more memory than its
    // lines need.
    Lines lines{std::make_unique<Line[]>(scratch_.size()), scratch_.size()};
    std::copy(scratch_.begin(), scratch_.end(), lines.line.get());
    lines_ += lines.count;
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
  // The key's bytes after its line feed, compared 8 at a time first.
  const size_t rest = key_len - 1;
  uint32_t want[2], mask[2];
  Head(key + 1, rest, want);
  HeadMask(rest, mask);
  for (size_t n = 0; n < lines->count; ++n) {
    const Line& line = lines->line[n];
    if (((line.head[0] ^ want[0]) & mask[0]) != 0 || ((line.head[1] ^ want[1]) & mask[1]) != 0) continue;
    if (line.pos + key_len > static_cast<size_t>(end)) continue;
    if (rest <= 8 || std::memcmp(data_ + line.pos + 9, key + 9, rest - 8) == 0) return line.pos;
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
