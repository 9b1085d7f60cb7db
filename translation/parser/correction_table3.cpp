// The correction actions of table 3, which runs over the words again after
// ungrouping: the case of prepositions, the translation variants that the
// sub-codes choose, and adverb and adjective readings.
#include <span>

#include "translation/parser/action_kit.h"
#include "translation/parser/correction_tables.h"
#include "translation/parser/late_action.h"
#include "translation/parser/rule_actions.h"

namespace {

using namespace qx::kit;
using qx::parser::LateActionRow;
using qx::parser::LateTable;

RuleNext LastTakesTf(Roles& a) {
  in_word* L = a.L;
  // Sets tf on L with no condition and no rebuild.
  L->tf = 1;
  return a.ToE();
}

RuleNext NounReadingTakesParticle(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  // kNounReading is the flag NounOrAdverbByTranslation sets; with it L becomes 'b' and F takes
  // kVariantBe.
  if (Has(F, gram::kNounReading)) {
    a.Tag(L, 'b');
    F->subcode = subcodes::kVariantBe;
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext NameWithTimeWord(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  in_word* P = a.P;
  // All four checks must pass; then P and L are tagged 'w' and F takes the first variant. The row
  // returns ToS1 whether or not anything changed.
  if (Has(F, gram::kNameWord) && Has(L, gram::kTakesPreposition) && Has(L, gram::kProperName) && Sem(L, 20)) {
    a.Tag(P, 'w');
    a.Tag(L, 'w');
    F->subcode = subcodes::kFirstVariant;
    a.Rebuild();
  }
  return a.ToS1();
}

// Rows 4 and 5 both use this; it changes nothing.
RuleNext LeaveAsItIs(Roles& a) { return a.ToE(); }

RuleNext PassiveThenGeneric(Roles& a) {
  in_word* L = a.L;
  // L becomes a passive reading with tense 0 before the generic step.
  Set(L, gram::kPassiveReading);
  L->voice = 1;
  L->tense = 0;
  return RuleNext::Generic();
}

RuleNext VariantNAfterFirst(Roles& a) {
  const short s = a.s;
  // The word at s + 1 takes kVariantN unless it is marked 'w'; a null word is skipped.
  if (in_word* w = a.W(s + 1); w != nullptr && w->mark != 'w') w->subcode = subcodes::kVariantN;
  return a.ToE();
}

RuleNext ThatClauseVariantGe(Roles& a) {
  in_word* L = a.L;
  // kThatClauseVerb is the flag LinkOrThatClauseVerb tests.
  Set(L, gram::kThatClauseVerb);
  L->subcode = subcodes::kVariantGe;
  a.Rebuild();
  return a.ToE();
}

RuleNext PassiveParticipleThenGeneric(Roles& a) {
  const short e = a.e;
  in_word* w = a.W(e - 1);
  // A missing word before e, or one marked 'w', ends at e untouched; otherwise tf, tense, h_flag
  // and voice all become 1 and the generic step follows.
  if (w != nullptr && w->mark != 'w') {
    w->tf = 1;
    w->tense = 1;
    w->h_flag = 1;
    w->voice = 1;
    return RuleNext::Generic();
  }
  return a.ToE();
}

RuleNext PairVariantA(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  // Both F and L need kPairing, and only L's variant changes.
  if (Has(F, gram::kPairing) && Has(L, gram::kPairing)) L->subcode = subcodes::kVariantA;
  return a.ToE();
}

RuleNext GenericWithCase(Roles& a) {
  in_word* F = a.F;
  // Any nonzero case bit on F goes generic; zero ends at e.
  return F->case_bits != 0 ? RuleNext::Generic() : a.ToE();
}

RuleNext GenericUnlessKeepsIngReading(Roles& a) {
  in_word* P = a.P;
  return !Has(P, gram::kKeepsIngReading) ? RuleNext::Generic() : a.ToE();
}

RuleNext AdverbReadingBefore(Roles& a) {
  in_word* P = a.P;
  // P turns adverb only with kAdverbReading; no rebuild otherwise.
  if (Has(P, gram::kAdverbReading)) {
    a.Tag(P, 'D');
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext CaseOfPreposition(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  // The case work is done by ApplyPrepositionCase with the correction case table; F and L are
  // taken before the call.
  qx::parser::ApplyPrepositionCase(a, qx::parser::kCorrectionPrepositionCases,
                                   qx::parser::CaseOf::kCorrection);
  // After it, an L marked 'P' following a noun F gets tf 1.
  if (F->tag == 'N' && L->mark == 'P') L->tf = 1;
  return a.ToE();
}

RuleNext AdjectiveReadingBefore(Roles& a) {
  in_word* P = a.P;
  // Same pattern as AdverbReadingBefore, with kMakesAdjectiveBefore and tag 'A'.
  if (Has(P, gram::kMakesAdjectiveBefore)) {
    a.Tag(P, 'A');
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext MarkLinked(Roles& a) {
  in_word* L = a.L;
  // Sets the mark, not the tag, so no rebuild is needed.
  L->mark = 'K';
  return a.ToE();
}

RuleNext PassiveParticipleBeforeLast(Roles& a) {
  const short e = a.e;
  // Unlike PassiveParticipleThenGeneric there is no mark check: the word before e is tagged 'F'
  // with tf and tense 0 and voice 1, and the rebuild runs regardless.
  if (in_word* w = a.W(e - 1)) {
    a.Tag(w, 'F');
    w->tf = 0;
    w->tense = 0;
    w->voice = 1;
  }
  a.Rebuild();
  return a.ToE();
}

RuleNext TagFromPrevTag(Roles& a) {
  in_word* F = a.F;
  a.Tag(F, F->prev_tag);
  a.Rebuild();
  return a.ToE();
}

RuleNext ParticleAfterVerb(Roles& a) {
  const short s = a.s;
  const short k = a.First(static_cast<short>(s + 1), 'P');
  // The tag is tested again, so a position whose tag is not 'P' leaves everything unchanged; a
  // found 'P' becomes 'p' with tf 1.
  if (a.T(k) == 'P') {
    in_word* w = a.W(k);
    a.Tag(w, 'p');
    w->tf = 1;
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext AdverbBeforeCodeFVerb(Roles& a) {
  in_word* F = a.F;
  in_word* P = a.P;
  // Needs kVerbCodeF on F as well, where AdverbBeforeVerb looks only at P.
  if (Has(F, gram::kVerbCodeF) && Has(P, gram::kMakesAdverbBefore)) {
    a.Tag(P, 'D');
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext AdverbBeforeVerb(Roles& a) {
  in_word* P = a.P;
  if (Has(P, gram::kMakesAdverbBefore)) {
    a.Tag(P, 'D');
    a.Rebuild();
  }
  return a.ToE();
}

// The three words after F move behind the rest ("an earlier or later
// version"). English output keeps the order that was typed.
RuleNext MoveThreeBack(Roles& a) {
  in_word* L = a.L;
  const short s = a.s;
  const short e = a.e;
  // A mark 'w' on L also keeps the order; otherwise MoveSeg gets s + 1, e - 3 and 3.
  if (L->mark != 'w' && !EnglishOutput(a.p))
    a.MoveSeg(static_cast<short>(s + 1), static_cast<short>(e - 3), 3);
  return a.ToE();
}

RuleNext MarkAndMove(Roles& a) {
  in_word* L = a.L;
  const short s = a.s;
  const short e = a.e;
  // The mark '%' is set before the move; TimeMark sets the same mark.
  L->mark = '%';
  a.MoveSeg(s, e, 1);
  return a.ToE();
}

RuleNext VariantMForLetter(Roles& a) {
  in_word* F = a.F;
  // Either of two letter codes picks kVariantM and also sets kPlacedInClause, the flag
  // MoveMarkedVerbBehind reads.
  if (Letter(F) == 0xA8 || Letter(F) == 0xE4) {
    F->subcode = subcodes::kVariantM;
    Set(F, gram::kPlacedInClause);
  }
  return a.ToE();
}

RuleNext VariantT(Roles& a) {
  in_word* F = a.F;
  F->subcode = subcodes::kVariantT;
  return a.ToE();
}

RuleNext AccusativeForSemanticPair(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  // Both semantic bits 8 and 27 on L are needed; F's case bits are replaced with 8, not ORed.
  if (Sem(L, 8) && Sem(L, 27)) F->case_bits = 8;
  return a.ToE();
}

RuleNext VariantByTimeOrSemantics(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  // The branches are tried in order and the first match wins. Example: F and L both of the time
  // class but F marked 'w' fall through to the bit-12 test.
  if (Has(F, classes::kTime) && Has(L, classes::kTime) && F->mark != 'w') {
    F->subcode = subcodes::kVariantT;
    F->tense = 1;
  } else if (Sem(F, 12) && Sem(L, 12)) {
    F->subcode = subcodes::kFirstVariant;
  } else if ((Letter(F) == 0xA8 || Letter(F) == 0xA3) && (Sem(L, 18) || Sem2(L, 0))) {
    F->subcode = subcodes::kVariantM;
  } else if (Letter(F) == 0xA7 && Has(L, classes::kMeasure)) {
    F->subcode = subcodes::kVariantM;
  }
  return a.ToE();
}

RuleNext TimeMark(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  // A time-class L, or one whose previous tag is 'I', marks F as time and sets its mark to '%'.
  if (Has(L, classes::kTime) || L->prev_tag == 'I') {
    Set(F, classes::kTime);
    F->mark = '%';
  }
  return a.ToE();
}

RuleNext VariantTForTime(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  // Same time test as TimeMark, but a mark 'w' on F blocks the variant.
  if ((L->prev_tag == 'I' || Has(L, classes::kTime)) && F->mark != 'w') F->subcode = subcodes::kVariantT;
  return a.ToE();
}

// "over" before a time or a number ("over time", "over 10 years") leaves
// the sentence. English output writes it, so its translation stays.
RuleNext EmptyBeforeTime(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  if (EnglishOutput(a.p)) return a.ToE();
  // Same time test again; EmptyTran is the only change.
  if (Has(L, classes::kTime) || L->prev_tag == 'I') EmptyTran(F);
  return a.ToE();
}

RuleNext VariantYaOrAccusative(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  // Both branches need semantic bit 31 on L; bit 11 on F takes precedence over a previous tag 'B'.
  if (Sem(F, 11) && Sem(L, 31)) {
    F->subcode = subcodes::kVariantYa;
  } else if (F->prev_tag == 'B' && Sem(L, 31)) {
    // The second branch sets case 8, mark 'l' and tf 1 together.
    F->case_bits = 8;
    F->mark = 'l';
    F->tf = 1;
  }
  return a.ToE();
}

// The first noun from the start, singular and read as an adjective, becomes
// one; with then_start the scan goes on at the start, and an -ing noun is
// taken too.
RuleNext NounAsAdjectiveFrom(Roles& a, bool then_start) {
  // The search includes s itself.
  const short k = a.First(a.s, 'N');
  in_word* w = a.W(k);
  // Number 0 is required, along with the adjective flag or an 'A' tag at k.
  if (w != nullptr && w->number == 0 && (HasFlag(w, flags::kAdjectiveReading) || a.T(k) == 'A') &&
      (then_start || w->prev_tag != 'G')) {
    a.Tag(w, 'A');
    a.Rebuild();
  }
  return then_start ? a.ToS() : a.ToE();
}
RuleNext NounAsAdjectiveThenStart(Roles& a) { return NounAsAdjectiveFrom(a, true); }
RuleNext NounAsAdjective(Roles& a) { return NounAsAdjectiveFrom(a, false); }

RuleNext GenericUnlessNounBefore(Roles& a) {
  const short e = a.e;
  in_word* w = a.W(e - 1);
  // A missing word before e goes generic too.
  return w == nullptr || w->prev_tag != 'N' ? RuleNext::Generic() : a.ToE();
}

RuleNext NumeralBeforePlural(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  // Sem2 bit 0 on F with a nonzero number on L tags F 'i'.
  if (Sem2(F, 0) && L->number != 0) {
    a.Tag(F, 'i');
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext MoveNameThree(Roles& a) {
  in_word* F = a.F;
  const short s = a.s;
  const short e = a.e;
  // Same proper-name-with-bit-8 test as ChangeWordAfterName, and as ArticleBeforeName applies to
  // L; here MoveSeg gets s, e - 2 and 3.
  if (Has(F, gram::kProperName) && Sem(F, 8)) a.MoveSeg(s, static_cast<short>(e - 2), 3);
  return a.ToE();
}

RuleNext ChangeWordAfterName(Roles& a) {
  in_word* F = a.F;
  const short s = a.s;
  const short e = a.e;
  // change_wrd covers s to e - 1.
  if (Has(F, gram::kProperName) && Sem(F, 8))
    change_wrd(a.p.words, a.p.tags, s, static_cast<short>(e - 1), a.p.queue);
  return a.ToE();
}

// A preposition before a number and a name reads as an article and leaves
// the sentence. English output writes the preposition that was typed.
RuleNext ArticleBeforeName(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  if (EnglishOutput(a.p)) return a.ToE();
  // F is tagged 'T' before its translation is emptied.
  if (Has(L, gram::kProperName) && Sem(L, 8)) {
    a.Tag(F, 'T');
    EmptyTran(F);
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext GenericForAdjectiveReading(Roles& a) {
  in_word* L = a.L;
  return Has(L, gram::kMakesAdjectiveBefore) ? RuleNext::Generic() : a.ToE();
}

RuleNext SingularAdjectives(Roles& a) {
  in_word* L = a.L;
  const short s = a.s;
  const short e = a.e;
  // Only a nonzero number on L starts the loop, which gives kSingular to each 'A' from s up to e
  // or the first '*'. Example: tags A A N * A mark the first two only.
  if (L->number != 0) {
    for (short k = s; k < e && a.T(k) != '*'; ++k)
      if (a.T(k) == 'A') Set(a.W(k), classes::kSingular);
  }
  return a.ToE();
}

RuleNext MarkSubject(Roles& a) {
  in_word* L = a.L;
  // kPlacedInClause is the same flag JoinAndGovernInstrumental and VariantMForLetter set and
  // MoveMarkedVerbBehind checks.
  Set(L, gram::kPlacedInClause);
  return a.ToE();
}

RuleNext ClearMarkOfCodeDashF(Roles& a) {
  in_word* F = a.F;
  // The mark is cleared to 0 only for kVerbCodeDashF.
  if (Has(F, gram::kVerbCodeDashF)) F->mark = 0;
  return a.ToE();
}

RuleNext GenericUnlessSingular(Roles& a) {
  in_word* L = a.L;
  // Number 0 goes generic; any other number ends at e.
  return L->number == 0 ? RuleNext::Generic() : a.ToE();
}

}  // namespace

std::span<const LateActionRow> qx::parser::CorrectionTable3Actions() {
  // Rows 4 and 5 share one action, and numbers not listed have none; the static array keeps the
  // span valid.
  static constexpr LateActionRow kRows[] = {
      {LateTable::kCorrection3, 1, "last takes tf", LastTakesTf},
      {LateTable::kCorrection3, 2, "noun reading takes particle", NounReadingTakesParticle},
      {LateTable::kCorrection3, 3, "name with time word", NameWithTimeWord},
      {LateTable::kCorrection3, 4, "leave as it is", LeaveAsItIs},
      {LateTable::kCorrection3, 5, "leave as it is", LeaveAsItIs},
      {LateTable::kCorrection3, 7, "passive then generic", PassiveThenGeneric},
      {LateTable::kCorrection3, 9, "variant n after first", VariantNAfterFirst},
      {LateTable::kCorrection3, 12, "that clause variant ge", ThatClauseVariantGe},
      {LateTable::kCorrection3, 13, "passive participle then generic", PassiveParticipleThenGeneric},
      {LateTable::kCorrection3, 14, "pair variant a", PairVariantA},
      {LateTable::kCorrection3, 17, "generic with case", GenericWithCase},
      {LateTable::kCorrection3, 18, "generic unless keeps ing reading", GenericUnlessKeepsIngReading},
      {LateTable::kCorrection3, 21, "adverb reading before", AdverbReadingBefore},
      {LateTable::kCorrection3, 24, "case of preposition", CaseOfPreposition},
      {LateTable::kCorrection3, 26, "adjective reading before", AdjectiveReadingBefore},
      {LateTable::kCorrection3, 27, "mark linked", MarkLinked},
      {LateTable::kCorrection3, 28, "passive participle before last", PassiveParticipleBeforeLast},
      {LateTable::kCorrection3, 29, "tag from prev tag", TagFromPrevTag},
      {LateTable::kCorrection3, 30, "particle after verb", ParticleAfterVerb},
      {LateTable::kCorrection3, 32, "adverb before code f verb", AdverbBeforeCodeFVerb},
      {LateTable::kCorrection3, 33, "adverb before verb", AdverbBeforeVerb},
      {LateTable::kCorrection3, 35, "move three back", MoveThreeBack},
      {LateTable::kCorrection3, 37, "mark and move", MarkAndMove},
      {LateTable::kCorrection3, 40, "variant m for letter", VariantMForLetter},
      {LateTable::kCorrection3, 43, "variant t", VariantT},
      {LateTable::kCorrection3, 44, "accusative for semantic pair", AccusativeForSemanticPair},
      {LateTable::kCorrection3, 45, "variant by time or semantics", VariantByTimeOrSemantics},
      {LateTable::kCorrection3, 46, "time mark", TimeMark},
      {LateTable::kCorrection3, 47, "variant t for time", VariantTForTime},
      {LateTable::kCorrection3, 48, "empty before time", EmptyBeforeTime},
      {LateTable::kCorrection3, 50, "variant ya or accusative", VariantYaOrAccusative},
      {LateTable::kCorrection3, 52, "noun as adjective then start", NounAsAdjectiveThenStart},
      {LateTable::kCorrection3, 53, "noun as adjective", NounAsAdjective},
      {LateTable::kCorrection3, 54, "generic unless noun before", GenericUnlessNounBefore},
      {LateTable::kCorrection3, 55, "numeral before plural", NumeralBeforePlural},
      {LateTable::kCorrection3, 57, "move name three", MoveNameThree},
      {LateTable::kCorrection3, 58, "change word after name", ChangeWordAfterName},
      {LateTable::kCorrection3, 60, "article before name", ArticleBeforeName},
      {LateTable::kCorrection3, 61, "generic for adjective reading", GenericForAdjectiveReading},
      {LateTable::kCorrection3, 62, "singular adjectives", SingularAdjectives},
      {LateTable::kCorrection3, 64, "mark subject", MarkSubject},
      {LateTable::kCorrection3, 65, "clear mark of code dash f", ClearMarkOfCodeDashF},
      {LateTable::kCorrection3, 66, "generic unless singular", GenericUnlessSingular},
  };
  return kRows;
}
