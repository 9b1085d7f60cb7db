#include "translation/parser/english_agreement.h"

#include <cstring>
#include <string_view>

#include "kernel/typed_text.h"
#include "kernel/word_gloss.h"
#include "translation/parser/action_kit.h"
#include "translation/parser/class_bits.h"
#include "translation/parser/english_subject.h"
#include "translation/parser/subject_words.h"
#include "translation/parser/tag_sets.h"

namespace qx::parser {

namespace {

using kit::TextIs;

// The verb's base form is also its past ("read", "put", "hit"): its
// letter says so, or its code (a verb that takes no -ed ending).
bool PastIsBase(const in_word* w) {
  return w->egram_code == 'e' || w->prev_tag == 'e' || Has(w, classes::kUninflected);
}

// The verb's base form is also its past participle ("come", "overcome",
// "put"): after a noun it may be a participle ("The thing overcome by
// them").
bool ParticipleIsBase(const in_word* w) {
  return w->egram_code == 'u' || w->prev_tag == 'u' || PastIsBase(w);
}

// The lexicon reads the word as a verb: its own letter is a verb's, or
// its translation has a verb's reading ("like"), and it is no modal or
// auxiliary that the rules read as a verb ("will").
bool IsVerbByLexicon(const in_word* w) {
  if (tag_sets::OwnLetterIn(w, tag_sets::kOwnAuxiliaryLetters)) return false;
  return tag_sets::OwnLetterIn(w, tag_sets::kOwnVerbLetters) || kit::TranHas(w, 'V');
}

// A word that may be a finite verb: tagged as one, or one that the lexicon
// reads as a verb and that was typed in its -s form ("works").
bool MayBeFiniteVerb(const in_word* w) {
  if (kit::TagIn(w, tag_sets::kFiniteVerbs)) return true;
  return kit::TranHas(w, 'V') &&
         (tag_sets::OwnLetterIn(w, tag_sets::kOwnThirdPersonLetters) || w->prev_tag == 'z');
}

// The word at entry `verb`, typed in its base form right after a noun, ends
// the noun group that the rows read as its subject: the sentence or the
// clause ends after it ("Run it before a translation update."), or a finite
// verb of the group follows it, after any further nouns ("An entry swap
// denotes a file", "A policy manifest resource had", "a rebase merge works
// by"). It is the group's last noun, which takes no verb ending.
bool EndsNounGroup(in_word* const* words, int count, int verb) {
  if (verb < 2 || !kit::TagIn(words[verb - 1], tag_sets::kNounsOrUnknown)) return false;
  if (verb + 1 >= count) return true;
  const in_word* next = words[verb + 1];
  if (next == nullptr || kit::TagIn(next, tag_sets::kClauseEnds)) return true;
  for (int k = verb + 1; k < count && words[k] != nullptr; ++k) {
    if (MayBeFiniteVerb(words[k])) return true;
    if (!kit::TagIn(words[k], tag_sets::kNounsOrUnknown)) return false;
  }
  return false;
}

// The word at entry `verb` stands right after the verb of a relative clause
// ("Applications which use grabs should"): it is that verb's object.
bool FollowsRelativeVerb(in_word* const* words, int verb) {
  if (verb < 2 || !TextInList(words[verb - 2], RelativeWords())) return false;
  const in_word* before = words[verb - 1];
  return kit::TagIn(before, tag_sets::kVerbs) ||
         (kit::TagIn(before, tag_sets::kNouns) && kit::TranHas(before, 'V'));
}

VerbAgreement BeOrHave(const in_word* verb, SubjectNumber subject) {
  const bool third = TextIs(verb, "is") || TextIs(verb, "has");
  switch (subject) {
    case SubjectNumber::kSingular:
      return third ? VerbAgreement::kAsTyped : VerbAgreement::kThirdSingular;
    case SubjectNumber::kPlural:
      return third ? VerbAgreement::kOther : VerbAgreement::kAsTyped;
    case SubjectNumber::kFirstSingular:
      // "I has" is "I have"; "I is" and "I are" would be "am", which no
      // row writes.
      return TextIs(verb, "has") ? VerbAgreement::kOther : VerbAgreement::kAsTyped;
    case SubjectNumber::kUnknown:
      break;
  }
  return VerbAgreement::kAsTyped;
}

VerbAgreement PresentVerb(in_word* const* words, int count, int verb, const EnglishSubject& subject) {
  const in_word* w = words[verb];
  if (w->tag != 'V' || w->tense != 0 || !IsVerbByLexicon(w)) return VerbAgreement::kAsTyped;
  // A verb with "not" right after it is used as a modal, which takes no -s
  // ("it need not include", "he dare not go").
  const in_word* next = verb + 1 < count ? words[verb + 1] : nullptr;
  if (TextIs(next, "not")) return VerbAgreement::kAsTyped;
  // After a noun, a word that the rows read as a verb right after the verb
  // of a relative clause is its object, and one right after the object of
  // a preposition may end that object ("a library in your UNIX install").
  if (subject.evidence != SubjectEvidence::kPronoun &&
      (FollowsRelativeVerb(words, verb) || subject.across_preposition))
    return VerbAgreement::kAsTyped;
  // After a noun, the rows' verb reading of a word that may also be a noun,
  // an adjective or a participle is a guess ("the first minor update",
  // "GNU make"); and only a subject whose form or determiner marks its
  // number tells a verb's number: "the", a possessive or a noun alone may
  // as well stand in a heading or a list ("the part's part partake", "pip
  // install").
  if (subject.evidence != SubjectEvidence::kPronoun &&
      (subject.evidence != SubjectEvidence::kMarked || kit::TranHas(w, 'N') || kit::TranHas(w, 'A') ||
       ParticipleIsBase(w)))
    return VerbAgreement::kAsTyped;
  const std::string_view text(w->text, strnlen(w->text, sizeof w->text));
  const bool typed_third = qx::TypedAsInflectedForm(w) && qx::text::EndsInPluralS(text);
  switch (subject.number) {
    case SubjectNumber::kSingular:
      // "She read the book": a form that is also the past is that past.
      if (typed_third || PastIsBase(w) || EndsNounGroup(words, count, verb)) return VerbAgreement::kAsTyped;
      return VerbAgreement::kThirdSingular;
    case SubjectNumber::kPlural:
    case SubjectNumber::kFirstSingular:
      return typed_third ? VerbAgreement::kOther : VerbAgreement::kAsTyped;
    case SubjectNumber::kUnknown:
      break;
  }
  return VerbAgreement::kAsTyped;
}

}  // namespace

VerbAgreement EnglishVerbAgreement(in_word* const* words, int count, int verb) {
  if (verb <= 0 || verb >= count) return VerbAgreement::kAsTyped;
  const in_word* w = words[verb];
  if (w == nullptr || !qx::GlossesTypedWord(w)) return VerbAgreement::kAsTyped;
  const bool be_or_have = kit::TextIn(w, {"is", "are", "has", "have"});
  if (!be_or_have && (w->tag != 'V' || w->tense != 0)) return VerbAgreement::kAsTyped;
  const EnglishSubject subject = ReadEnglishSubject(words, count, verb);
  return be_or_have ? BeOrHave(w, subject.number) : PresentVerb(words, count, verb, subject);
}

}  // namespace qx::parser
