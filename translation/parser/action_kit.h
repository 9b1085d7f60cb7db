// The toolkit of the rule actions: the roles of a match and the tests and
// writes that the sentence-rule, correction and final actions state
// themselves in.
//
// Usage:
//   using namespace qx::kit;                 // the tests and writes below
//   Roles r(parser, start, end, first, last, prev, leaves_current);
//   if (Has(r.F, classes::kPerson) && TagIn(r.L1, "NZ")) SetTran(r.L, "he");
// The late passes build Roles from their PassMatch (RolesOf in rule_actions.h);
// the sentence rules build it from theirs. Class bits and grammar bits are
// named in class_bits.h (classes::, flags::) and gram_bits.h (gram::,
// subcodes::).
//
// A word that is not there (a neighbour past the end of the sentence, an
// entry outside the array, a missing key word) is "no word" (nullptr):
// every test on it is false, negated tests included, and every write to it
// is dropped.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "kernel/charclass.h"
#include "kernel/dic_system.h"
#include "kernel/word.h"
#include "translation/parser/class_bits.h"
#include "translation/parser/gram_bits.h"
#include "translation/parser/parser.h"
#include "translation/parser/rule_pass.h"

namespace qx::kit {

using parser::ClassBit;
using parser::ClassField;
using parser::Clear;
using parser::FieldValue;
using parser::GramField;
using parser::Has;
using parser::RuleFlag;
using parser::Set;
using parser::SetFieldValue;
namespace classes = parser::classes;
namespace flags = parser::flags;
namespace gram = parser::gram;
namespace subcodes = parser::subcodes;

using Word = in_word*;

// ---- Neighbours ----

// The record reached from w by following its queue link n times (delimiters
// count like words); no word when the queue ends first.
inline in_word* Next(const in_word* w, int n = 1) {
  for (int i = 0; i < n && w != nullptr; ++i)
    w = w->que.next != nullptr ? wrd_from_que(w->que.next) : nullptr;
  return const_cast<in_word*>(w);
}
// The key word of a segment head.
inline in_word* Key(const in_word* w) { return w != nullptr ? w->key_word : nullptr; }

// ---- Tags ----

inline bool TagIs(const in_word* w, unsigned char tag) { return w != nullptr && w->tag == tag; }
// The tag is one of the bytes of `tags` (octal escapes for bytes from 0x80);
// a word without a tag (0) has none of them.
inline bool TagIn(const in_word* w, std::string_view tags) {
  if (w == nullptr || w->tag == 0) return false;
  for (char c : tags)
    if (static_cast<unsigned char>(c) == w->tag) return true;
  return false;
}
// The word's own tag only (the tag string is the role object's Tag).
inline void SetTag(in_word* w, unsigned char tag) {
  if (w != nullptr) w->tag = tag;
}

// ---- Texts ----

// The word's text, within its field.
inline std::string_view TextOf(const in_word* w) {
  return w != nullptr ? std::string_view(w->text, strnlen(w->text, sizeof w->text)) : std::string_view();
}
// The whole text is `text`, ignoring ASCII case.
inline bool TextIs(const in_word* w, const char* text) {
  if (w == nullptr || text == nullptr) return false;
  const std::string_view a = TextOf(w);
  const std::string_view b(text);
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (qx::text::ascii_tolower(x) != qx::text::ascii_tolower(y)) return false;
  }
  return true;
}
inline bool TextIn(const in_word* w, std::initializer_list<const char*> texts) {
  for (const char* t : texts)
    if (TextIs(w, t)) return true;
  return false;
}
// The text ends with `ending`, case-sensitive, as the kernel's isflex reads
// it: up to the NUL, at most the word's recorded length. Never for "".
inline bool EndsWith(const in_word* w, const char* ending) {
  if (w == nullptr || ending == nullptr) return false;
  const int len = w->len < 0                                  ? 0
                  : w->len > static_cast<int>(sizeof w->text) ? static_cast<int>(sizeof w->text)
                                                              : w->len;
  const std::string_view scope(w->text, strnlen(w->text, static_cast<std::size_t>(len)));
  const std::string_view end(ending);
  return !end.empty() && end.size() <= scope.size() && scope.substr(scope.size() - end.size()) == end;
}
inline bool EndsIn(const in_word* w, std::initializer_list<const char*> endings) {
  for (const char* e : endings)
    if (EndsWith(w, e)) return true;
  return false;
}
// The first byte of the text is an upper-case letter of the internal code
// page; the second is upper or lower case.
inline bool Upper(const in_word* w) {
  return w != nullptr && w->text[0] != 0 && isoemupper(static_cast<unsigned char>(w->text[0])) != 0;
}
inline bool SecondUpper(const in_word* w) {
  return w != nullptr && w->text[0] != 0 && w->text[1] != 0 &&
         isoemupper(static_cast<unsigned char>(w->text[1])) != 0;
}
inline bool SecondLower(const in_word* w) {
  return w != nullptr && w->text[0] != 0 && w->text[1] != 0 &&
         isoemlower(static_cast<unsigned char>(w->text[1])) != 0;
}

