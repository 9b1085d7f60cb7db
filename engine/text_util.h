// Bounded text helpers of the engine: every fixed field is filled with a
// bound.
#pragma once

#include <cctype>
#include <cstddef>
#include <cstring>

namespace engine {

// Copies src into dst (size bytes), cut to fit; true when nothing was cut.
inline bool CopyText(char* dst, size_t size, const char* src) {
  if (size == 0) return false;
  size_t n = std::strlen(src);
  bool fits = n < size;
  if (!fits) n = size - 1;
  std::memmove(dst, src, n);
  dst[n] = '\0';
  return fits;
}

// Appends src to the text in dst (size bytes), cut to fit.
inline bool AppendText(char* dst, size_t size, const char* src) {
  size_t used = strnlen(dst, size);
  if (used >= size) return false;
  return CopyText(dst + used, size - used, src);
}

template <size_t N>
inline bool CopyText(char (&dst)[N], const char* src) {
  return CopyText(dst, N, src);
}

template <size_t N>
inline bool AppendText(char (&dst)[N], const char* src) {
  return AppendText(dst, N, src);
}

inline bool IsWhite(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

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

}  // namespace engine
