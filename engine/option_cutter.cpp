#include "engine/option_cutter.h"

#include <cstring>
#include <string>

#include "engine/engine_limits.h"
#include "kernel/byte_class.h"
#include "platform/paths.h"

namespace {

bool IsBlank(char c) { return qx::IsWhite(static_cast<unsigned char>(c)); }

// Whether the delimiter at p may start a new option.
bool CutsAt(const char* p) { return *p != '/' || !IsPathWord(p); }

}  // namespace

bool IsPathWord(const char* word) {
  if (word == nullptr || *word != '/') return false;
  size_t n = 0;
  while (word[n] != '\0' && !IsBlank(word[n])) ++n;
  if (std::memchr(word + 1, '/', n > 0 ? n - 1 : 0) != nullptr) return true;
  std::string name(word, n);
  return n > 1 && platform::PathExists(name.c_str());
}

const char* OptionCutter::Next(const char* text, const char* delimiters, char* out, size_t size) {
  if (size > 0) out[0] = '\0';
  const char* p;
  if (text != nullptr) {
    p = text;
    while (IsBlank(*p)) ++p;
  } else {
    p = next_;
  }
  next_ = nullptr;
  if (p == nullptr || *p == '\0') return nullptr;
  const char* end = nullptr;  // end of the option
  const char* q = p + 1;
  for (; *q != '\0'; ++q) {
    if (std::strchr(delimiters, *q) != nullptr && IsBlank(q[-1]) && CutsAt(q)) {
      end = q - 1;
      next_ = q;
      break;
    }
  }
  if (end == nullptr) end = q;
  size_t n = static_cast<size_t>(end - p);
  // A lone '-' or '/' at the end is dropped. Any other option of one
  // character is handed on: a plain word of one character is a name, and a
  // lone prefix before a further option is an option of its own.
  if (n == 1 && next_ == nullptr && std::strchr(delimiters, *p) != nullptr) return nullptr;
  if (size > 0) {
    size_t copy = n < size - 1 ? n : size - 1;
    std::memcpy(out, p, copy);
    out[copy] = '\0';
  }
  return p;
}

const char* split_options(const char* text, const char* delimiters, char* out) {
  static OptionCutter cutter;
  return cutter.Next(text, delimiters, out, kOptionSize);
}
