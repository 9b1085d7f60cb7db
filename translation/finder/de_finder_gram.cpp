// Reading the grammar part, code and translation of an article into a word
// (German-to-English finder).
#include <cstring>

#include "kernel/engine_settings.h"
#include "kernel/gram_fields.h"
#include "kernel/text_copy.h"
#include "kernel/word.h"
#include "translation/finder/de_finder.h"

namespace {

// A translation of blanks only counts as none: it would give the word a
// translated status with nothing to print.
bool HasText(const char* p) {
  if (p == nullptr) return false;
  while (*p == ' ') ++p;
  return *p != '\0';
}

// Copies p into the word's own buffer, bounded by that buffer's size, and points tran at the copy,
// so the translation no longer points into the article text.
void TakeTranslation(in_word* w, const char* p) {
  qx::CopyText(w->tran_buf, sizeof w->tran_buf, p);
  w->tran = w->tran_buf;
}

// The defaults of a grammar letter for an article without a code.
uint8_t ApplyLetterDefaults(in_word* w, uint8_t letter, const char** p) {
  // A verb letter sets case_bits 8 and egram_code 'V'. Tense becomes 1 for 'E', 'F' or 'h', or
  // after a word tagged 'E'. 'h' is returned as 'V', and 'F' as 'E' with subcode 'n'. Both become
  // the word's tag and prev_tag.
  if (qx::IsVerbLetter(letter)) {
    w->case_bits = 8;
    if (letter == 'E' || letter == 'F' || letter == 'h' || w->prev_tag == 'E') w->tense = 1;
    if (letter == 'h') letter = w->prev_tag = w->tag = 'V';
    if (letter == 'F') {
      letter = w->prev_tag = w->tag = 'E';
      w->subcode = 'n';
    }
    w->egram_code = 'V';
    return letter;
  }
  switch (letter) {
    case '#':
      // Advances the caller's pointer past a second '#', so the text read after the code starts
      // behind it.
      if (**p == '#') ++*p;
      w->person = 3;
      break;
    case 'O':
    case 'S':
      if (w->prev_tag == 'd') w->egram.w[6] &= ~(1u << 30);
      w->person = 3;
      break;
    case 'U':
      w->case_bits = 8;
      w->person = 3;
      break;
    case 'Y':
      w->case_bits = 8;
      break;
    case 'a':
      w->mark = 'a';
      break;
    case 'n':
      w->number = 1;
      break;
    case 'v':
      w->person = 3;
      w->case_bits = 8;
      w->egram_code = 'V';
      break;
    case 'y':
      w->case_bits = 2;
      break;
    case 'z':
      w->number = 1;
      w->person = 3;
      w->case_bits = 8;
      w->egram_code = 'V';
      break;
    case 0xEA:
      w->case_bits = 8;
      w->tense = 1;
      break;
    default:
      break;
  }
  return letter;
}

uint8_t UpperVerbNoun(uint8_t letter) {
  switch (letter) {
    case 'n':
      return 'N';
    case 'v':
      return 'V';
    case 'z':
      return 'Z';
    default:
      return letter;
  }
}

}  // namespace

const char* CDeFinder::GetGram(const char* p, in_word* w, uint8_t letter, short flag) {
  const char* const empty = "";
  // A null article becomes the shared empty text, so the reads of p[0] and p[1] below always meet
  // a terminator.
  if (p == nullptr) p = empty;
  const bool text_off = settings != nullptr && settings->article_text_off != 0;
  if (flag == 0) p = GetExtSyn(p, w);
  if (p[0] == '[') {
    p = er_get_wgram(3, p, w, letter);
    if (p == nullptr) p = empty;
    if (accent != 0 && (w->egram.w[0] & 1u) != 0) accent = 0;
    // An article translation is taken only when article text is on, the word has no translation
    // yet, and the rest of p holds more than blanks.
    if (!text_off && (w->tran == nullptr || w->tran[0] == '\0') && HasText(p)) TakeTranslation(w, p);
    // A tag of '?' means the grammar reading found none, and the caller's letter stays.
    if (w->tag != '?') letter = w->tag;
    if ((w->tag == 'V' && w->prev_tag == 'v') || (w->tag == 'Z' && w->prev_tag == 'z')) w->tense = 0;
  } else if (flag == 0) {
    letter = ApplyLetterDefaults(w, letter, &p);
  }
  // n, v and z are upper-cased and the rest kept: letter 'v' gives tag 'V'. syntax[0] follows the
  // tag.
  if (flag == 0 || w->tag == '?') {
    w->tag = UpperVerbNoun(letter);
    w->syntax[0] = static_cast<char>(w->tag);
  }
  if (!text_off) {
    const bool p_eq = p[0] == '=';
    // The '=' text comes from the article itself or else from a translation already in tran_buf
    // that begins with '='.
    const char* eq = p_eq ? p : (w->tran_buf[0] == '=' ? w->tran_buf : nullptr);
    if (eq != nullptr) {
      const bool translit = settings != nullptr && settings->transliterate != 0;
      if (w->mark != 'w') {
        char out[sizeof w->tran_buf];
        out[0] = '\0';
        XLiterate(eq, out, sizeof out, w->text);
        TakeTranslation(w, out);
      }
      // Transliteration sets status 3. Otherwise status becomes 0 only when p holds at least two
      // characters: a bare "=" leaves it as it was.
      if ((p[0] != '\0' && p[1] != '\0') || translit) w->status = translit ? 3 : 0;
      if (p_eq && w->mark != '\'') w->mark = '=';
    } else if (HasText(p)) {
      if (w->tag != '#') w->status = 3;
      // A translation already in tran_buf is kept.
      if (w->tran_buf[0] == '\0') TakeTranslation(w, p);
    }
  }
  if (flag == 0) w->syntax[0] = static_cast<char>(w->tag);
  return p;
}
