// Readers that cut a dictionary article into its parts, and the split of a
// translation of several target words into word records.
#include <cstdlib>
#include <cstring>

#include "kernel/charclass.h"
#include "kernel/gram_fields.h"
#include "kernel/word.h"

namespace qx::gram {
namespace {

using uchar = unsigned char;

// CopyTranslation keeps at most kTranCap - 1 characters, which leaves room for the terminator.
constexpr size_t kTranCap = sizeof(in_word::tran_buf);
// GetExtSyn stores at most this many characters; a seventh non-stop character rejects the whole
// run.
constexpr int kMaxExtSyntax = 6;

// An upper-case letter, ASCII or as accepted by isruoemupper, starts a new part in PartEnd and
// get_equ.
bool IsUpperLetter(uchar c) { return qx::text::ascii_isupper(c) || isruoemupper(c); }

// Any character that isruoemlower accepts also ends an extended-syntax run.
bool IsSyntaxStop(uchar c) {
  switch (c) {
    case 0:
    case '[':
    case '{':
    case ']':
    case '=':
    case '%':
    case ' ':
    case '\\':
      return true;
    default:
      return isruoemlower(c) != 0;
  }
}

// p points at an opening '{' or '['; returns the position after its closing
// partner, or the end of the text when there is none.
char* SkipGroup(char* p) {
  char close = *p == '{' ? '}' : ']';
  char* q = std::strchr(p + 1, close);
  // Without a closing partner the rest of the text counts as the group, so callers stop on the
  // NUL.
  return q != nullptr ? q + 1 : p + std::strlen(p);
}

// End of a translation part. The reverse direction's parts also end at a
// lower-case Latin letter and at '&'.
char* PartEnd(char* text, bool reverse) {
  char* p = text;
  while (*p != 0) {
    uchar c = static_cast<uchar>(*p);
    if (c == '{' || c == '[') {
      p = SkipGroup(p);
      continue;
    }
    // Groups are jumped before this test, so an upper-case letter inside '{...}' or '[...]' never
    // ends a part.
    if (c == ' ' || c == '#' || IsUpperLetter(c)) break;
    if (reverse && (c == '&' || (c >= 'a' && c <= 'z'))) break;
    ++p;
  }
  return p;
}

// Returns the NUL when c is absent, so callers can test *result == 0.
char* FindOrEnd(char* text, char c) {
  char* p = std::strchr(text, c);
  return p != nullptr ? p : text + std::strlen(text);
}

void CopyTranslation(in_word* w, const char* text) {
  // If tran_buf held 64 bytes, a 100-character text would keep 63 characters.
  size_t n = strnlen(text, kTranCap - 1);
  std::memcpy(w->tran_buf, text, n);
  w->tran_buf[n] = 0;
  w->tran = w->tran_buf;
}

// The part record for part number k of a reverse split: the following
// record when an earlier split left it there, else a new one.
in_word* ReusePart(in_word* prev, int k, uchar letter, const char* text) {
  in_word* next = prev->que.next != nullptr ? wrd_from_que(prev->que.next) : nullptr;
  // Reuse requires the next queue record to be a 'w' part whose que.id is k; otherwise the caller
  // enqueues a new record.
  if (next == nullptr || next->mark != 'w' || next->que.id != k) return nullptr;
  CopyTranslation(next, text);
  next->tag = letter;
  // Clears fields an earlier split filled, so the part's grammar is read from zero.
  next->number = next->tense = next->person = next->gender = next->case_bits = 0;
  if (next->variants != nullptr && next->var_index < kMaxVariants) {
    // The variant text is replaced only when the copy succeeds; otherwise the old text stays.
    if (char* copy = qx::copy_word_text(text)) {
      qx::free_word_text(next->variants[next->var_index].text);
      next->variants[next->var_index].text = copy;
      next->variants[next->var_index].text_block = 1;
      next->variants[next->var_index].lacks = 0;
      next->variants[next->var_index].length = 0;
      extend_variants(next->variants, next->var_index);
    }
  }
  return next;
}

short SplitTranslation(in_word* w, bool reverse) {
  // A null word returns 0, the same value as a memory failure.
  if (w == nullptr) return 0;
  char* t = w->tran != nullptr ? w->tran : w->tran_buf;
  if (*t == 'W') ++t;
  uchar lead = static_cast<uchar>(*t);
  // A leading '#' or upper-case letter, or 'n' in reverse, names the first part and is consumed.
  // For example, reverse "nhouse" gives lead 'N' and number 1.
  if (lead == '#' || IsUpperLetter(lead) || (reverse && lead == 'n')) {
    if (!reverse) {
      if (w->tag == 'V') w->prev_tag = w->tag = lead;
    } else {
      if (lead == 'n') {
        lead = 'N';
        w->number = 1;
      }
      if (lead == '#') w->person = 3;
      // In reverse, tags 'G', 'V' and 'E' are kept, and other tags take the lead letter.
      bool keep = (lead == 'D' && w->tag == 'E') || w->tag == 'G' || w->tag == 'V' || w->tag == 'E';
      if (!keep) w->prev_tag = w->tag = lead;
    }
    ++t;
  }
  w->tran = t;
  // Cutting at the first '/' means text after it is never split.
  if (char* slash = std::strchr(t, '/')) *slash = 0;
  w->mark = 'w';
  const uchar entry_letter = w->tag;

  // A '#' entry's parts end only at the next '#'.
  char* cut = entry_letter == '#' ? FindOrEnd(t, '#') : PartEnd(t, reverse);
  if (*cut == 0) return entry_letter;
  char cut_char = *cut;
  *cut = 0;
  in_word* prev = w;
  int k = 0;
  for (;;) {
    uchar letter = cut_char == ' ' ? 'w' : static_cast<uchar>(cut_char);
    char* part = cut + 1;
    char* end = letter == '#' ? FindOrEnd(part, '#') : PartEnd(part, reverse);
    char end_char = *end;
    *end = 0;
    ++k;
    in_word* nw = reverse ? ReusePart(prev, k, letter, part) : nullptr;
    bool reused = nw != nullptr;
    if (!reused) nw = enque_word(nullptr, letter, part);
    // On failure the separators are restored, parts already linked stay linked, and the word gets
    // status 255.
    if (nw == nullptr) {
      *end = end_char;
      *cut = cut_char;
      w->status = 255;
      return 0;
    }
    nw->status = 3;
    nw->mark = 'w';
    // A 'V' part of a 'G' or 'E' entry takes that tag; otherwise it inherits person 3.
    if (letter == 'V') {
      if (entry_letter == 'G' || entry_letter == 'E') {
        nw->tag = entry_letter;
      } else if (w->person == 3) {
        nw->person = 3;
      }
    }
    if (letter == 'N' && w->number != 0) nw->number = 1;
    nw->prev_tag = letter == 'n' ? 'N' : letter;
    const char* rest = reverse ? er_get_rgram_gt(nw->tran, nw) : re_get_egram_gt(nw->tran, nw);
    // The parser's result is kept only if it points into this record's own tran_buf.
    if (rest != nullptr && rest >= nw->tran_buf && rest < nw->tran_buf + kTranCap)
      nw->tran = const_cast<char*>(rest);
    // Linking after prev keeps the parts in text order. In reverse, que.id stores k so a later
    // split can reuse the record.
    if (!reused) {
      if (reverse) nw->que.id = static_cast<int16_t>(k);
      nw->que.next = prev->que.next;
      prev->que.next = &nw->que;
    }
    prev = nw;
    if (end_char == 0) break;
    cut = end;
    cut_char = end_char;
  }
  if (reverse) {
    // Parts of an earlier, longer split that this one did not reuse.
    for (;;) {
      in_word* next = prev->que.next != nullptr ? wrd_from_que(prev->que.next) : nullptr;
      // Records numbered above k from a longer earlier split are unlinked and freed. A 3-part
      // split after a 5-part one drops parts 4 and 5.
      if (next == nullptr || next->mark != 'w' || next->que.id != k + 1) break;
      prev->que.next = next->que.next;
      free_wrd(next);
      std::free(next);
      ++k;
    }
  }
  return entry_letter;
}

}  // namespace
}  // namespace qx::gram

