#include "translation/parser/question_negation.h"

#include <string>

#include "kernel/charclass.h"
#include "kernel/word.h"
#include "translation/parser/action_kit.h"

namespace qx::parser {

namespace {

using kit::EndsIn;
using kit::TagIn;
using kit::TextIn;

// The "not" that the contraction rows made of a typed n't: a word that was
// not typed, after the token whose n't it writes out.
bool IsWrittenOutNot(const in_word* w, const in_word* token) {
  return w != nullptr && token != nullptr && w->kind == 'W' && w->text[0] == '\0' &&
         kit::TranText(w) == "not" && EndsIn(token, {"n't", "N'T"});
}

// The contraction opens a question or a tag of one: it stands first in the
// sentence, after a sign or after a question word ("Don't you know?",
// "Why can't I?", "..., haven't you?"). Elsewhere it follows its subject
// ("if it isn't there?").
bool OpensQuestion(const in_word* before) {
  return before != nullptr && (before->kind == 'D' || kit::TagIn(before, "QL"));
}

bool IsSubjectPronoun(const in_word* w) {
  return TextIn(w, {"i", "you", "he", "she", "it", "we", "they", "there", "this", "that", "these", "those"});
}

// A word that a noun group may begin or go on with.
constexpr const char* kNounGroupTags = "TNnZzSAOHIMR#?\211";
constexpr const char* kNounTags = "NnZz#?\211";

// The contraction is written as it was typed: its translation is its typed
// text again (in small letters, which the generator reads as a gloss of the
// typed word and writes in the letters typed), and the "not" leaves the
// sentence.
void KeepTyped(in_word* token, in_word* negation) {
  std::string typed(token->text, strnlen(token->text, sizeof token->text));
  for (char& c : typed) c = static_cast<char>(tooemlower(static_cast<unsigned char>(c)));
  kit::SetTran(token, typed);
  negation->tag = ' ';
}

}  // namespace

void PlaceQuestionNegations(CParser& p) {
  const bool question_mark = p.final_char == '?';
  bool dropped = false;
  for (short i = 2; i + 1 < p.count; ++i) {
    in_word* token = p.words[i - 1];
    in_word* negation = p.words[i];
    const in_word* before = p.words[i - 2];
    if (!IsWrittenOutNot(negation, token) || !OpensQuestion(before)) continue;
    const in_word* subject = p.words[i + 1];
    // Without a question mark only a question word makes a question of it
    // ("7. Why don't you use autoconf or ..."); first in a sentence the
    // contraction may open a command ("Don't you dare."), where the "not"
    // has no place before the pronoun nor after it: it stays as typed.
    if (!question_mark && !TagIn(before, "QL")) {
      if (IsSubjectPronoun(subject)) {
        KeepTyped(token, negation);
        dropped = true;
      }
      continue;
    }
    const in_word* after = i + 2 < p.count ? p.words[i + 2] : nullptr;
    if (IsSubjectPronoun(subject) && !TagIn(after, kNounTags)) {
      negation->gen_flags |= kWrittenAfterNextWord;
    } else if (TagIn(subject, kNounGroupTags)) {
      KeepTyped(token, negation);
      dropped = true;
    }
  }
  if (dropped) p.RebuildWords();
}

}  // namespace qx::parser
