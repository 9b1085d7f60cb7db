// Merging a matched word combination into the sentence: a one-unit group
// becomes one record; a word-by-word group gives each word its own part of
// the translation (and creates records for parts left over).
#include <cstdlib>
#include <cstring>

#include "kernel/engine_settings.h"
#include "kernel/word.h"
#include "translation/finder/de_finder.h"

namespace {

in_word* NextWord(in_word* w) { return w->que.next != nullptr ? wrd_from_que(w->que.next) : nullptr; }

bool IsPartLetter(char c) { return c == '#' || (c >= 'A' && c <= 'Z'); }

bool IsTail(char c) { return c == '/' || c == ';' || c == '\\'; }

void AppendCut(char* dst, size_t size, const char* src, size_t n = static_cast<size_t>(-1)) {
  size_t len = strnlen(dst, size - 1);
  for (size_t i = 0; i < n && src[i] != '\0' && len + 1 < size; ++i) dst[len++] = src[i];
  dst[len] = '\0';
}

// Reads the next translation part at *pp into part (size bytes). Returns its
// letter: an upper-case letter or '#', 'w' for a part without a letter of its
// own, 0 at the end, or the tail character '/', ';' or backslash (not
// consumed). A '~' in front of the part is reported through key_here.
uint8_t NextPart(const char** pp, char* part, size_t size, bool* key_here) {
  const char* p = *pp;
  part[0] = '\0';
  *key_here = false;
  while (*p == ' ' || *p == '&') ++p;
  if (*p == '~') {
    *key_here = true;
    ++p;
    while (*p == ' ' || *p == '&') ++p;
  }
  if (*p == '\0' || IsTail(*p)) {
    *pp = p;
    return static_cast<uint8_t>(*p);
  }
  uint8_t letter = 'w';
  if (IsPartLetter(*p)) letter = static_cast<uint8_t>(*p++);
  const char* start = p;
  if (letter == '#') {
    const char* end = std::strchr(p, '#');
    size_t n = end != nullptr ? static_cast<size_t>(end - p) : std::strlen(p);
    AppendCut(part, size, start, n);
    *pp = end != nullptr ? end + 1 : p + n;
    return letter;
  }
  while (*p != '\0') {
    if (*p == '{' || *p == '[') {
      const char* close = std::strchr(p, *p == '{' ? '}' : ']');
      p = close != nullptr ? close + 1 : p + std::strlen(p);
      continue;
    }
    if (std::strchr(" ~#\\/;&", *p) != nullptr || (*p >= 'A' && *p <= 'Z')) break;
    ++p;
  }
  AppendCut(part, size, start, static_cast<size_t>(p - start));
  *pp = p;
  return letter;
}

}  // namespace

