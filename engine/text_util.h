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

// A row prefix made of a line's beginning: from `from` on (the line's first
// token: a label or a number such as "4." or "d)"), every character but a
// TAB becomes a blank, so the prefix indents as the line's text does.
inline void BlankLabel(std::string& prefix, size_t from) {
  for (size_t i = from; i < prefix.size(); ++i) {
    if (prefix[i] != '\t') prefix[i] = ' ';
  }
}

}  // namespace engine
