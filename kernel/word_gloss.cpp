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
// glosses themselves are lower case), behind the 'W' that marks a reading
// of a word model.
const char* SkipReadingLetter(const char* p) {
  if (*p == 'W') ++p;
  if (*p == '#' || (*p >= 'A' && *p <= 'Z')) ++p;
  return p;
}

}  // namespace

bool GlossesTypedWord(const in_word* w) {
  if (w == nullptr || w->tran == nullptr) return false;
  const size_t typed = text::WithoutPossessive({w->text, strnlen(w->text, sizeof w->text)}).size();
  if (typed == 0) return false;
  const size_t base = w->text2 != nullptr ? std::strlen(w->text2) : 0;
  // A reading (up to its form markers) that is the typed word or its base.
  auto glosses = [&](const char* gloss) {
    const size_t n = std::strcspn(gloss, "0123456789/\\");
    return n > 0 &&
           (SameIgnoringCase(gloss, n, w->text, typed) || SameIgnoringCase(gloss, n, w->text2, base));
  };
  for (const char* p = w->tran; *p != '\0' && *p != '\\';) {
    const char* gloss = SkipReadingLetter(p);
    if (glosses(gloss)) return true;
    p = gloss + std::strcspn(gloss, "/\\");
    if (*p == '/') ++p;
  }
  // After the generator's choice the article's other readings stand in its
  // variants: one of them may be the typed word where the chosen one is the
  // base of another article ("laid*E[..]#laid/Vlay", and "lay" has the base
  // "lie").
  if (w->variants != nullptr) {
    for (int i = 0; i < kMaxVariants; ++i) {
      const TRANSLATION_VARIANT& v = w->variants[i];
      if (v.used && v.text != nullptr && glosses(v.text)) return true;
    }
  }
  return false;
}

bool TypedAsInflectedForm(const in_word* w) {
  if (w == nullptr || w->text2 == nullptr || w->text2[0] == '\0') return false;
  const size_t typed = text::WithoutPossessive({w->text, strnlen(w->text, sizeof w->text)}).size();
  return !SameIgnoringCase(w->text, typed, w->text2, std::strlen(w->text2));
}

}  // namespace qx
