// The replacement language: after a pattern matched entries start..end, the
// replacement string says entry by entry which tag each word gets, which
// words are deleted (blank tag) and which translation text a word takes.
#include <cstring>

#include "kernel/charclass.h"
#include "kernel/word.h"
#include "translation/parser/parser.h"
#include "translation/parser/pattern_elements.h"

using namespace qx::pattern;

namespace {

// The longest text a replacement puts on a word.
constexpr std::size_t kReplacementTextLimit = 80;

// The tag change of SetTagPlain on any word: the tag before the change is
// kept in prev_tag (an -s form of a noun-verb keeps its 'z'), or, on a
// segment head, the head's own tag is.
void SetWordTag(in_word* w, unsigned char c) {
  if (w->head_tag == 0 && qx::takes_prev_tag(w, w->tag)) w->prev_tag = w->tag;
  w->tag = c;
  if (w->head_tag != 0) {
    w->prev_tag = w->head_tag;
    w->head_tag = c;
  }
}

// The text form after its opening backquote: a tag character X, the text,
// a closing backquote. Returns the replacement position after it.
const char* ApplyTextForm(CParser& parser, in_word* entry, char* tag_byte, const char* r) {
  const char x = *r;
  if (x == '\0') return r;
  in_word* target = TestedWord(entry);
  const char* text = r;
  if (x == '?' || x == '@') {
    text = r + 1;
  } else if (!parser.IsRuLetter(&x)) {
    SetWordTag(target, static_cast<unsigned char>(x));
    *tag_byte = x;
    text = r + 1;
  }
  const char* end = std::strchr(text, '`');
  const std::size_t length = end != nullptr ? static_cast<std::size_t>(end - text) : std::strlen(text);
  // The text goes into the word's own buffer, whatever tran pointed at.
  std::size_t n = length < kReplacementTextLimit ? length : kReplacementTextLimit;
  if (n > sizeof target->tran_buf - 1) n = sizeof target->tran_buf - 1;
  std::memmove(target->tran_buf, text, n);
  target->tran_buf[n] = '\0';
  target->tran = target->tran_buf;
  return end != nullptr ? end + 1 : text + length;
}

// The run of tags stands at t; the compare stops at the string's end.
bool RunAt(const char* t, Span run) {
  for (std::size_t k = 0; k < run.n; ++k)
    if (t[k] != run.p[k]) return false;
  return true;
}

}  // namespace

in_word* CParser::SetterWord(short i) const {
  if (i < 0 || i >= kParserWordSlots || setter_words_ == nullptr) return nullptr;
  return setter_words_[i];
}

void CParser::SetTagPlain(short i, const char* c) {
  in_word* w = SetterWord(i);
  if (w != nullptr && c != nullptr) SetWordTag(w, static_cast<unsigned char>(*c));
}

void CParser::SetTag(short i, const char* c) { SetTagPlain(i, c); }

void CParser::BeforeSetTag(short, const char*) {}

short CParser::IsRuLetter(const char* c) {
  return c != nullptr && isruoemalpha(static_cast<unsigned char>(*c)) ? 1 : 0;
}

short CParser::ApplyPrimary(short start, short end, const char* pattern, const char* replacement) {
  return ApplyReplacement(words, tags, start, end, pattern, replacement);
}

short CParser::ApplyReplacement(in_word** w, char* t, short start, short end, const char* pattern,
                                const char* replacement) {
  changed = 0;
  if (replacement == nullptr || w == nullptr || t == nullptr || start < 0) return 0;
  if (end >= kParserWordSlots) end = kParserWordSlots - 1;
  // The setters act on the array the replacement works on.
  in_word** const saved = setter_words_;
  setter_words_ = w;
  const char* p = pattern != nullptr ? pattern : "";
  int i = start;
  const char* r = replacement;
  while (*r != '\0') {
    if (i > end || w[i] == nullptr) break;
    const char c = *r++;
    if (c == '$') {
      // Skip to the next gap's closing element.
      const char* gap_end = std::strchr(p, '>');
      if (gap_end == nullptr) break;
      Element e;
      e.ok = true;
      ReadGapEnd(gap_end + 1, &e);
      p = e.next;
      if (!e.ok) break;
      if (e.x_kind != XKind::kRun) {
        int k = i;
        for (; k <= end && w[k] != nullptr; ++k) {
          const unsigned char tag = static_cast<unsigned char>(t[k]);
          if (e.x_kind == XKind::kSet    ? SpanHas(e.x, tag)
              : e.x_kind == XKind::kText ? WordIs(TestedWord(w[k]), e.x, false)
                                         : TranHas(TestedWord(w[k]), e.x)) {
            break;
          }
        }
        if (k > end || w[k] == nullptr) break;
        i = k;
        continue;
      }
      // A run of tags: its leftmost occurrence, not past the match's end.
      int k = i;
      for (; k <= end && t[k] != '\0'; ++k)
        if (RunAt(t + k, e.x)) break;
      if (k > end || t[k] == '\0') break;
      i = k;
      const int run_end = k + e.x.n;
      for (; i < run_end && *r != '\0'; ++i) {
        if (i > end || w[i] == nullptr) break;
        const char d = *r++;
        if (d == '@') continue;
        if (d == '`') {
          r = ApplyTextForm(*this, w[i], &t[i], r);
          continue;
        }
        if (d == ' ') changed = 1;
        t[i] = d;
        SetTag(static_cast<short>(i), &d);
      }
      if (i < run_end) break;
      continue;
    }
    if (c != '.') {
      BeforeSetTag(static_cast<short>(i), &c);
      if (c == ' ') changed = 1;
      if (c == '`') {
        r = ApplyTextForm(*this, w[i], &t[i], r);
      } else if (c != '@') {
        SetTagPlain(static_cast<short>(i), &c);
        t[i] = c;
      }
    }
    ++i;
    p = SkipElement(p);
  }
  setter_words_ = saved;
  return changed;
}
