// Phrase actions that choose between the noun, adjective and verb readings
// of an ambiguous form by its translation, its number and its neighbours, and
// those that hand a match to the generic replacement only in some contexts.
#include <string_view>

#include "rules/phrase_clause_words.h"

namespace qx::rules::phrase_clause {

namespace {

using namespace classes;

// When the last word carries any number, the match goes to the generic replacement; a last word
// with number 0 is left as it is and matching resumes at the match's end index.
ActionResult PluralOnly(RuleMatch& m) {
  Ctx c(m);
  if (c.L->number != 0) return kGeneric;
  return c.ToEnd();
}

// The first word becomes an adjective only when it has no number and its translation holds an 'A'
// anywhere; otherwise nothing changes, and matching goes on from the end index either way.
ActionResult AdjectiveReadingOfTheFirstWord(RuleMatch& m) {
  Ctx c(m);
  if (c.F->number == 0 && TranHas(c.F, 'A')) {
    c.F->tag = 'A';
    c.Rebuild();
  }
  return c.ToEnd();
}

// Same test as the action before, applied to prev_word instead of the first word.
ActionResult AdjectiveReadingOfTheWordBeforeTheLast(RuleMatch& m) {
  Ctx c(m);
  if (c.P->number == 0 && TranHas(c.P, 'A')) {
    c.P->tag = 'A';
    c.Rebuild();
  }
  return c.ToEnd();
}

// Both conditions are needed, e.g. a last word "cuts" whose translation holds an 'N'; Rebuild runs
// even when the tag stayed as it was.
ActionResult PluralNoun(RuleMatch& m) {
  Ctx c(m);
  if (TranHas(c.L, 'N') && TextEndsWith(c.L, "s")) c.L->tag = 'N';
  c.Rebuild();
  return c.ToEnd();
}

// Bit 30 of egram word 7 on the first word keeps the match away from the generic replacement.
ActionResult UnlessAFixedPhrase(RuleMatch& m) {
  Ctx c(m);
  if (E(c.F, 7, 30)) return c.ToEnd();
  return kGeneric;
}

// Entry s + 1 may be nullptr past count; E is false then, so it is never written. Matching resumes
// at s + 1, not at the end, so the rest of the span can match again.
ActionResult AdjectiveAfterTheFirstWord(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.s + 1);
  if (E(w, 8, 8)) {
    w->tag = 'A';
    c.Rebuild();
  }
  return c.ToNext();
}

// Bit 10 of egram word 8 wins over the translation. Otherwise the tag is whichever of 'A' or 'N'
// comes first in the translation, e.g. a translation "N.cut A.sharp" gives 'N'. A translation with
// neither leaves the tag unchanged.
ActionResult DeterminerOrTranslationTag(RuleMatch& m) {
  Ctx c(m);
  if (E(c.L, 8, 10)) {
    c.L->tag = 'd';
  } else if (unsigned char t = FirstAN(c.L); t != 0) {
    c.L->tag = t;
  }
  c.Rebuild();
  return c.ToEnd();
}

// FirstFrom returns e when no entry from s to e - 1 is tagged 'G', so the entry at e is then the
// one tested; a missing entry gives FirstAN 0 and is left alone.
ActionResult IngFormByTranslation(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.FirstFrom(c.s, 'G'));
  if (unsigned char t = FirstAN(w); t != 0) {
    w->tag = t;
    c.Rebuild();
  }
  return c.ToEnd();
}

// The search starts one past the first word. A word with a number becomes 'V', else bit 8 of egram
// word 8 makes it 'A', else 'N'. ToCount moves the start index past the last entry of the array.
ActionResult AmbiguousForm(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.FirstFrom(c.s + 1, 'Z'));
  if (w != nullptr) w->tag = w->number != 0 ? 'V' : E(w, 8, 8) ? 'A' : 'N';
  c.Rebuild();
  return c.ToCount();
}

// Only the first 'e' entry from s, or entry e when there is none, is tested for bit 9 of egram
// word 8.
ActionResult ParticipleAsNoun(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.FirstFrom(c.s, 'e'));
  if (E(w, 8, 9)) w->tag = 'N';
  c.Rebuild();
  return c.ToEnd();
}

// prev_word falls back to 'A' when its translation holds neither letter. Separately, a last word
// still tagged 'Z' with no number becomes 'N'.
ActionResult TagByTranslation(RuleMatch& m) {
  Ctx c(m);
  unsigned char t = FirstAN(c.P);
  c.P->tag = t != 0 ? t : 'A';
  if (c.L->tag == 'Z' && c.L->number == 0) c.L->tag = 'N';
  c.Rebuild();
  return c.ToEnd();
}