// ---- Translations ----

// The text that tran points at (empty when there is none), read within the
// record's own buffer when it points there.
inline std::string_view TranText(const in_word* w) {
  if (w == nullptr || w->tran == nullptr) return {};
  if (w->tran >= w->tran_buf && w->tran < w->tran_buf + sizeof w->tran_buf) {
    const auto room = sizeof w->tran_buf - static_cast<std::size_t>(w->tran - w->tran_buf);
    return {w->tran, strnlen(w->tran, room)};
  }
  return {w->tran};
}
// The translation holds the byte c (for a dictionary word: it may take the
// tag c). Never for NUL.
inline bool TranHas(const in_word* w, char c) {
  return c != '\0' && TranText(w).find(c) != std::string_view::npos;
}
inline bool TranLacks(const in_word* w, char c) { return w != nullptr && !TranHas(w, c); }
// tran := text: copied into the word's own buffer (cut at its size) and tran
// pointed there. The text may lie in that buffer.
inline void SetTran(in_word* w, std::string_view text) {
  if (w == nullptr) return;
  const std::size_t n = text.size() < sizeof w->tran_buf - 1 ? text.size() : sizeof w->tran_buf - 1;
  if (n > 0) std::memmove(w->tran_buf, text.data(), n);
  w->tran_buf[n] = '\0';
  w->tran = w->tran_buf;
}
inline void SetTran(in_word* w, const char* text) {
  if (text != nullptr) SetTran(w, std::string_view(text));
}
inline void EmptyTran(in_word* w) { SetTran(w, std::string_view()); }
// Keeps the first n bytes of the translation.
inline void CutTran(in_word* w, std::size_t n) {
  if (w == nullptr) return;
  const std::string cut(TranText(w).substr(0, n));
  SetTran(w, std::string_view(cut));
}
// Puts text in front of the prefix translation; the whole is cut to what the
// field holds.
inline void PrependPrefixTran(in_word* w, std::string_view text) {
  if (w == nullptr) return;
  std::string joined(text);
  joined.append(w->prefix_tran, strnlen(w->prefix_tran, sizeof w->prefix_tran));
  const std::size_t n = joined.size() < sizeof w->prefix_tran - 1 ? joined.size() : sizeof w->prefix_tran - 1;
  std::memcpy(w->prefix_tran, joined.data(), n);
  w->prefix_tran[n] = '\0';
}
inline void PrependPrefixTran(in_word* w, const char* text) {
  if (text != nullptr) PrependPrefixTran(w, std::string_view(text));
}

// ---- Bits and flags ----

inline bool Lacks(const in_word* w, ClassBit c) { return w != nullptr && !Has(w, c); }
// Class and grammar bits are read and written with Has / Set / Clear
// (class_bits.h). The same bit positions of the target-side record:
inline bool HasTarget(const in_word* w, ClassBit c) { return w != nullptr && Has(w->rgram, c); }
inline void SetTarget(in_word* w, ClassBit c) {
  if (w != nullptr) Set(w->rgram, c);
}
// A field of words 7 to 10 (gram_bits.h); 0 for no word.
inline std::uint32_t FieldOf(const in_word* w, GramField f) {
  return w != nullptr ? parser::FieldOf(w->egram, f) : 0u;
}
inline void SetFieldOf(in_word* w, GramField f, std::uint32_t value) {
  if (w != nullptr) parser::SetFieldOf(w->egram, f, value);
}
// The grammar letter after '&' in the word's code.
inline unsigned Letter(const in_word* w) { return FieldOf(w, gram::kLetter); }
// Bit b of the semantic words sem and sem2.
inline bool Sem(const in_word* w, int b) { return w != nullptr && ((w->sem >> b) & 1u) != 0; }
inline bool Sem2(const in_word* w, int b) { return w != nullptr && ((w->sem2 >> b) & 1u) != 0; }

// Rule flags (flags::), 1 to 32.
inline bool HasFlag(const in_word* w, int flag) { return w != nullptr && RuleFlag(*w, flag) != 0; }
inline void SetFlag(in_word* w, int flag) {
  if (w != nullptr) RuleFlag(*w, flag) = 1;
}

// ---- The roles of a match ----

