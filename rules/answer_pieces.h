// Small helpers of the reply and yes/no answers: pieces with a word that may
// be missing, the tests the answers share, and the end of an answer action.
#pragma once

#include <cstring>
#include <initializer_list>

#include "rules/answer_output.h"
#include "rules/answer_shorthands.h"
#include "rules/class_bits.h"
#include "rules/rule_action.h"
#include "translation/parser/parser.h"

namespace qx::rules::pieces {

// The word tests and the end of an action that every answer group shares.
using answers::AfterMatch;
using answers::IsPerson;
using answers::TagIn;

// Prints format with the text of w; a missing word prints as an empty text.
inline void Piece(AnswerIo& io, std::string_view format, const in_word* w) {
  PrintPiece(io, format, w != nullptr ? WordText(*w) : std::string_view());
}
// One "%s" piece per word.
inline void Pieces(AnswerIo& io, std::string_view format, std::initializer_list<const in_word*> words) {
  for (const in_word* w : words) Piece(io, format, w);
}

inline bool Question(const RuleMatch& m) { return IsQuestion(m.parser.final_char); }
inline bool Flag(const in_word* w, int flag) { return w != nullptr && RuleFlag(*w, flag) != 0; }
inline bool DoNotAnswer(const RuleMatch& m) { return Flag(m.first_word, flags::kDoNotAnswer); }
// A person, an animal, a bird or an insect.
inline bool IsLiving(const in_word* w) {
  return Has(w, classes::kPerson) || Has(w, classes::kAnimal) || Has(w, classes::kBird) ||
         Has(w, classes::kInsect);
}

}  // namespace qx::rules::pieces
