// Shorthands shared by the answer actions of the fact, persona and phrase
// answer groups: tests on a word (any of a set of tags, any of a set of
// texts, a person, a rule flag) and an answer made of fixed texts and words.
//
// A word is passed as a pointer; nullptr is a neighbour past the end of the
// sentence, on which every test is false and whose text prints empty.
#pragma once

#include <initializer_list>
#include <string_view>

#include "kernel/word.h"
#include "rules/answer_output.h"
#include "rules/class_bits.h"
#include "rules/rule_action.h"
#include "translation/parser/parser.h"

namespace qx::rules::answers {

// The tag of w is one of the letters of `tags` (bytes, compared unsigned).
inline bool TagIn(const in_word* w, std::string_view tags) {
  if (w == nullptr) return false;
  for (char c : tags) {
    if (w->tag == static_cast<unsigned char>(c)) return true;
  }
  return false;
}

// The text of w is one of `texts`, regardless of ASCII case.
inline bool TextIn(const in_word* w, std::initializer_list<const char*> texts) {
  for (const char* t : texts) {
    if (TextIs(w, t)) return true;
  }
  return false;
}

inline bool EndsIn(const in_word* w, std::initializer_list<const char*> endings) {
  for (const char* e : endings) {
    if (TextEndsWith(w, e)) return true;
  }
  return false;
}

// A verb: tagged 'V', or of tense 1 (past or participle).
inline bool VerbOrTense1(const in_word* w) { return w != nullptr && (w->tag == 'V' || w->tense == 1); }
inline bool Tense1(const in_word* w) { return w != nullptr && w->tense == 1; }
inline bool IsPerson(const in_word* w) { return Has(w, classes::kPerson); }
inline bool HasFlag(const in_word* w, int flag) { return w != nullptr && RuleFlag(*w, flag) != 0; }
// Plural: number 1, or w1 bit 7.
inline bool Plural(const in_word* w) { return w != nullptr && (w->number == 1 || Has(w, classes::kPlural)); }
// The sentence end: the '*' record that bounds the sentence.
inline bool IsSentenceEnd(const in_word* w) { return TagIs(w, '*'); }
// Followed by the sentence end '*', ',' or ';'.
inline bool AtEnd(const in_word* w) { return w != nullptr && TagIn(Next(w, 1), "*,;"); }

inline std::string_view TextOf(const in_word* w) { return w != nullptr ? WordText(*w) : std::string_view(); }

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
      PrintPiece(io, p.text, TextOf(p.word));
    } else {
      PrintPiece(io, i == pieces.size() ? "%s.\n" : "%s ", TextOf(p.word));
    }
  }
}

inline void Say(AnswerIo& io, std::initializer_list<Piece> pieces, const Voice& voice) {
  Say(io, pieces);
  PlayVoice(io, voice);
}

inline bool IsQuestion(const RuleMatch& m) { return qx::rules::IsQuestion(m.parser.final_char); }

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
