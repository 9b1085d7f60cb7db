#include "kernel/change_table.h"

#include <cstring>

#include "kernel/byte_groups.h"

namespace qx {

ChangeTable::ChangeTable(const char* text) : source_(text != nullptr ? text : "") {
  const char* base = source_.c_str();
  const char* line = base;
  if (line[0] == '\r' && line[1] == '\n') line += 2;
  while (*line != '\0') {
    const size_t key_len = std::strcspn(line, "=\r");
    const char* line_end = line + std::strcspn(line, "\r");
    if (key_len > 0) {
      const bool replaces = line[key_len] == '=';
      const char* rep = replaces ? line + key_len + 1 : line_end;
      keys_.push_back(Key{static_cast<uint32_t>(line - base), static_cast<uint32_t>(key_len),
                          static_cast<uint32_t>(rep - base), static_cast<uint32_t>(line_end - rep),
                          replaces});
    }
    line = *line_end == '\r' ? line_end + 1 : line_end;
    if (*line == '\n') ++line;
  }
  for (const Key& k : keys_) shortest_ = k.key_len < shortest_ ? k.key_len : shortest_;
  // Grouped by first character, in line order inside each.
  by_first_ = GroupByByte(
      keys_.size(), [&](std::size_t n) { return base[keys_[n].key]; }, first_begin_);
  for (const Key& k : keys_) {
    const unsigned first = static_cast<unsigned char>(base[k.key]);
    for (unsigned second = 0; second < 256; ++second) {
      if (k.key_len == 1 || second == static_cast<unsigned char>(base[k.key + 1])) {
        const unsigned pair = first << 8 | second;
        pairs_[pair / 64] |= uint64_t{1} << (pair % 64);
      }
    }
  }
}

bool ChangeTable::CompiledFrom(const char* text) const {
  // The terminator takes part: a longer or shorter text differs there.
  return text != nullptr && std::strncmp(text, source_.c_str(), source_.size() + 1) == 0;
}

namespace {

// The key (no NUL in it) begins text; its first byte is known to match.
bool RestMatches(const char* text, const char* key, size_t key_len) {
  for (size_t i = 1; i < key_len; ++i)
    if (text[i] != key[i]) return false;
  return true;
}

}  // namespace

bool ChangeTable::MayChange(const char* text, size_t n) const {
  const char* base = source_.c_str();
  // No key fits in fewer bytes than the shortest one: the positions closer
  // to the end than that, and words shorter than it, are passed over.
  if (n < shortest_) return false;
  for (size_t i = 0; i <= n - shortest_; ++i) {
    // The byte after the last is the terminator Apply sees there.
    const unsigned next = i + 1 < n ? static_cast<unsigned char>(text[i + 1]) : 0u;
    const unsigned pair = static_cast<unsigned>(static_cast<unsigned char>(text[i])) << 8 | next;
    if ((pairs_[pair / 64] >> (pair % 64) & 1) == 0) continue;
    // A key that begins like this one: Apply tries every position, so a
    // text in which no key matches whole is copied as it is.
    const auto c = static_cast<unsigned char>(text[i]);
    for (uint32_t k = first_begin_[c]; k < first_begin_[c + 1]; ++k) {
      const Key& key = keys_[by_first_[k]];
      if (key.key_len <= n - i && RestMatches(text + i, base + key.key, key.key_len)) return true;
    }
  }
  return false;
}

char* ChangeTable::Apply(const char* src, char* output, size_t size) const {
  if (output == nullptr || size == 0) return output;
  char* out = output;
  char* out_end = output + size - 1;  // room for the terminator
  if (src == nullptr) src = "";
  const char* base = source_.c_str();
  const char* p = src;
  while (*p != '\0' && out < out_end) {
    const unsigned pair =
        static_cast<unsigned>(static_cast<unsigned char>(p[0])) << 8 | static_cast<unsigned char>(p[1]);
    if ((pairs_[pair / 64] >> (pair % 64) & 1) == 0) {
      *out++ = *p++;  // no key begins here
      continue;
    }
    bool replaced = false;
    uint32_t from = 0;  // the first line still to try at this position
    for (bool moved = true; moved && *p != '\0' && !replaced;) {
      moved = false;
      const auto c = static_cast<unsigned char>(*p);
      for (uint32_t i = first_begin_[c]; i < first_begin_[c + 1]; ++i) {
        const uint32_t n = by_first_[i];
        if (n < from) continue;
        const Key& k = keys_[n];
        if (!RestMatches(p, base + k.key, k.key_len)) continue;
        p += k.key_len;
        if (k.replaces) {
          size_t len = k.replacement_len;
          const auto room = static_cast<size_t>(out_end - out);
          if (len > room) len = room;
          std::memcpy(out, base + k.replacement, len);
          out += len;
          replaced = true;
        } else {
          from = n + 1;
          moved = true;
        }
        break;
      }
    }
    if (!replaced && *p != '\0' && out < out_end) *out++ = *p++;
  }
  *out = '\0';
  return output;
}

}  // namespace qx
