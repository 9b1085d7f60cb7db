// Which of the characters that the variant choice looks for a translation
// holds, taken in one pass over it. The choice asks the same text again and
// again whether it holds a label's ')', a meaning's ';' or '{', a grammar
// code's '[', a blank or a form digit; a clear bit answers "no" without a
// scan. A set bit only says "perhaps": the caller then scans as before.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace qx::gener {

enum TextClass : uint8_t {
  kHasBrace = 1,      // '{'
  kHasSemicolon = 2,  // ';'
  kHasClose = 4,      // ')'
  kHasBracket = 8,    // '['
  kHasDigit = 16,     // '0' to '9'
  kHasBlank = 32,     // ' '
  // A byte at which the variant split stops to look closer: the end of the
  // text, a group ('{', '['), a variant's letter ('#', 'A' to 'Z', 'W'
  // among them) and '\'.
  kVariantStop = 64,
};
inline constexpr uint8_t kAnyClass =
    kHasBrace | kHasSemicolon | kHasClose | kHasBracket | kHasDigit | kHasBlank;

inline constexpr std::array<uint8_t, 256> kTextClasses = [] {
  std::array<uint8_t, 256> t{};
  t['{'] = kHasBrace | kVariantStop;
  t[';'] = kHasSemicolon;
  t[')'] = kHasClose;
  t['['] = kHasBracket | kVariantStop;
  for (int c = '0'; c <= '9'; ++c) t[c] = kHasDigit;
  t[' '] = kHasBlank;
  t[0] = kVariantStop;
  t['#'] = kVariantStop;
  t['\\'] = kVariantStop;
  for (int c = 'A'; c <= 'Z'; ++c) t[c] = kVariantStop;
  return t;
}();

inline uint8_t ClassOf(unsigned char c) { return kTextClasses[c]; }

// Copies text into out (size bytes), cut to fit and terminated as a bounded
// copy is, and returns the classes of the characters copied.
inline uint8_t CopyClassified(char* out, size_t size, const char* text) {
  uint8_t seen = 0;
  size_t i = 0;
  for (; i + 1 < size && text[i] != '\0'; ++i) {
    out[i] = text[i];
    seen |= ClassOf(static_cast<unsigned char>(text[i]));
  }
  out[i] = '\0';
  return seen & kAnyClass;
}

}  // namespace qx::gener