in_word* CDeFinder::HandleWc(char* t, in_word* w, in_word** prev, in_word* last, in_word* k, short flag) {
  // The key word is placed or released here, also when the group ends the
  // queue and NULL comes back.
  key_word_taken = true;
  in_word* end = NextWord(last);
  bool placed = false;
  in_word* k_prev = nullptr;
  in_word* last_rec = w;
  const char* tail = nullptr;
  char* star = std::strchr(t, '*');

  if (star != nullptr && star[1] != '\0') {
    const auto letter = static_cast<uint8_t>(star[1]);
    if (letter != 'W' && letter != 'w') {
      // One unit: the group's article is the first word's, the other words
      // are merged into it.
      if (char* bs = std::strchr(star + 2, '\\')) {
        *bs = '\0';
        tail = bs + 1;
      }
      if (letter == 'b') w->case_bits = 0;
      if (flag == 1 && letter == 'e' && (w->prev_tag == 'V' || w->prev_tag == 'G')) w->tense = 0;
      w->prev_tag = w->egram_code = letter;
      if (flag == 0)
        w->tag = letter;
      else if (w->tag == 'X' && (w->prev_tag == 'V' || w->prev_tag == 'U'))
        w->tag = letter;
      size_t tl = std::strlen(w->text);
      if (w->tag == 'V' && (tl == 0 || w->text[tl - 1] != '\'')) w->number = 0;
      w->mark = 'w';
      w->tran_buf[0] = '\0';
      w->tran = w->tran_buf;
      GetGram(star + 2, w, w->tag, 0);
      const bool no_translate = w->mark == '=' || w->mark == '%';
      *prev = w;
      MergeInto(w, w, end, &k);
      if (mode == 0 && no_translate) {
        const char* eq = std::strchr(star + 2, '=');
        w->tran_buf[0] = '\0';
        if (eq != nullptr) XLiterate(eq, w->tran_buf, sizeof w->tran_buf, w->text);
        w->tran = w->tran_buf;
        if (settings == nullptr || settings->transliterate == 0 || w->tran_buf[0] == '\0') w->status = 0;
      }
      if (tail != nullptr) {
        // The base form of the group.
        char base[sizeof w->text];
        base[0] = '\0';
        AppendCut(base, sizeof base, tail, std::strcspn(tail, "\\"));
        if (base[0] != '\0') SetText2(w, base);
      }
    } else {
      // Word by word.
      const uint8_t first_tag = w->tag;
      const uint8_t first_number = w->number;
      const char* p = star + 2;
      in_word* cur = w;
      if (letter == 'w') {
        *prev = w;
        cur = NextWord(w);
      }
      if (*p == '~') {
        ++p;
        if (k != nullptr) {
          k_prev = *prev;
          LinkAfter(*prev, k);
          placed = true;
          *prev = k;
        }
      }
      int16_t number = 0;
      char part[sizeof w->tran_buf];
      bool key_here = false;
      uint8_t x = 0;
      // The free word goes where its part of the article stands ('~').
      auto place_key_word = [&] {
        if (!key_here || k == nullptr || placed) return;
        k_prev = *prev;
        LinkAfter(*prev, k);
        placed = true;
        k->que.id = number++;
        *prev = k;
      };
      bool parts_done = false;
      while (cur != nullptr && cur != end && cur->spacing != '*') {
        x = NextPart(&p, part, sizeof part, &key_here);
        place_key_word();
        if (x == 0 || IsTail(static_cast<char>(x))) {
          // No parts left: the remaining words join the first one (cur is
          // released with them).
          MergeInto(w, *prev, end, &k);
          if (k == nullptr) placed = false;
          parts_done = true;
          break;
        }
        cur->status = 2;
        cur->tran_buf[0] = '\0';
        cur->tran = cur->tran_buf;
        GetGram(part, cur, x, 0);
        if (x == '#') {
          cur->text[0] = '\0';
          AppendCut(cur->text, sizeof cur->text, cur->tran_buf);
        }
        cur->tag = WcMorphCorr(x, cur, first_tag, first_number);
        cur->que.id = number++;
        if (cur->mark == 0) cur->mark = 'w';
        if (cur->prev_tag != 0xEA && cur->prev_tag != 0xE8) cur->prev_tag = cur->tag;
        last_rec = cur;
        *prev = cur;
        cur = NextWord(cur);
      }
      // Parts left over when the sentence's words ran out become words.
      if (!parts_done) {
        for (;;) {
          x = NextPart(&p, part, sizeof part, &key_here);
          place_key_word();
          if (x == 0 || IsTail(static_cast<char>(x))) break;
          in_word* nw = enque_word(nullptr, x, part);
          if (nw == nullptr) {
            last_rec->status = 255;
            break;
          }
          nw->que.id = number++;
          nw->tran_buf[0] = '\0';  // the part is read below, with its code
          nw->mark = 'w';
          nw->status = 2;
          nw->pos = static_cast<int16_t>(last_rec->pos + last_rec->len);
          nw->len = 0;
          GetGram(part, nw, x, 0);
          nw->tag = WcMorphCorr(x, nw, first_tag, first_number);
          LinkAfter(*prev, nw);
          *prev = nw;
          last_rec = nw;
        }
      }
      tail = IsTail(*p) ? p : nullptr;
    }
  }

  if (k != nullptr && !placed) {
    free_wrd(k);
    std::free(k);
    k = nullptr;
  }

  // Tails after the parts: '/' adds to the first word's translation, ';'
  // adds a meaning to the last word's, a backslash names the group's base
  // form.
  if (star != nullptr && star[1] != '\0' && (star[1] == 'W' || star[1] == 'w')) {
    while (tail != nullptr && IsTail(*tail)) {
      const char kind = *tail++;
      if (*tail == '{') {
        const char* close = std::strchr(tail, '}');
        tail = close != nullptr ? close + 1 : tail + std::strlen(tail);
      }
      size_t n = std::strcspn(tail, "/;\\");
      if (kind == ';') {
        AppendCut(last_rec->tran_buf, sizeof last_rec->tran_buf, ";");
        AppendCut(last_rec->tran_buf, sizeof last_rec->tran_buf, tail, n);
        last_rec->tran = last_rec->tran_buf;
      } else if (kind == '/') {
        AppendCut(w->tran_buf, sizeof w->tran_buf, tail, n);
        w->tran = w->tran_buf;
      } else {
        char base[sizeof w->text];
        base[0] = '\0';
        AppendCut(base, sizeof base, tail, n);
        SetText2(w, base);
      }
      tail += n;
    }
  }

  if (placed) {
    *prev = k_prev;
    return k;
  }
  return end;
}
