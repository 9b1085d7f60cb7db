#include "translation/parser/english_subject.h"

#include "kernel/word_gloss.h"
#include "translation/parser/action_kit.h"
#include "translation/parser/class_bits.h"

namespace qx::parser {

namespace {

using kit::TagIn;
using kit::TextIn;
using kit::TextIs;

bool IsNounOrPronoun(const in_word* w) { return TagIn(w, "NnROZz"); }

// Words that may stand before the head noun inside its group: articles,
// determiners, numerals, adjectives, and nouns used as modifiers ("the
// Free Software Foundation").
bool InsideNounGroup(const in_word* w) { return TagIn(w, "TMOIHAsSNnZz#"); }

// The number that a subject's own words show. A personal pronoun has its
// number; a noun typed in a form other than its base ("dogs", "men") is
// plural. A noun typed in its base form is singular after "a", "one",
// "each" or "this", plural after "these" or a numeral above one; without
// such a word it may take either number of the verb ("the sheep", "the
// oxen", "people", "the news"), and so may a noun the lexicon marks plural
// ("the Philippines"): the typed verb stays. `first` is the first word of
// the head's noun group.
SubjectNumber NumberOf(const in_word* head, const in_word* first) {
  if (TagIn(head, "RO")) {
    if (TextIn(head, {"he", "she", "it", "this", "that"})) return SubjectNumber::kSingular;
    if (TextIn(head, {"they", "we", "you", "these", "those"})) return SubjectNumber::kPlural;
    return SubjectNumber::kUnknown;
  }
  if (Has(head, classes::kPlural)) return SubjectNumber::kUnknown;
  // An -ing or -ed form read as a noun ("Conveying under any other
  // circumstances is") is no plural.
  if (qx::TypedAsInflectedForm(head) && !kit::EndsIn(head, {"ing", "ING", "ed", "ED"}))
    return SubjectNumber::kPlural;
  if (first == nullptr || first == head) return SubjectNumber::kUnknown;
  if (TextIn(first, {"a", "an", "one", "each", "every", "this", "that", "another"}))
    return SubjectNumber::kSingular;
  if (TextIn(first, {"these", "those", "both", "many", "several", "few"}) ||
      (TagIn(first, "IH") && !TextIs(first, "one")))
    return SubjectNumber::kPlural;
  return SubjectNumber::kUnknown;
}

// Where a subject's noun group may begin: the start of the sentence, a
// comma or colon, a conjunction or a relative or question word. A group
// after any other word (a participle, a verb, a preposition) is no subject
// that the reading can be sure of.
bool BeginsClause(const in_word* before) {
  return before == nullptr || before->kind != 'W' || TagIn(before, "*,;:JLQCpj");
}

}  // namespace

SubjectNumber EnglishSubjectNumber(in_word* const* words, int count, int verb) {
  auto at = [&](int k) -> in_word* { return k >= 0 && k < count ? words[k] : nullptr; };
  int k = verb - 1;
  while (TagIn(at(k), "DK") && !TextIs(at(k), "there")) --k;
  if (at(k) == nullptr) return SubjectNumber::kUnknown;
  // "There is a dog", "There are 3 dogs": the subject follows the verb.
  if (TextIs(at(k), "there")) {
    int first = verb + 1;
    while (TagIn(at(first), "DK") && !TextIs(at(first), "no")) ++first;
    // "There is no section", "There are no dogs": either.
    if (TextIs(at(first), "no")) return SubjectNumber::kUnknown;
    int j = first;
    while (TagIn(at(j), "TIHAsM")) ++j;
    return IsNounOrPronoun(at(j)) ? NumberOf(at(j), at(first)) : SubjectNumber::kUnknown;
  }
  if (!IsNounOrPronoun(at(k))) return SubjectNumber::kUnknown;
  // After an auxiliary the pronoun is the subject of that auxiliary, and
  // the verb is a bare infinitive ("Why did he leave?").
  if (TagIn(at(k), "RO")) return TagIn(at(k - 1), "xUXYB") ? SubjectNumber::kUnknown : NumberOf(at(k), at(k));
  int head = k;
  for (;;) {
    int j = head - 1;
    while (InsideNounGroup(at(j))) --j;
    const in_word* before = at(j);
    const in_word* noun = at(j - 1);
    // "The dog and the cat": two subjects ("and" may be tagged as a
    // preposition); two nouns under one determiner ("the quality and
    // performance of the program is") may be one thing, so either.
    if (TextIs(before, "and") && TagIn(noun, "NnZzR"))
      return TagIn(at(j + 1), "TMIHsS") ? SubjectNumber::kPlural : SubjectNumber::kUnknown;
    // "The terms of this License": a noun after a preposition belongs to
    // the group of the noun before it.
    if (TagIn(before, "P") && TagIn(noun, "NnZz")) {
      head = j - 1;
      continue;
    }
    // "this or that": the verb may follow either.
    if (TextIs(before, "or") || TextIs(before, "nor")) return SubjectNumber::kUnknown;
    if (!BeginsClause(before)) return SubjectNumber::kUnknown;
    return NumberOf(at(head), at(j + 1));
  }
}

}  // namespace qx::parser
