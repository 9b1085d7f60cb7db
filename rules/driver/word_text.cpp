/*
 * Reads a word record's text without running past its fixed field and tests endings against it:
 * TextEndsWith bounds the text by EndingScope and hands it to ScopeEndsWith, which calls
 * WordsAfterBlankMatch only when two bytes differ by case alone.
 */
#include "rules/driver/word_text.h"

#include <algorithm>
#include <cstring>

namespace qx::rules {

std::string_view WordText(const in_word& w) {
  return std::string_view(w.text, strnlen(w.text, sizeof w.text));
}

std::string_view EndingScope(const in_word& w) {
  // A negative len gives an empty scope, and one past the field is cut to the field's size.
  const int len = std::clamp<int>(w.len, 0, static_cast<int>(sizeof w.text));
  return {w.text, strnlen(w.text, static_cast<std::size_t>(len))};
}

bool WordsAfterBlankMatch(const char* tail, const char* ending, std::size_t n) {
  const void* blank = std::memchr(ending, ' ', n);
  if (blank == nullptr) return false;
  // exact covers the bytes up to and including the first blank; for "rance Ile" (n 9) the first 6
  // bytes must match exactly and the last 3 ignore case.
  const std::size_t exact = static_cast<std::size_t>(static_cast<const char*>(blank) - ending) + 1;
  if (std::memcmp(tail, ending, exact) != 0) return false;
  for (std::size_t i = exact; i < n; ++i) {
    if (qx::text::ascii_tolower(static_cast<unsigned char>(tail[i])) !=
        qx::text::ascii_tolower(static_cast<unsigned char>(ending[i])))
      return false;
  }
  return true;
}

bool TextEndsWith(const in_word* w, const char* ending) {
  if (w == nullptr || ending == nullptr) return false;
  return ScopeEndsWith(EndingScope(*w), ending, std::strlen(ending));
}

}  // namespace qx::rules
