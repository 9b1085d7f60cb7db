#include "translation/parser/english_subject.h"

#include <cstring>

#include "kernel/word_gloss.h"
#include "translation/parser/action_kit.h"
#include "translation/parser/class_bits.h"

namespace qx::parser {

namespace {

using kit::TextIn;
using kit::TextIs;

bool Tagged(const in_word* w, const char* tags) {
  return w != nullptr && w->tag != 0 && std::strchr(tags, w->tag) != nullptr;
}

bool IsNounOrPronoun(const in_word* w) { return Tagged(w, "NnROZz"); }

// Words that may stand before the head noun inside its group: articles,
// determiners, numerals, adjectives, and nouns used as modifiers ("the
// Free Software Foundation").
bool InsideNounGroup(const in_word* w) { return Tagged(w, "TMOIHAsSNnZz#"); }

// The number that a subject's own form shows. A personal pronoun has its
// number; a noun typed in a form other than its base ("dogs", "men") is
// plural, one typed in its base form singular. A group ("people", "the
// team"), a noun whose lookup left its number open and a noun or name the
// lexicon marks plural ("the Philippines", "the Alps") take either number
// of the verb: the typed verb stays.
SubjectNumber NumberOf(const in_word* head) {
  if (Tagged(head, "RO")) {
    if (TextIn(head, {"he", "she", "it", "this", "that"})) return SubjectNumber::kSingular;
    if (TextIn(head, {"they", "we", "you", "these", "those"})) return SubjectNumber::kPlural;
    return SubjectNumber::kUnknown;
  }
  if (Has(head, classes::kPlural)) return SubjectNumber::kEither;
  if (qx::TypedAsInflectedForm(head)) return SubjectNumber::kPlural;
  // A noun the lexicon gives no plural ("sheep", "software") says nothing
  // of the number either.
  if (Has(head, classes::kGroup) || Has(head, classes::kSingular) || head->number > 1)
    return SubjectNumber::kEither;
  return SubjectNumber::kSingular;
}

// Where a subject's noun group may begin: the start of the sentence, a
// comma or colon, a conjunction or a relative or question word. A group
// after any other word (a participle, a verb, a preposition) is no subject
// that the reading can be sure of.
bool BeginsClause(const in_word* before) {
  return before == nullptr || before->kind != 'W' || Tagged(before, "*,;:JLQCpj");
}

}  // namespace

SubjectNumber EnglishSubjectNumber(in_word* const* words, int count, int verb) {
  auto at = [&](int k) -> in_word* { return k >= 0 && k < count ? words[k] : nullptr; };
  int k = verb - 1;
  while (Tagged(at(k), "DK") && !TextIs(at(k), "there")) --k;
  if (at(k) == nullptr) return SubjectNumber::kUnknown;
  // "There is a dog", "There are 3 dogs": the subject follows the verb.
  if (TextIs(at(k), "there")) {
    int j = verb + 1;
    while (at(j) != nullptr && (Tagged(at(j), "DKTIHAsM") || TextIs(at(j), "no"))) ++j;
    return IsNounOrPronoun(at(j)) ? NumberOf(at(j)) : SubjectNumber::kUnknown;
  }
  if (!IsNounOrPronoun(at(k))) return SubjectNumber::kUnknown;
  if (Tagged(at(k), "RO")) return NumberOf(at(k));
  int head = k;
  for (;;) {
    int j = head - 1;
    while (InsideNounGroup(at(j))) --j;
    const in_word* before = at(j);
    const in_word* noun = at(j - 1);
    // "The terms of this License": a noun after a preposition belongs to
    // the group of the noun before it.
    if (Tagged(before, "P") && Tagged(noun, "NnZz")) {
      head = j - 1;
      continue;
    }
    // "The dog and the cat": two subjects.
    if (TextIs(before, "and") && Tagged(noun, "NnZzR")) return SubjectNumber::kPlural;
    // "this or that": the verb may follow either.
    if (TextIs(before, "or") || TextIs(before, "nor")) return SubjectNumber::kUnknown;
    if (!BeginsClause(before)) return SubjectNumber::kUnknown;
    break;
  }
  return NumberOf(at(head));
}

}  // namespace qx::parser
