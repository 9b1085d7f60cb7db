// Bounded copies into fixed text fields: every copy is cut to the field and
// always terminated, so no input can write past a field.
#pragma once

#include <cstddef>
#include <cstring>

namespace qx {

// Copies at most n characters of src (stopping at its NUL) into out, a field
// of size bytes; true when nothing was cut.
inline bool CopyText(char* out, size_t size, const char* src, size_t n) {
  if (out == nullptr || size == 0) return false;
  size_t len = src != nullptr ? strnlen(src, n) : 0;
  bool fits = len < size;
  if (!fits) len = size - 1;
  if (len > 0) std::memmove(out, src, len);
  out[len] = '\0';
  return fits;
}

// Copies src into out (size bytes), cut to fit; true when nothing was cut.
inline bool CopyText(char* out, size_t size, const char* src) {
  return CopyText(out, size, src, static_cast<size_t>(-1));
}

// Copies src up to its first CR or LF.
inline bool CopyLine(char* out, size_t size, const char* src) {
  return CopyText(out, size, src, src != nullptr ? std::strcspn(src, "\r\n") : 0);
}

// Appends src to the text in out (size bytes), cut to fit.
inline bool AppendText(char* out, size_t size, const char* src) {
  size_t used = strnlen(out, size);
  if (used >= size) return false;
  return CopyText(out + used, size - used, src);
}

template <size_t N>
inline bool CopyText(char (&out)[N], const char* src) {
  return CopyText(out, N, src);
}

template <size_t N>
inline bool AppendText(char (&out)[N], const char* src) {
  return AppendText(out, N, src);
}

}  // namespace qx
