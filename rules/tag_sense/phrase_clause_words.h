// What the phrase and clause actions share beside the action toolkit: the
// roles of their match, the ways their scan goes on, and the few tests and
// edits of their own (a translation moved into a prefix, two entries
// swapped, a tag changed only from a given one).
#pragma once

#include <span>
#include <string_view>

#include "kernel/word.h"
#include "rules/driver/class_bits.h"
#include "rules/driver/rule_action.h"
#include "rules/driver/word_text.h"
#include "rules/tag_sense/match_roles.h"
#include "rules/tag_sense/word_action_util.h"
#include "translation/parser/action_kit.h"
#include "translation/parser/parser.h"

namespace qx::rules::phrase_clause {

namespace gram = kit::gram;
namespace subcodes = kit::subcodes;
using kit::FieldOf;
using kit::Letter;
using kit::Sem;
using kit::SetFieldOf;
using kit::SetTag;
using kit::SetTran;
using kit::TagIn;
using kit::TagIs;
using kit::TranHas;
using kit::TranText;
using word_actions::ToCount;
using word_actions::ToEnd;
using word_actions::ToNextStart;
using word_actions::ToStart;

inline constexpr ActionResult kGeneric = ActionResult::kGeneric;

// "X.tag a becomes b".
inline void Retag(in_word* w, unsigned char from, unsigned char to) {
  if (TagIs(w, from)) w->tag = to;
}
// The first 'A' or 'N' of the word's translation, 0 when it holds neither.
unsigned char FirstAN(const in_word* w);
// An adverb or preposition whose text goes in front of the next word: its
// English reading moves into that word's prefix, where it is written, and
// the word itself writes nothing, so that it appears once. In English
// output (english) a word the rows kept moves as it was typed.
void MoveIntoPrefix(in_word* from, in_word* to, bool english);
// A word that the rows leave out of the sentence where the target language
// has none (the copula of "he is twenty", the formal "it" of "it is cold",
// "with"): its translation is emptied. English output writes it as typed.
inline void LeaveOut(const CParser& p, in_word* w) {
  if (w != nullptr && !kit::EnglishOutput(p)) kit::EmptyTran(w);
}
inline bool Capitalised(const in_word* w) { return w != nullptr && w->text[0] >= 'A' && w->text[0] <= 'Z'; }
// The word heads a clause (its segment head tag is 'T' or 'O').
inline bool HeadsClause(const in_word* w) {
  return w != nullptr && (w->head_tag == 'T' || w->head_tag == 'O');
}
// The sentence was ended by a line end or a blank, not by '?', '!' or '.'.
inline bool LineEnd(const CParser& p) { return p.final_char == '\n' || p.final_char == ' '; }
// Swaps entries i and j of the array (and so of the sentence) when both lie
// inside it, i before j.
void SwapEntries(CParser& p, int i, int j);

// The actions of each family, with their rows.
std::span<const ActionRow> VerbReadingRows();   // tense, voice, participles, agreement
std::span<const ActionRow> WordClassRows();     // noun, adjective or verb by translation and number
std::span<const ActionRow> FunctionWordRows();  // conjunctions, prepositions, pronouns, order, text
std::span<const ActionRow> ClauseRows();        // the clause actions, on segment heads

}  // namespace qx::rules::phrase_clause