// A translation holding an 'N' or the text "n." counts as a noun; any other word at s + 1 becomes
// 'A'.
ActionResult NounOrAdjectiveByTranslation(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.s + 1);
  if (w != nullptr) {
    bool noun = TranHas(w, 'N') || TranText(w).find("n.") != std::string_view::npos;
    w->tag = noun ? 'N' : 'A';
  }
  c.Rebuild();
  return c.ToEnd();
}

// The word after the first must have a number while prev_word has none.
ActionResult VerbBeforeAPlural(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.s + 1);
  if (w != nullptr && w->number != 0 && c.P->number == 0) {
    c.P->tag = 'V';
    c.Rebuild();
  }
  return c.ToEnd();
}

// Either bit picks the verb reading: the first word becomes 'J', and the last becomes 'V' with tf
// 1 and kVerbReading set. Otherwise only the last word changes, to 'N'.
ActionResult VerbOrNoun(RuleMatch& m) {
  Ctx c(m);
  if (E(c.F, 7, 21) || E(c.L, 8, 19)) {
    c.F->tag = 'J';
    c.L->tag = 'V';
    c.L->tf = 1;
    SetBit(c.L, kVerbReading);
  } else {
    c.L->tag = 'N';
  }
  c.Rebuild();
  return c.ToEnd();
}

// Tests entry e - 2, e.g. entry 4 for e = 6; its bit 7 of egram word 8 sends the match to the
// generic replacement.
ActionResult UnlessAModal(RuleMatch& m) {
  Ctx c(m);
  if (E(c.W(c.e - 2), 8, 7)) return kGeneric;
  return c.ToEnd();
}

// Only a numberless prev_word before a last word whose tf is exactly 1 becomes 'V'.
ActionResult NounOrVerbBeforeTheLast(RuleMatch& m) {
  Ctx c(m);
  c.P->tag = c.P->number != 0 || c.L->tf != 1 ? 'N' : 'V';
  c.Rebuild();
  return c.ToEnd();
}

// Entry s + 2 is skipped when it lies outside the array.
ActionResult VerbOrNounThird(RuleMatch& m) {
  Ctx c(m);
  if (in_word* w = c.W(c.s + 2); w != nullptr) w->tag = w->number != 0 ? 'V' : 'N';
  c.Rebuild();
  return c.ToEnd();
}

ActionResult NounOrVerbFirst(RuleMatch& m) {
  Ctx c(m);
  c.F->tag = E(c.F, 8, 9) ? 'N' : 'V';
  c.Rebuild();
  return c.ToEnd();
}

// Walks s through e inclusive and stops at the first missing entry or word tagged '*', so any 'G'
// after a '*' stays 'G'.
ActionResult IngFormsAsNouns(RuleMatch& m) {
  Ctx c(m);
  for (int k = c.s; k <= c.e; ++k) {
    in_word* w = c.W(k);
    if (w == nullptr || w->tag == '*') break;
    Retag(w, 'G', 'N');
  }
  c.Rebuild();
  return c.ToEnd();
}

// Only a lower-case 'j' on the last word skips the generic replacement.
ActionResult UnlessJ(RuleMatch& m) {
  if (m.last_word->tag != 'j') return kGeneric;
  m.start_index = m.end_index;
  return ActionResult::kContinue;
}

// Any nonzero person on the last word makes entry s + 2 a noun; SetTag ignores a missing entry.
ActionResult NounThird(RuleMatch& m) {
  Ctx c(m);
  if (c.L->person != 0) {
    SetTag(c.W(c.s + 2), 'N');
    c.Rebuild();
  }
  return c.ToEnd();
}

// The first word keeps its tag only when it has bit 13 of egram word 8 and the last word's person
// is 0.
ActionResult NounFirst(RuleMatch& m) {
  Ctx c(m);
  if (!E(c.F, 8, 13) || c.L->person != 0) {
    c.F->tag = 'N';
    c.Rebuild();
  }
  return c.ToEnd();
}

// The first word needs a number, and its previous tag must not be 's'.
ActionResult ObjectPronoun(RuleMatch& m) {
  Ctx c(m);
  if (c.F->prev_tag != 's' && c.F->number != 0) {
    c.F->tag = 'O';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult DeterminerFirst(RuleMatch& m) {
  Ctx c(m);
  if (E(c.F, 9, 11)) {
    c.F->tag = 'D';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult DeterminerBeforeTheLast(RuleMatch& m) {
  Ctx c(m);
  if (E(c.P, 8, 10)) {
    c.P->tag = 'D';
    c.Rebuild();
  }
  return c.ToEnd();
}

constexpr RuleTable kP = RuleTable::kPhrase;

// Each row ties an action number of the phrase table to its name and function; WordClassRows hands
// out this whole array.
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

std::span<const ActionRow> WordClassRows() { return kRows; }

}  // namespace qx::rules::phrase_clause
