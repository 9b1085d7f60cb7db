// The base reading of an article's grammar and translation, for finders of
// the opposite direction (the German-to-English finder has its own).
#include <cstring>

#include "kernel/engine_settings.h"
#include "kernel/gram_fields.h"
#include "kernel/word.h"
#include "translation/finder/finder.h"

namespace {

// Appends src to dst, always leaving a NUL within size bytes; strnlen caps the existing length at
// size-1, so an unterminated dst counts as full. Example: size 8, dst "abc", src "defgh" gives
// "abcdefg".
void AppendCut(char* dst, size_t size, const char* src) {
  size_t len = strnlen(dst, size - 1);
  for (size_t i = 0; src[i] != '\0' && len + 1 < size; ++i) dst[len++] = src[i];
  dst[len] = '\0';
}

// Trailing blanks are skipped, so "a; " counts; an empty or all-blank text does not.
bool EndsWithSemicolon(const char* text) {
  size_t n = std::strlen(text);
  while (n > 0 && text[n - 1] == ' ') --n;
  return n > 0 && text[n - 1] == ';';
}

}  // namespace

const char* CFinder::GetGram(const char* p, in_word* w, uint8_t letter, short flag) {
  const char* const empty = "";
  if (p == nullptr) p = empty;
  const bool text_off = settings != nullptr && settings->article_text_off != 0;
  if (p[0] == '[') {
    // The bracketed code is read unless the word already has a status and follows a 'Z'; then it
    // is only skipped past its ']'.
    if (!(w->status != 0 && w->prev_tag == 'Z')) {
      p = re_get_wgram(2, p, w, letter);
      if (p == nullptr) p = empty;
    } else {
      // The code is not read again, but it is no translation either.
      const char* close = std::strchr(p, ']');
      p = close != nullptr ? close + 1 : empty;
    }
  } else if (letter >= 'a' && letter <= 'z' && w->status == 0) {
    re_set_rgram(w, letter);
  }
  // With article text off, the grammar above is still applied but no translation is taken.
  if (!text_off) {
    if (p[0] == '=') {
      const bool translit = settings != nullptr && settings->transliterate != 0;
      if (w->mark != 'w') {
        char out[sizeof w->tran_buf];
        out[0] = '\0';
        XLiterate(p, out, sizeof out, w->text);
        std::memcpy(w->tran_buf, out, sizeof out);
        w->tran = w->tran_buf;
      }
      // A bare "=" sets status 3 only when transliteration is on.
      if (p[1] != '\0' || translit) w->status = 3;
      w->mark = '=';
    } else if (p[0] != '\0') {
      w->status = 3;
      if (w->tag == '#') w->mark = '=';
      // An empty buffer takes the text; a filled one is extended only after a trailing ';',
      // otherwise the first translation stays.
      if (w->tran_buf[0] == '\0') {
        AppendCut(w->tran_buf, sizeof w->tran_buf, p);
        w->tran = w->tran_buf;
      } else if (EndsWithSemicolon(w->tran_buf)) {
        AppendCut(w->tran_buf, sizeof w->tran_buf, p);
      }
    }
  }
  if (flag == 0) {
    w->syntax[0] = static_cast<char>(w->tag);
    // A doubled 'W' collapses to one by shifting the rest left; the freed last byte is cleared.
    if (w->syntax[1] == 'W' && w->syntax[2] == 'W') {
      std::memmove(w->syntax + 2, w->syntax + 3, sizeof w->syntax - 3);
      w->syntax[sizeof w->syntax - 1] = '\0';
      get_tran_wcr(nullptr, w);
    }
  }
  if (w->tag == 'v' && w->prev_tag == 'U') w->tag = 'U';
  // Returns p past any bracketed code, never null.
  return p;
}
