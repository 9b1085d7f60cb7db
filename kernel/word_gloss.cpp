#include "kernel/word_gloss.h"

#include <cstring>
#include <string_view>

#include "kernel/change_table.h"
#include "kernel/compare.h"
#include "kernel/findbuffer.h"
#include "kernel/text_copy.h"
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

constexpr size_t kWordSize = sizeof(in_word::typed);

// The changes buffer's replacements made in text, as the tokenizer makes
// them in a typed word.
void Respell(CFindBuffer* changes, const char* text, char* out, size_t size) {
  const ChangeTable* table = changes->CompiledChanges();
  if (table != nullptr) {
    table->Apply(text, out, size);
  } else {
    ChangeWord(changes, text, out, size);
  }
}

}  // namespace

bool TypedLetters(const in_word* w, CFindBuffer* changes, char* out, size_t size) {
  if (w == nullptr || out == nullptr || size == 0) return false;
  const size_t typed_len = strnlen(w->typed, kWordSize);
  if (typed_len == 0) return false;
  // What the record writes of the typed word: its prefix and its text.
  char now[sizeof w->prefix + kWordSize + 1];
  const size_t prefix_len = strnlen(w->prefix, sizeof w->prefix);
  const size_t text_len = strnlen(w->text, sizeof w->text);
  std::memcpy(now, w->prefix, prefix_len);
  std::memcpy(now + prefix_len, w->text, text_len);
  const size_t now_len = prefix_len + text_len;
  now[now_len] = '\0';
  if (now_len == 0) return false;
  // The finder may have split the typed word at a hyphen or slash: this
  // record holds the part before it, in the letters typed or respelt.
  auto separator_at = [&](size_t i) { return i < typed_len && (w->typed[i] == '-' || w->typed[i] == '/'); };
  size_t n = separator_at(now_len) ? now_len : typed_len;
  bool same = n == now_len && stroemnicmp(w->typed, now, n) == 0;
  if (!same && changes != nullptr) {
    if (std::strpbrk(now, "-/") == nullptr) n = std::strcspn(w->typed, "-/");
    char typed[kWordSize];
    CopyText(typed, sizeof typed, w->typed, n);
    // A replacement may be longer than its key; a word cut here is no match.
    char respelt[4 * kWordSize];
    Respell(changes, typed, respelt, sizeof respelt);
    same = stroemicmp(respelt, now) == 0;
  }
  // The callers write the prefix and the text apart: the typed word must
  // begin with the prefix, which a respelling may not touch.
  if (!same || n < prefix_len || stroemnicmp(w->typed, w->prefix, prefix_len) != 0) return false;
  CopyText(out, size, w->typed, n);
  return true;
}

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
