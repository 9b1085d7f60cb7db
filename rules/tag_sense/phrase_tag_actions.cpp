// Phrase actions that choose between the noun, adjective and verb readings
// of an ambiguous form by its translation, its number and its neighbours, and
// those that hand a match to the generic replacement only in some contexts.
#include <string_view>

#include "rules/tag_sense/phrase_clause_words.h"

namespace qx::rules::phrase_clause {

namespace {

using namespace classes;

ActionResult PluralOnly(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  if (r.L->number != 0) return kGeneric;
  return ToEnd(m);
}

ActionResult AdjectiveReadingOfTheFirstWord(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  if (r.F->number == 0 && TranHas(r.F, 'A')) {
    r.F->tag = 'A';
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult AdjectiveReadingOfTheWordBeforeTheLast(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  if (r.P->number == 0 && TranHas(r.P, 'A')) {
    r.P->tag = 'A';
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult PluralNoun(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  if (TranHas(r.L, 'N') && TextEndsWith(r.L, "s")) r.L->tag = 'N';
  r.Rebuild();
  return ToEnd(m);
}

ActionResult UnlessAFixedPhrase(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  if (Has(r.F, gram::kKeepsIngReading)) return ToEnd(m);
  return kGeneric;
}

// The word right after the match start (s + 1) becomes an adjective only when it carries
// kAdjectiveIng. Unlike its neighbours, this action returns ToNextStart rather than ToEnd.
ActionResult AdjectiveAfterTheFirstWord(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  in_word* w = r.W(r.s + 1);
  if (Has(w, gram::kAdjectiveIng)) {
    w->tag = 'A';
    r.Rebuild();
  }
  return ToNextStart(m);
}

// The order of the tests matters. kMakesAdverbBefore on the last word wins and gives 'd'.
// Otherwise the value from FirstAN is used, and a zero result leaves the tag as it was. Rebuild
// runs in every case.
ActionResult DeterminerOrTranslationTag(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  if (Has(r.L, gram::kMakesAdverbBefore)) {
    r.L->tag = 'd';
  } else if (unsigned char t = FirstAN(r.L); t != 0) {
    r.L->tag = t;
  }
  r.Rebuild();
  return ToEnd(m);
}

// Finds the first 'G'-tagged word from the match start and retags it with the value from FirstAN.
// Nothing changes and no Rebuild runs when that value is zero.
ActionResult IngFormByTranslation(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  in_word* w = r.W(r.FirstWord(r.s, 'G'));
  if (unsigned char t = FirstAN(w); t != 0) {
    w->tag = t;
    r.Rebuild();
  }
  return ToEnd(m);
}

// Searches from s + 1 for the first 'Z' word and picks its reading: a nonzero number gives 'V',
// otherwise kAdjectiveIng gives 'A', otherwise 'N'. For example, a 'Z' word with number 2 becomes
// 'V'. This is the only action here that returns ToCount.
ActionResult AmbiguousForm(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  in_word* w = r.W(r.FirstWord(r.s + 1, 'Z'));
  if (w != nullptr) w->tag = w->number != 0 ? 'V' : Has(w, gram::kAdjectiveIng) ? 'A' : 'N';
  r.Rebuild();
  return ToCount(m);
}

// The first 'e' word from the match start becomes a noun only when it has kNounIng. Rebuild runs
// even when nothing changed.
ActionResult ParticipleAsNoun(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  in_word* w = r.W(r.FirstWord(r.s, 'e'));
  if (Has(w, gram::kNounIng)) w->tag = 'N';
  r.Rebuild();
  return ToEnd(m);
}

// The word before the last always gets a tag: the FirstAN value, or 'A' when that is zero. The
// last word changes only when it is 'Z' with number 0, and then it becomes 'N'.
ActionResult TagByTranslation(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  unsigned char t = FirstAN(r.P);
  r.P->tag = t != 0 ? t : 'A';
  if (r.L->tag == 'Z' && r.L->number == 0) r.L->tag = 'N';
  r.Rebuild();
  return ToEnd(m);
}

// The word at s + 1 becomes a noun when its translation has an 'N' reading or its text contains
// "n."; in every other case it becomes 'A'.
ActionResult NounOrAdjectiveByTranslation(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  in_word* w = r.W(r.s + 1);
  if (w != nullptr) {
    bool noun = TranHas(w, 'N') || TranText(w).find("n.") != std::string_view::npos;
    w->tag = noun ? 'N' : 'A';
  }
  r.Rebuild();
  return ToEnd(m);
}

// The word before the last becomes a verb only when the word at s + 1 exists with a nonzero number
// and the word before the last has number 0.
ActionResult VerbBeforeAPlural(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  in_word* w = r.W(r.s + 1);
  if (w != nullptr && w->number != 0 && r.P->number == 0) {
    r.P->tag = 'V';
    r.Rebuild();
  }
  return ToEnd(m);
}

// Either kNoPluralForm on the first word or kClauseVerb on the last word selects the clause
// reading. The first word becomes 'J', and the last becomes a 'V' with tf 1 and kPlacedInClause.
// Otherwise only the last word changes, to 'N'.
ActionResult VerbOrNoun(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  if (Has(r.F, gram::kNoPluralForm) || Has(r.L, gram::kClauseVerb)) {
    r.F->tag = 'J';
    r.L->tag = 'V';
    r.L->tf = 1;
    Set(r.L, gram::kPlacedInClause);
  } else {
    r.L->tag = 'N';
  }
  r.Rebuild();
  return ToEnd(m);
}

// Looks at the word two before the match end (e - 2). When that word has kPassesPerson, the match
// goes to the generic replacement.
ActionResult UnlessAModal(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  if (Has(r.W(r.e - 2), gram::kPassesPerson)) return kGeneric;
  return ToEnd(m);
}

ActionResult NounOrVerbBeforeTheLast(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // 'V' is chosen only when the word before the last has number 0 and the last word's tf is
  // exactly 1; any other combination gives 'N'.
  r.P->tag = r.P->number != 0 || r.L->tf != 1 ? 'N' : 'V';
  r.Rebuild();
  return ToEnd(m);
}

ActionResult VerbOrNounThird(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // The third word (s + 2) becomes 'V' when it has a number, else 'N'. When there is no such word,
  // nothing is retagged, but Rebuild still runs.
  if (in_word* w = r.W(r.s + 2); w != nullptr) w->tag = w->number != 0 ? 'V' : 'N';
  r.Rebuild();
  return ToEnd(m);
}

ActionResult NounOrVerbFirst(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // The first word's reading depends only on kNounIng: 'N' when the word has it, 'V' when it does
  // not.
  r.F->tag = Has(r.F, gram::kNounIng) ? 'N' : 'V';
  r.Rebuild();
  return ToEnd(m);
}

ActionResult IngFormsAsNouns(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // Walks s..e inclusive and stops at the first missing word or the first word tagged '*'. Only
  // the words before that stop go through Retag from 'G' to 'N'.
  for (int k = r.s; k <= r.e; ++k) {
    in_word* w = r.W(k);
    if (w == nullptr || w->tag == '*') break;
    Retag(w, 'G', 'N');
  }
  r.Rebuild();
  return ToEnd(m);
}

ActionResult UnlessJ(RuleMatch& m) {
  // Reads m.last_word directly instead of going through RolesOf. Only a last word tagged 'j' (as
  // CommaReading sets it) is finished here; every other tag goes to the generic replacement.
  if (m.last_word->tag != 'j') return kGeneric;
  return ToEnd(m);
}

ActionResult NounThird(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // The third word is forced to 'N' only when the last word carries a person.
  if (r.L->person != 0) {
    SetTag(r.W(r.s + 2), 'N');
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult NounFirst(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // kPronounObjectAfter on the first word blocks the noun reading only while the last word has
  // person 0.
  if (!Has(r.F, gram::kPronounObjectAfter) || r.L->person != 0) {
    r.F->tag = 'N';
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult ObjectPronoun(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // Both conditions are needed: the first word's prev_tag must not be 's', and its number must be
  // nonzero.
  if (r.F->prev_tag != 's' && r.F->number != 0) {
    r.F->tag = 'O';
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult DeterminerFirst(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  if (Has(r.F, gram::kAdverbReading)) {
    r.F->tag = 'D';
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult DeterminerBeforeTheLast(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  if (Has(r.P, gram::kMakesAdverbBefore)) {
    r.P->tag = 'D';
    r.Rebuild();
  }
  return ToEnd(m);
}

constexpr RuleTable kP = RuleTable::kPhrase;

// Each row gives the table, the rule number, a label and the action. The numbers are not
// consecutive; some gaps are numbers that the verb and function-word tables use, such as 10 and
// 12.
constexpr ActionRow kRows[] = {
    {kP, 7, "plural only", PluralOnly},
    {kP, 8, "adjective reading of the first word", AdjectiveReadingOfTheFirstWord},
    {kP, 9, "adjective reading of the word before the last", AdjectiveReadingOfTheWordBeforeTheLast},
    {kP, 11, "plural noun", PluralNoun},
    {kP, 33, "unless a fixed phrase", UnlessAFixedPhrase},
    {kP, 34, "adjective after the first word", AdjectiveAfterTheFirstWord},
    {kP, 38, "determiner or translation tag", DeterminerOrTranslationTag},
    {kP, 39, "ing form by translation", IngFormByTranslation},
    {kP, 40, "ambiguous form", AmbiguousForm},
    {kP, 43, "participle as noun", ParticipleAsNoun},
    {kP, 46, "tag by translation", TagByTranslation},
    {kP, 47, "noun or adjective by translation", NounOrAdjectiveByTranslation},
    {kP, 66, "verb before a plural", VerbBeforeAPlural},
    {kP, 68, "verb or noun", VerbOrNoun},
    {kP, 71, "unless a modal", UnlessAModal},
    {kP, 73, "noun or verb before the last", NounOrVerbBeforeTheLast},
    {kP, 76, "verb or noun third", VerbOrNounThird},
    {kP, 90, "noun or verb first", NounOrVerbFirst},
    {kP, 91, "ing forms as nouns", IngFormsAsNouns},
    {kP, 97, "unless j", UnlessJ},
    {kP, 110, "noun third", NounThird},
    {kP, 111, "noun first", NounFirst},
    {kP, 114, "object pronoun", ObjectPronoun},
    {kP, 120, "determiner first", DeterminerFirst},
    {kP, 122, "determiner before the last", DeterminerBeforeTheLast},
};

}  // namespace

// Returns a span over the static array, so it stays valid for the whole run.
std::span<const ActionRow> WordClassRows() { return kRows; }

}  // namespace qx::rules::phrase_clause