// One match as an action sees it: the parser whose arrays it indexes, the
// matched entries s to e, the roles F (words[s]), L (words[e]), P
// (words[e - 1]) and their neighbours in the queue, taken once as the match
// is made and not refreshed when the action rebuilds.
//
// `words_current`: the array was what a rebuild would make of the queue as
// the action began (false is always safe). `leaves_current` (the caller's
// flag) is set by an action whose last step left the array current.
// Whether the output is English: the dictionary in use translates English
// into English (the shipped lexicon). Then the rows read an English word
// as English does; with any other dictionary they work as written.
inline bool EnglishOutput(const CParser& p) { return qx::dic::LexiconsTranslateEnglishIntoEnglish(p.dicsys); }

struct Roles {
  Roles(CParser& parser, short start, short end, in_word* first, in_word* last, in_word* prev,
        bool& leaves_current_flag, bool words_current_as_begun = false)
      : p(parser),
        s(start),
        e(end),
        F(first),
        L(last),
        P(prev),
        F1(Next(first)),
        F2(Next(first, 2)),
        F3(Next(first, 3)),
        F4(Next(first, 4)),
        L1(Next(last)),
        words_current(words_current_as_begun),
        leaves_current(leaves_current_flag) {}
  Roles(const Roles&) = delete;
  Roles& operator=(const Roles&) = delete;

  CParser& p;
  short s;
  short e;
  in_word* F;
  in_word* L;
  in_word* P;
  in_word* F1;  // the words after F in the queue (delimiters count)
  in_word* F2;
  in_word* F3;
  in_word* F4;
  in_word* L1;  // the word after L
  // The row's pattern and replacement, for Replace.
  const char* pattern = nullptr;
  const char* replacement = nullptr;
  bool words_current;
  bool& leaves_current;

  // Entry k, or no word outside the array; its byte of the tag string ('\0'
  // outside).
  in_word* W(int k) const { return k >= 0 && k < p.count ? p.words[k] : nullptr; }
  char T(int k) const { return k >= 0 && k < p.count ? p.tags[k] : '\0'; }
  // The first entry from j before e whose byte of the tag string is c; e
  // when there is none.
  short First(short j, char c) const {
    short k = j;
    while (k < e && T(k) != c) ++k;
    return k;
  }
  // The same by the words' own tags, stopping at a missing word.
  int FirstWord(int j, unsigned char c) const {
    int k = j;
    while (k < e && W(k) != nullptr && W(k)->tag != c) ++k;
    return k;
  }
  bool IsQuestion() const { return p.final_char == '?'; }

  // Sets a word's tag and its bytes of the tag string.
  void Tag(in_word* w, unsigned char c) {
    if (w == nullptr) return;
    w->tag = c;
    for (short k = 0; k < p.count; ++k)
      if (p.words[k] == w) p.tags[k] = static_cast<char>(c);
  }
  void Rebuild() { p.RebuildWords(); }
  // The rebuild that is the action's last step.
  void RebuildLast() {
    p.RebuildWords();
    leaves_current = true;
  }
  // The row's replacement on the matched entries, where the row has one.
  void Replace() {
    if (replacement != nullptr) p.ApplyReplacement(p.words, p.tags, s, e, pattern, replacement);
  }
  // move_seg on the primary array; count takes its result.
  void MoveSeg(short i, short j, short n) {
    const short c = p.MoveSegPrimary(i, j, n);
    if (c > 0) p.count = c;
  }
  // The ways a late pass goes on: after the match, at its start, at the
  // start after it.
  RuleNext ToE() const { return RuleNext::Resume(e); }
  RuleNext ToS() const { return RuleNext::Resume(s); }
  RuleNext ToS1() const { return RuleNext::Resume(static_cast<short>(s + 1)); }
};

// The rebuild that ends an action which writes, if anything, only fields of
// the words it names as it begins: never a link of the queue, the array, the
// tags or the count. When the array was current as the action began and none
// of those words changed anything a build reads, a rebuild would make the
// same array, so it is left out. Either way the array is current when the
// action returns, which nothing may change after Finish.
class FinalRebuild {
 public:
  FinalRebuild(Roles& r, std::initializer_list<const in_word*> words) : r_(r), current_(r.words_current) {
    if (!current_) return;
    for (const in_word* w : words) {
      if (n_ == before_.size()) {
        current_ = false;  // more words than it keeps: always rebuild
        n_ = 0;
        return;
      }
      before_[n_++] = WordBuildInputs::Of(w);
    }
  }
  // wrote_elsewhere: the action may have written more than the named words.
  void Finish(bool wrote_elsewhere = false) {
    r_.p.RebuildUnlessUnchanged(current_ && !wrote_elsewhere, std::span(before_.data(), n_));
    r_.leaves_current = true;
  }

 private:
  Roles& r_;
  bool current_;
  std::array<WordBuildInputs, 4> before_{};
  std::size_t n_ = 0;
};

}  // namespace qx::kit
