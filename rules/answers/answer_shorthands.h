// Shorthands of the answer actions (replies, yes/no reasoning, facts, the
// persona and the phrase answers): the word tests of the action toolkit that
// the answers read, the tests only answers make (a person, a living being, a
// plural, the end of the sentence), an answer made of fixed texts and words,
// and the ways an answer action ends.
//
// A word is passed as a pointer; nullptr is a neighbour past the end of the
// sentence, on which every test is false and whose text prints empty.
#pragma once

#include <initializer_list>
#include <string_view>

#include "kernel/word.h"
#include "rules/answers/answer_output.h"
#include "rules/driver/class_bits.h"
#include "rules/driver/rule_action.h"
#include "translation/parser/action_kit.h"
#include "translation/parser/parser.h"

namespace qx::rules::answers {

// The toolkit's tests on a word. Next, TagIs and TextIs are the answer
// notation's own (answer_output.h).
using kit::HasFlag;
using kit::TagIn;
using kit::TextIn;
using kit::TextOf;
namespace gram = kit::gram;

// The text of w ends with one of `endings` (each as TextEndsWith tests it).
inline bool EndsIn(const in_word* w, std::initializer_list<const char*> endings) {
  for (const char* e : endings) {
    if (TextEndsWith(w, e)) return true;
  }
  return false;
}

// "name", or a word ending in it.
inline bool NameWord(const in_word* w) { return TextIs(w, "name") || TextEndsWith(w, "name"); }

// A verb: tagged 'V', or of tense 1 (past or participle).
inline bool VerbOrTense1(const in_word* w) { return w != nullptr && (w->tag == 'V' || w->tense == 1); }
inline bool Tense1(const in_word* w) { return w != nullptr && w->tense == 1; }
inline bool IsPerson(const in_word* w) { return Has(w, classes::kPerson); }
// A person, an animal, a bird or an insect.
inline bool IsLiving(const in_word* w) {
  return Has(w, classes::kPerson) || Has(w, classes::kAnimal) || Has(w, classes::kBird) ||
         Has(w, classes::kInsect);
}
// Plural: number 1, or w1 bit 7.
inline bool Plural(const in_word* w) { return w != nullptr && (w->number == 1 || Has(w, classes::kPlural)); }
// The sentence end: the '*' record that bounds the sentence.
inline bool IsSentenceEnd(const in_word* w) { return TagIs(w, '*'); }
// Followed by the sentence end '*', ',' or ';'.
inline bool AtEnd(const in_word* w) { return w != nullptr && TagIn(Next(w, 1), "*,;"); }

// The roles of the match in the toolkit's names: F, L, P and the neighbours
// F1, F2 and L1, taken as the action begins.
inline kit::Roles RolesOf(RuleMatch& m) {
  return kit::Roles(m.parser, static_cast<short>(m.start_index), m.end_index, m.first_word, m.last_word,
                    m.prev_word, m.leaves_words_current, m.words_current);
}

inline bool IsQuestion(const RuleMatch& m) { return qx::rules::IsQuestion(m.parser.final_char); }
// The first word of the match is marked not to be answered.
inline bool DoNotAnswer(const RuleMatch& m) { return HasFlag(m.first_word, flags::kDoNotAnswer); }

// Prints format (one "%s") with the text of w; a missing word prints as an
// empty text.
inline void PrintWord(AnswerIo& io, std::string_view format, const in_word* w) {
  PrintPiece(io, format, TextOf(w));
}
// The same format once per word.
inline void PrintWords(AnswerIo& io, std::string_view format, std::initializer_list<const in_word*> words) {
  for (const in_word* w : words) PrintWord(io, format, w);
}

// One piece of an answer: a fixed text, or a word printed through a format
// with one "%s" ("%s " unless given). In Say the last piece, when it is a
// word without its own format, takes "%s.\n".
struct Piece {
  Piece(const char* fixed) : text(fixed) {}            // NOLINT: pieces read as the answers are told
  Piece(const in_word* w) : word(w), is_word(true) {}  // NOLINT
  Piece(const char* format, const in_word* w) : text(format), word(w), is_word(true) {}

  const char* text = nullptr;
  const in_word* word = nullptr;
  bool is_word = false;
};

// Prints the pieces in order: fixed texts as they are, words with "%s " (or
// their own format), the last word piece "%s.\n" when it ends the answer.
inline void Say(AnswerIo& io, std::initializer_list<Piece> pieces) {
  std::size_t i = 0;
  for (const Piece& p : pieces) {
    ++i;
    if (!p.is_word) {
      PrintPiece(io, p.text);
    } else if (p.text != nullptr) {
      PrintWord(io, p.text, p.word);
    } else {
      PrintWord(io, i == pieces.size() ? "%s.\n" : "%s ", p.word);
    }
  }
}

inline void Say(AnswerIo& io, std::initializer_list<Piece> pieces, const Voice& voice) {
  Say(io, pieces);
  PlayVoice(io, voice);
}

// The scan goes on after the match.
inline ActionResult AfterMatch(RuleMatch& m) {
  m.start_index = m.end_index;
  return ActionResult::kContinue;
}

// Rebuilds the word array, then the scan goes on after the match.
inline ActionResult RebuildAfterMatch(RuleMatch& m) {
  m.parser.RebuildWords();
  return AfterMatch(m);
}

}  // namespace qx::rules::answers
