#include "kernel/word_gloss.h"

#include <cstring>
#include <string_view>

#include "kernel/compare.h"
#include "kernel/typed_text.h"
#include "kernel/word.h"

namespace qx {

namespace {

bool SameIgnoringCase(const char* a, size_t an, const char* b, size_t bn) {
  return an == bn && stroemnicmp(a, b, an) == 0;
}

// A reading's own letter: an upper-case letter or '#' at its start (the
// glosses themselves are lower case).
const char* SkipReadingLetter(const char* p) {
  if (*p == 'W') ++p;
  if (*p == '#' || (*p >= 'A' && *p <= 'Z')) ++p;
  return p;
}

}  // namespace

size_t WithoutPossessive(const char* text, size_t n) {
  if (n >= 3 && text::EndsInApostropheS(std::string_view(text, n))) return n - 2;
  if (n >= 2 && text[n - 1] == '\'') return n - 1;
  return n;
}

bool GlossesTypedWord(const in_word* w) {
  if (w == nullptr || w->tran == nullptr) return false;
  const size_t typed = WithoutPossessive(w->text, strnlen(w->text, sizeof w->text));
  if (typed == 0) return false;
  const size_t base = w->text2 != nullptr ? std::strlen(w->text2) : 0;
  for (const char* p = w->tran; *p != '\0' && *p != '\\';) {
    const char* gloss = SkipReadingLetter(p);
    const size_t n = std::strcspn(gloss, "0123456789/\\");
    if (n > 0 && (SameIgnoringCase(gloss, n, w->text, typed) || SameIgnoringCase(gloss, n, w->text2, base)))
      return true;
    p = gloss + std::strcspn(gloss, "/\\");
    if (*p == '/') ++p;
  }
  return false;
}

bool TypedAsInflectedForm(const in_word* w) {
  if (w == nullptr || w->text2 == nullptr || w->text2[0] == '\0') return false;
  const size_t typed = WithoutPossessive(w->text, strnlen(w->text, sizeof w->text));
  return !SameIgnoringCase(w->text, typed, w->text2, std::strlen(w->text2));
}

}  // namespace qx