using namespace qx::gram;

const char* GetExtSyn(const char* text, in_word* word) {
  if (text == nullptr || word == nullptr) return text;
  // A text whose third character is 'W' (and whose second is not) is returned unchanged.
  if (text[0] != '\0' && text[1] != '\0' && text[1] != 'W' && text[2] == 'W') return text;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  int n = 0;
  for (; n <= kMaxExtSyntax && !IsSyntaxStop(*p); ++n, ++p) word->syntax[1 + n] = static_cast<char>(*p);
  // n exceeds kMaxExtSyntax only after seven non-stop characters.
  if (n > kMaxExtSyntax) {
    // Too long for extended syntax: nothing is taken.
    word->syntax[1] = 0;
    return text;
  }
  word->syntax[1 + n] = 0;
  // One blank after the syntax is consumed.
  if (*p == ' ') ++p;
  return reinterpret_cast<const char*>(p);
}

const char* GetInf(const char* text, in_word* word) {
  if (text == nullptr || word == nullptr) return nullptr;
  // The search starts at the second character, but never past the end.
  const char* p = *text != 0 ? text + 1 : text;
  while (*p != 0 && *p != ']' && *p != '\\' && *p != '%' && !(p[0] == 'C' && p[1] == ':')) ++p;
  size_t len = static_cast<size_t>(p - text);
  char* copy = static_cast<char*>(std::malloc(len + 1));
  if (copy != nullptr) {
    std::memcpy(copy, text, len);
    copy[len] = 0;
  }
  // The old inf is freed even when malloc failed, and inf is then NULL.
  std::free(word->inf);
  word->inf = copy;
  // NULL at the end of the text tells callers there is no further part.
  return *p != 0 ? p : nullptr;
}

char* GetNextPart(char* text) {
  if (text == nullptr) return nullptr;
  return PartEnd(text, false);
}

char* get_equ(char* text, const char* separator) {
  if (text == nullptr) return nullptr;
  unsigned char first = separator != nullptr ? static_cast<unsigned char>(*separator) : 0;
  if (first != 0) {
    // For separator "=>" in "a=>b", the result points at '>'.
    if (char* hit = std::strstr(text, separator)) return hit + 1;
  }
  char* p = text;
  while (*p != 0) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (c == '{' || c == '[') {
      p = SkipGroup(p);
      continue;
    }
    // Outside groups, the first character equal to the separator's first character, or any
    // upper-case letter, is returned as is.
    if ((first != 0 && c == first) || IsUpperLetter(c)) return p;
    ++p;
  }
  return nullptr;
}

// The first argument is ignored in both directions.
short get_tran_wcr(void* /*unused*/, in_word* word) { return SplitTranslation(word, false); }

short get_tran_wc(void* /*unused*/, in_word* word) { return SplitTranslation(word, true); }
