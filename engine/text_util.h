// Bounded text helpers of the engine: every fixed field is filled with a
// bound.
#pragma once

#include <cctype>
#include <cstddef>
#include <cstring>
#include <string>

#include "kernel/byte_class.h"
#include "kernel/text_copy.h"

namespace engine {

// Bounded copies into fixed fields (cut to fit; true when nothing was cut).
using qx::AppendText;
using qx::CopyText;

using qx::IsWhite;

// Upper case of an ASCII letter; every other byte unchanged.
inline char Upper(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') ? static_cast<char>(u - 'a' + 'A') : c;
}

inline bool EqualsNoCase(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    if (Upper(*a) != Upper(*b)) return false;
  }
  return *a == *b;
}

// The prefix of the rows that a line's text wraps to: the line's
// indentation (up to first_token) and, when the text begins after a label
// or number that stands apart ("4. ", "d) ", "* "), blanks in the label's
// place, so the rows go on under the text and never repeat the label. A
// label glued to its word ("*max*", "--fixup") leaves the indentation
// alone. A TAB stays a TAB; a text shorter than the prefix is padded.
inline std::string RowPrefix(const char* text, size_t first_token, size_t current) {
  const size_t length = strnlen(text, current);
  const bool apart =
      current > first_token && current <= length && IsWhite(static_cast<unsigned char>(text[current - 1]));
  const size_t n = apart ? current : first_token;
  std::string prefix(text, n < length ? n : length);
  prefix.resize(n, ' ');
  for (size_t i = first_token; i < n; ++i) {
    if (prefix[i] != '\t') prefix[i] = ' ';
  }
  return prefix;
}

}  // namespace engine
