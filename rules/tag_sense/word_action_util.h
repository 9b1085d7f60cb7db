// What the word-rule actions need beyond the action toolkit (action_kit.h):
// the toolkit's roles built from a sentence-rule match, the tests on
// endings, and the ways the scan goes on. A neighbour beyond
// the sentence is "no word" (nullptr): every test on it is false, negated
// tests included, and every write to it is dropped.
#pragma once

#include <initializer_list>
#include <span>

#include "kernel/word.h"
#include "rules/driver/class_bits.h"
#include "rules/driver/rule_action.h"
#include "rules/driver/word_text.h"
#include "translation/parser/action_kit.h"
#include "translation/parser/parser.h"

namespace qx::rules::word_actions {

using kit::CutTran;
using kit::HasFlag;
using kit::Lacks;
using kit::Letter;
using kit::Next;
using kit::PrependPrefixTran;
using kit::SecondLower;
using kit::SecondUpper;
using kit::Sem;
using kit::SetFlag;
using kit::SetTag;
using kit::SetTran;
using kit::TagIn;
using kit::TextIn;
using kit::TextIs;
using kit::TranHas;
using kit::TranLacks;
using kit::TranText;
using kit::Upper;
using kit::Word;
namespace gram = parser::gram;
namespace subcodes = parser::subcodes;

// The tag of a word left untranslated.
constexpr unsigned char kUnknown = 0211;

// The roles of a sentence-rule match: F, L, P are the first, last and
// previous-to-last matched words, s and e the start and end entries; F1, F2
// (L1) are the words that follow F (L) in the queue. The tests of an action
// run in the order written, each on what the tests before it left.
struct MatchRoles : kit::Roles {
  explicit MatchRoles(RuleMatch& m)
      : kit::Roles(m.parser, static_cast<short>(m.start_index), m.end_index, m.first_word, m.last_word,
                   m.prev_word, m.leaves_words_current, m.words_current) {}
};

// The toolkit's closing rebuild for an action that names the words it
// writes but takes no roles of its own.
class FinalRebuild {
 public:
  FinalRebuild(RuleMatch& m, std::initializer_list<const in_word*> words)
      : roles_(m), rebuild_(roles_, words) {}
  // wrote_elsewhere: the action may have written more than the named words.
  void Finish(bool wrote_elsewhere = false) { rebuild_.Finish(wrote_elsewhere); }

 private:
  MatchRoles roles_;
  kit::FinalRebuild rebuild_;
};

// Tag tests and writes beside the toolkit's.
inline bool TagNot(const in_word* w, unsigned char tag) { return w != nullptr && w->tag != tag; }
inline void SetTags(in_word* a, unsigned char tag_a, in_word* b, unsigned char tag_b) {
  SetTag(a, tag_a);
  SetTag(b, tag_b);
}

// Text tests: the whole text is not `text` (ignoring case); the text ends
// with `ending`, as the rules test endings (TextEndsWith).
inline bool IsNot(const in_word* w, const char* text) { return w != nullptr && !TextIs(w, text); }
inline bool Ends(const in_word* w, const char* ending) { return TextEndsWith(w, ending); }

// The grammatical person field holds `value`.
inline bool PersonFieldIs(const in_word* w, unsigned value) {
  return w != nullptr && FieldValue(w->egram, classes::kGrammaticalPerson) == value;
}

// The ways the scan goes on.
inline ActionResult ToEnd(RuleMatch& m) {
  m.start_index = m.end_index;
  return ActionResult::kContinue;
}
inline ActionResult ToStart(RuleMatch&) { return ActionResult::kContinue; }
inline ActionResult ToNextStart(RuleMatch& m) {
  m.start_index += 1;
  return ActionResult::kContinue;
}
inline ActionResult ToCount(RuleMatch& m) {
  m.start_index = m.parser.count;
  return ActionResult::kContinue;
}

// The word-tag actions by what they look at (word_tag_*.cpp); WordTagActions
// lists them all as one group.
std::span<const ActionRow> ReadingActions();    // noun, verb or adjective by the neighbours
std::span<const ActionRow> NameActions();       // capitals, names and unknown words
std::span<const ActionRow> SenseActions();      // class bits and rule flags of a reading
std::span<const ActionRow> CompoundActions();   // hyphenated words, pairs, brackets
std::span<const ActionRow> AgreementActions();  // number, person and tense

}  // namespace qx::rules::word_actions
