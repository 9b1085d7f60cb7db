// The text of a word as the rules test it: the whole text, bounded by its
// field, and the endings.
//
// The ending tests of every rule go through TextEndsWith or ScopeEndsWith.
// An ending is compared case-sensitively, as the kernel's isflex compares it,
// so that an ending which leaves out the first letter of its word matches
// the capitalised word as well. An ending of several words (one that holds a
// blank) leaves out only its first word's first letter, and a name of
// several words is typed with every word capitalised ("European Union",
// "Christmas Islands"): its words after the first blank are therefore
// compared without regard to ASCII case. Its part up to that blank stays
// exact.
#pragma once

#include <cstddef>
#include <string_view>

#include "kernel/charclass.h"
#include "kernel/word.h"

namespace qx::rules {

// The text of a word record, bounded by its field.
std::string_view WordText(const in_word& w);

// The text of w ends with `ending`.
bool TextEndsWith(const in_word* w, const char* ending);
// The part of w's text that an ending is tested on, as the kernel's isflex
// reads it: up to the NUL, at most the word's recorded length.
std::string_view EndingScope(const in_word& w);
// The n bytes at tail match the n bytes of an ending of several words: up to
// its first blank exactly, after it ignoring ASCII case. False for an ending
// without a blank.
bool WordsAfterBlankMatch(const char* tail, const char* ending, std::size_t n);
// The scope ends with the n bytes of ending; never for n == 0. The bytes are
// compared from the end, where most endings that do not hold differ; only a
// difference of case leads to the test of an ending of several words.
inline bool ScopeEndsWith(std::string_view scope, const char* ending, std::size_t n) {
  if (n == 0 || n > scope.size()) return false;
  const char* tail = scope.data() + scope.size() - n;
  for (std::size_t i = n; i-- > 0;) {
    const auto a = static_cast<unsigned char>(tail[i]);
    const auto b = static_cast<unsigned char>(ending[i]);
    if (a == b) continue;
    return (a ^ b) == 0x20 && qx::text::ascii_tolower(a) == qx::text::ascii_tolower(b) &&
           WordsAfterBlankMatch(tail, ending, n);
  }
  return true;
}

}  // namespace qx::rules
