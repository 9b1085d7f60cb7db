// What the sense actions share: the word tests they state their entries in,
// and the small language in which their lexicon rows write their changes.
//
// A change is a string of blank-separated steps, applied in order to a target
// word (F, the matched word, unless a step names another):
//   F  F+  L       the target of the steps that follow: the matched first
//                  word, the word after it in the queue, the last word
//   +E2:9  -E3:5   set or clear class bit 9 of egram word 2 (bit 5 of word 3)
//   food=1 plant=0 store a value in the food or vegetation field
//   tag=N  ptag=A  store a tag or prev_tag letter
//   drop           tag the target blank, so that the next rebuild drops it
//                  (applied keeping every word: see Drop)
//   flag20         set rule flag 20 to 1
//   number=1 vf=1  store number or verb_flags
//   tran=center    the translation text becomes "center": written into the
//                  word's own buffer (cut at its size), tran pointed there
// A target that is not there (a neighbour past the end of the sentence) takes
// no change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "kernel/word.h"
#include "rules/driver/class_bits.h"
#include "translation/parser/action_kit.h"

namespace qx::rules::sense {

// The word after w in the queue; nullptr past the end of the sentence.
inline in_word* After(in_word* w) { return kit::Next(w); }

// The whole text of w is one of the '|'-separated alternatives, regardless of
// ASCII case. False for a missing word or a missing list.
bool TextIn(const in_word* w, const char* alternatives);

// A '|'-separated list of texts together with a summary of it, worked out
// when the program is compiled: which lengths its alternatives have and which
// first bytes (ignoring ASCII case). A word whose length or first byte no
// alternative shares is told apart at once; any other goes through TextIn.
class TextList {
 public:
  // Implicit, so that a literal stands where a list is asked for.
  consteval TextList(const char* alternatives) : text_(alternatives) {  // NOLINT(google-explicit-constructor)
    std::size_t start = 0;
    for (std::size_t i = 0;; ++i) {
      if (alternatives[i] != '|' && alternatives[i] != '\0') continue;
      const std::size_t length = i - start;
      lengths_ |= std::uint64_t{1} << (length < 63 ? length : 63);
      const unsigned first = length > 0 ? Lower(static_cast<unsigned char>(alternatives[start])) : 0;
      firsts_ |= std::uint64_t{1} << (first & 63);
      ++count_;
      if (alternatives[i] == '\0') break;
      start = i + 1;
    }
  }

  // The same answer as TextIn(w, text()).
  bool Holds(const in_word* w) const {
    if (w == nullptr || (firsts_ >> (Lower(static_cast<unsigned char>(w->text[0])) & 63) & 1) == 0)
      return false;
    const std::size_t length = strnlen(w->text, sizeof w->text);
    if ((lengths_ >> (length < 63 ? length : 63) & 1) == 0) return false;
    return count_ < kIndexedFrom ? TextIn(w, text_) : InIndex(w);
  }
  const char* text() const { return text_; }

 private:
  static constexpr unsigned Lower(unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

  // From this many alternatives on, a word that passes the summary is looked
  // up in a set of the list's texts, built on the list's first such use.
  static constexpr int kIndexedFrom = 8;
  bool InIndex(const in_word* w) const;

  const char* text_;  // static storage: a literal or a constant table
  int count_ = 0;
  std::uint64_t lengths_ = 0;  // bit n: an alternative of n bytes (63: of 63 or more)
  std::uint64_t firsts_ = 0;   // bit (b & 63): an alternative that begins with the byte b (0: empty)
};

inline bool TextIn(const in_word* w, const TextList& list) { return list.Holds(w); }

// The text with its ASCII capitals made small.
std::string LowerAscii(std::string_view text);
// Calls each(alternative) for every '|'-separated alternative of list, in
// order, empty ones included; none for a missing list.
void ForEachAlternative(const char* list, const std::function<void(std::string_view)>& each);

// The text of w ends with `ending`, as the rules test endings (TextEndsWith).
bool EndsIn(const in_word* w, const char* ending);
using kit::TagIn;
using kit::TranHas;
// The word-tests of the lexicon rows, false (or 0) for a missing word.
inline bool Is(const in_word* w, const TextList& alternatives) { return alternatives.Holds(w); }  // TextIn
inline bool Tag(const in_word* w, unsigned char tag) { return w != nullptr && w->tag == tag; }
// The values of the food and vegetation fields.
unsigned Food(const in_word* w);
unsigned Plant(const in_word* w);
// Rule flag n is set.
bool Flag(const in_word* w, int n);
// The character-class tests on the first (second) byte of the text.
bool BeginsUpper(const in_word* w);
bool BeginsLower(const in_word* w);
bool SecondUpper(const in_word* w);
// The text ends in one of the '|'-separated endings, each tested as
// TextEndsWith tests it.
bool EndsInAny(const in_word* w, const char* endings);

// One step of a change of class bits, written as in the change strings:
// +kBad sets the bit, -kBad clears it.
struct BitStep {
  ClassBit bit;
  bool set;
};
constexpr BitStep operator+(ClassBit bit) { return BitStep{bit, true}; }
constexpr BitStep operator-(ClassBit bit) { return BitStep{bit, false}; }
// Applies the steps to w in order; a missing word takes no change.
void ChangeBits(in_word* w, std::initializer_list<BitStep> steps);

// What a "drop" step does. English output keeps every word that was typed
// (a title before a name, the particle of "sign off"): with kKeep the word
// leaves the rows' sentence only when a word follows it, and its typed text
// is then written in front of that word; a word at the sentence's end
// stays.
enum class Drop : bool { kDrop, kKeep };

// The drop that the rules ask for under the parser's dictionary: English
// output keeps the word.
inline Drop DropFor(const CParser& p) { return kit::EnglishOutput(p) ? Drop::kKeep : Drop::kDrop; }

// Applies a change string (see above) to its targets. Returns false, having
// changed nothing, when the string is not well formed.
bool ApplyChange(const char* change, in_word* f, in_word* f_next, in_word* l, Drop drop = Drop::kDrop);
// The change string is well formed.
bool ChangeIsValid(const char* change);

}  // namespace qx::rules::sense
