/*
 * Tests whether the first or second byte of a word's text is a capital or small letter. A missing
 * word, or a byte past the text's end, reads as 0, which neither letter test accepts.
 */
#include "rules/tag_sense/word_action_util.h"

#include <cstring>

#include "kernel/charclass.h"

namespace qx::rules::word_actions {

namespace {

// Letters of the internal code: ASCII and the accented Latin letters.
bool UpperLetter(unsigned char c) { return c != 0 && isoemupper(c) != 0; }
bool LowerLetter(unsigned char c) { return c != 0 && isoemlower(c) != 0; }

unsigned char TextChar(const in_word* w, std::size_t i) {
  if (w == nullptr || i >= sizeof w->text) return 0;
  // strnlen stops at the buffer's end, so a text that fills the buffer unterminated is still
  // measured; for "Ab", i = 2 gives 0.
  if (::strnlen(w->text, sizeof w->text) <= i) return 0;
  return static_cast<unsigned char>(w->text[i]);
}

}  // namespace

bool Upper(const in_word* w) { return UpperLetter(TextChar(w, 0)); }
bool SecondUpper(const in_word* w) { return UpperLetter(TextChar(w, 1)); }
bool SecondLower(const in_word* w) { return LowerLetter(TextChar(w, 1)); }

}  // namespace qx::rules::word_actions
