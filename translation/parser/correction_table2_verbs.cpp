// The correction actions of table 2 for clause verbs, which runs over the
// segment heads after grouping: verbs that take a clause, their links and
// objects, and the readings of verbs by their subjects.
#include <cstring>
#include <span>

#include "translation/parser/action_kit.h"
#include "translation/parser/late_action.h"

namespace {

using namespace qx::kit;
using qx::parser::LateActionRow;
using qx::parser::LateTable;

// Only the word at s + 1 is examined: with either clause mark it gets the passive reading and tag
// 'F', and only then is Rebuild called; otherwise nothing changes.
RuleNext ClauseVerbAsParticiple(Roles& a) {
  const short s = a.s;
  in_word* w = a.W(s + 1);
  if (Has(w, gram::kClauseVerb) || Has(w, gram::kThatClauseVerb)) {
    Set(w, gram::kPassiveReading);
    a.Tag(w, 'F');
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext VerbAfterNounMarkedHead(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  in_word* P = a.P;
  // Both blocks require L->number == 0 and run independently, so a head with the pronoun-object
  // mark passes both: it gets the be variant here and the second block's changes as well. The
  // subcode is set even when L is not tagged 'Z'.
  if ((Has(F, gram::kNounReading) || Has(F, gram::kPronounObjectAfter)) && L->number == 0) {
    if (L->tag == 'Z') {
      a.Tag(L, 'V');
      a.Rebuild();
    }
    F->subcode = subcodes::kVariantBe;
  }
  // F's tf is set only for a past form (tense 1). L->verb_flags is assigned 8 outright, which
  // clears any bits L already had.
  if (Has(F, gram::kPronounObjectAfter) && L->number == 0) {
    if (F->tense == 1) F->tf = 1;
    if (TagIs(P, 'R')) {
      a.Tag(P, 'M');
      a.Rebuild();
    }
    L->verb_flags = 8;
  }
  return a.ToE();
}

// The object of a verb that takes a clause moves behind the "to" (P), and a
// "be" after it (L) leaves the sentence. English output keeps the "be", as
// English writes it.
RuleNext PerfectClauseVerbMovesObject(Roles& a) {
  // Both the perfect-clause mark and one of the two clause marks are needed. Without them the
  // match is left untouched and the pass goes on.
  in_word* F = a.F;
  in_word* L = a.L;
  in_word* P = a.P;
  const short s = a.s;
  const short e = a.e;
  if (Has(F, gram::kPerfectClauseVerb) && (Has(F, gram::kThatClauseVerb) || Has(F, gram::kClauseVerb))) {
    a.Tag(F, 'V');
    if (L->tag == 'X' && !EnglishOutput(a.p)) EmptyTran(L);
    a.Tag(P, 's');
    in_word* w = a.W(s + 1);
    // W(s + 1) is retagged before MoveSeg is handed s + 1, so the word takes its new tag before it
    // is moved.
    if (TagIs(w, 'M') || TagIs(w, 0xAC)) a.Tag(w, 'R');
    a.MoveSeg(static_cast<short>(s + 1), static_cast<short>(e - 1), 1);
  }
  return a.ToE();
}

RuleNext ClauseVerbWithLink(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  if (Has(F, gram::kClauseVerb) || Has(F, gram::kThatClauseVerb)) {
    a.Tag(F, 'V');
    a.Tag(L, 'J');
    Set(F, gram::kPlacedInClause);
    F->voice = 0;
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext ObjectPronounBeforeNoun(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  const short s = a.s;
  // Applies only when F has none of the three clause marks and L's head_tag is not 'T'. A Z-tagged
  // L then becomes a noun.
  if (!Has(F, gram::kClauseVerb) && !Has(F, gram::kThatClauseVerb) && !Has(F, gram::kPerfectClauseVerb) &&
      L->head_tag != 'T') {
    a.Tag(a.W(s + 1), 'O');
    if (L->tag == 'Z') a.Tag(L, 'N');
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext ParticleBeforeNounReading(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  const short s = a.s;
  const short e = a.e;
  // With this early return everything stays as it was, including a Z-tagged L.
  if (L->tag == 'X' && a.T(e + 1) == 'E') return a.ToE();
  if (L->tag == 'Z') a.Tag(L, 'V');
  if (Has(F, gram::kNounReading)) {
    // The search runs backwards from e - 1 down to s + 1 for a B-tagged word and falls back to s.
    // Example: s = 3, e = 7 checks 6, 5 and 4, and with no 'B' among them W(3) is tagged 'b'.
    short k = static_cast<short>(e - 1);
    while (k > s + 1 && a.T(k) != 'B') --k;
    if (a.T(k) != 'B') k = s;
    a.Tag(a.W(k), 'b');
    F->subcode = subcodes::kVariantBe;
  }
  a.Rebuild();
  // Unlike the other actions, this one hands Resume the position e - 1 rather than calling ToE.
  return RuleNext::Resume(static_cast<short>(e - 1));
}

RuleNext GenericForNounReading(Roles& a) {
  in_word* F = a.F;
  return Has(F, gram::kNounReading) ? RuleNext::Generic() : a.ToE();
}

// L's tag and F's subcode are changed before the noun-reading test, so the generic replacement
// sees them. That branch does not call Rebuild.
RuleNext VerbWithPrefixAfter(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  if (L->tag == 'Z') a.Tag(L, 'V');
  F->subcode = subcodes::kVariantBe;
  if (Has(F, gram::kNounReading)) return RuleNext::Generic();
  a.Rebuild();
  return a.ToE();
}

RuleNext LinkOrSubjectPronoun(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  const short s = a.s;
  const short e = a.e;
  // The scan stops at the first s-tagged word after s, or at e if there is none. Example: s = 2, e
  // = 6 checks 3, 4 and 5, and with no 's' the word at 6 is tagged.
  short k = static_cast<short>(s + 1);
  while (k < e && a.T(k) != 's') ++k;
  if (!Has(F, gram::kClauseVerb) && !Has(F, gram::kThatClauseVerb) && !Has(F, gram::kPassiveVoice)) {
    a.Tag(a.W(k), 'L');
    Set(L, gram::kPlacedInClause);
  } else {
    a.Tag(a.W(k), 'J');
    Set(F, gram::kPlacedInClause);
  }
  a.Rebuild();
  return a.ToE();
}

RuleNext PersonPassingVerb(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  in_word* P = a.P;
  // A head with semantic bit 19 that is also copula-like is left as it is, before either branch is
  // tried.
  if (Sem(F, 19) && Has(F, gram::kCopulaLike)) return a.ToE();
  if (Has(F, gram::kPassesPerson)) {
    L->person = F->person;
    a.Tag(F, 'l');
    a.Rebuild();
  } else if (Has(F, gram::kPerfectClauseVerb) && Has(F, gram::kClauseVerb)) {
    a.Tag(P, 's');
    L->tense = 2;
    L->tf = 1;
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext ClauseLinkAfterProgressive(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  in_word* P = a.P;
  const short s = a.s;
  const short e = a.e;
  // kPlacedInClause is set for any clause verb. The link search, with the same stop at e as
  // LinkOrSubjectPronoun, and the tense change to L happen only when P is progressive.
  if (Has(F, gram::kClauseVerb) || Has(F, gram::kThatClauseVerb)) {
    Set(F, gram::kPlacedInClause);
    if (Has(P, gram::kProgressive)) {
      short k = static_cast<short>(s + 1);
      while (k < e && a.T(k) != 's') ++k;
      a.Tag(a.W(k), 'J');
      L->tense = 2;
      L->tf = 1;
      a.Rebuild();
    }
  }
  return a.ToE();
}

RuleNext GenericUnlessClauseVerb(Roles& a) {
  in_word* F = a.F;
  return !Has(F, gram::kClauseVerb) && !Has(F, gram::kThatClauseVerb) ? RuleNext::Generic() : a.ToE();
}

RuleNext ThatClauseAfterKeyVerb(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  const short s = a.s;
  // Key(F), not F, is tested and changed. Both marks give the be-short-i subcode and a 'J' tag at
  // s + 1. Only the that-clause mark also writes ", that" and puts L in the past (tense 1).
  in_word* k = Key(F);
  if (Has(k, gram::kThatClauseVerb) || Has(k, gram::kClauseVerb)) {
    k->subcode = subcodes::kVariantShortI;
    in_word* w = a.W(s + 1);
    a.Tag(w, 'J');
    if (Has(k, gram::kThatClauseVerb)) {
      SetTran(w, ", that");
      L->tense = 1;
    }
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext PerfectAfterAuxiliary(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  in_word* P = a.P;
  // L->tense becomes 0 in every case. tf is set only when L's prev_tag is not 'G', P is not tagged
  // 'b', and F carries progressive bit 2 of verb_flags, the perfect-clause mark or the noun
  // reading. No Rebuild follows.
  if (L->prev_tag != 'G' && !TagIs(P, 'b') &&
      ((F->verb_flags & 2) != 0 || Has(F, gram::kPerfectClauseVerb) || Has(F, gram::kNounReading)))
    L->tf = 1;
  L->tense = 0;
  return a.ToE();
}

RuleNext VerbTakesTenseOfFirst(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  // L takes F's tense, but its person is always 3, whatever F's person is.
  L->tense = F->tense;
  L->person = 3;
  a.Tag(L, 'V');
  a.Rebuild();
  return a.ToE();
}

RuleNext MarkVoiceThenGeneric(Roles& a) {
  in_word* F = a.F;
  Set(F, gram::kPassiveVoice);
  return RuleNext::Generic();
}

// F is read as a finite verb only when it has no infinitive reading, person 0, and either takes a
// preposition or is followed by a P-tagged word. Otherwise it becomes 'v'.
RuleNext VerbOrInfinitiveReading(Roles& a) {
  in_word* F = a.F;
  in_word* f1 = Next(F);
  if (!Has(F, gram::kInfinitiveReading) && F->person == 0 &&
      (Has(F, gram::kTakesPreposition) || TagIs(f1, 'P'))) {
    a.Tag(F, 'V');
  } else {
    a.Tag(F, 'v');
    F->tf = 1;
    F->number = 1;
    F->voice = 0;
    // This comes after tf = 1, so a non-zero rule_mark resets tf back to 0.
    if (F->rule_mark != 0) {
      F->rule_mark = 0;
      F->tf = 0;
      F->h_flag = 0;
    }
    F->verb_flags = 0;
  }
  // A participle-after-subject head has its voice, marks and flags cleared, whichever reading was
  // chosen above.
  if (Has(F, gram::kParticipleAfterSubject)) {
    Clear(F, gram::kPassiveVoice);
    F->rule_mark = 0;
    F->tf = 0;
    F->h_flag = 0;
    F->voice = 0;
    F->verb_flags = 0;
  }
  Set(F, gram::kPassiveVoice);
  a.Rebuild();
  return a.ToE();
}

RuleNext InfinitiveReading(Roles& a) {
  in_word* F = a.F;
  // Unlike VerbOrInfinitiveReading, this acts only with the infinitive reading, and it also fixes
  // person at 3.
  if (Has(F, gram::kInfinitiveReading)) {
    a.Tag(F, 'v');
    F->tf = 1;
    F->number = 1;
    F->person = 3;
    F->voice = 0;
    F->verb_flags = 0;
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext ParticipleMovesBehind(Roles& a) {
  in_word* F = a.F;
  const short s = a.s;
  const short e = a.e;
  in_word* f1 = Next(F);
  if (Has(f1, gram::kParticipleReading)) a.Tag(f1, 'U');
  // The count passed is e - s - 2. Example: s = 2, e = 7 gives MoveSeg(3, 4, 3).
  a.MoveSeg(static_cast<short>(s + 1), static_cast<short>(s + 2), static_cast<short>(e - s - 2));
  return a.ToE();
}

RuleNext AgreementThenGeneric(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  // Person and number are copied before the generic replacement, so the replacement sees the
  // agreed values.
  L->person = F->person;
  L->number = F->number;
  return RuleNext::Generic();
}

RuleNext TimeVariantThenGeneric(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  const short s = a.s;
  const short e = a.e;
  // Needs non-zero case bits, h_flag 0 and a span of at least two. Example: s = 4, e = 5 gives e -
  // s = 1, which falls through to ToE. The time variant is set only when both F and L are time
  // words, yet the generic replacement runs either way.
  if (F->case_bits != 0 && F->h_flag == 0 && e - s > 1) {
    if (Has(F, classes::kTime) && Has(L, classes::kTime)) F->subcode = subcodes::kVariantT;
    return RuleNext::Generic();
  }
  return a.ToE();
}

RuleNext LinkAndVerbAfterParticiple(Roles& a) {
  in_word* F = a.F;
  const short s = a.s;
  // A head whose h_flag is set is left untouched. Otherwise F becomes a link, even when no
  // E-tagged word is found from s.
  if (F->h_flag == 0) {
    in_word* w = a.W(a.First(s, 'E'));
    a.Tag(F, 'J');
    if (w != nullptr) {
      a.Tag(w, 'V');
      w->gender = 0;
      w->verb_flags = 1;
      w->person = 3;
    }
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext PronounObjectAfterVerb(Roles& a) {
  in_word* F = a.F;
  const short s = a.s;
  // Only the word at s + 1 is retagged, and only for a head with the pronoun-object mark.
  if (Has(F, gram::kPronounObjectAfter)) {
    a.Tag(a.W(s + 1), 'M');
    a.Rebuild();
  }
  return a.ToE();
}

// As above after an -ing form.
RuleNext ClauseVerbMovesObject(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  in_word* P = a.P;
  const short s = a.s;
  const short e = a.e;
  // Only the plain clause mark counts here. Unlike PerfectClauseVerbMovesObject, F keeps its tag,
  // and an O-tagged object becomes 'S'.
  if (Has(F, gram::kClauseVerb)) {
    if (L->tag == 'X' && !EnglishOutput(a.p)) EmptyTran(L);
    a.Tag(P, 's');
    in_word* w = a.W(s + 1);
    if (TagIs(w, 'M') || TagIs(w, 0xAC)) {
      a.Tag(w, 'R');
    } else if (TagIs(w, 'O')) {
      a.Tag(w, 'S');
    }
    a.MoveSeg(static_cast<short>(s + 1), static_cast<short>(e - 1), 1);
  }
  return a.ToE();
}

}  // namespace

std::span<const LateActionRow> qx::parser::CorrectionTable2VerbActions() {
  // Each row ties a table-2 code to its action and a label. The array is static constexpr, so the
  // returned span stays valid for the whole run of the program.
  static constexpr LateActionRow kRows[] = {
      {LateTable::kCorrection2, 1, "clause verb as participle", ClauseVerbAsParticiple},
      {LateTable::kCorrection2, 2, "verb after noun marked head", VerbAfterNounMarkedHead},
      {LateTable::kCorrection2, 3, "perfect clause verb moves object", PerfectClauseVerbMovesObject},
      {LateTable::kCorrection2, 4, "clause verb with link", ClauseVerbWithLink},
      {LateTable::kCorrection2, 5, "object pronoun before noun", ObjectPronounBeforeNoun},
      {LateTable::kCorrection2, 6, "particle before noun reading", ParticleBeforeNounReading},
      {LateTable::kCorrection2, 7, "generic for noun reading", GenericForNounReading},
      {LateTable::kCorrection2, 8, "verb with prefix after", VerbWithPrefixAfter},
      {LateTable::kCorrection2, 9, "link or subject pronoun", LinkOrSubjectPronoun},
      {LateTable::kCorrection2, 10, "person passing verb", PersonPassingVerb},
      {LateTable::kCorrection2, 11, "clause link after progressive", ClauseLinkAfterProgressive},
      {LateTable::kCorrection2, 12, "generic unless clause verb", GenericUnlessClauseVerb},
      {LateTable::kCorrection2, 13, "that clause after key verb", ThatClauseAfterKeyVerb},
      {LateTable::kCorrection2, 14, "perfect after auxiliary", PerfectAfterAuxiliary},
      {LateTable::kCorrection2, 15, "verb takes tense of first", VerbTakesTenseOfFirst},
      {LateTable::kCorrection2, 16, "mark voice then generic", MarkVoiceThenGeneric},
      {LateTable::kCorrection2, 17, "verb or infinitive reading", VerbOrInfinitiveReading},
      {LateTable::kCorrection2, 18, "infinitive reading", InfinitiveReading},
      {LateTable::kCorrection2, 19, "participle moves behind", ParticipleMovesBehind},
      {LateTable::kCorrection2, 23, "agreement then generic", AgreementThenGeneric},
      {LateTable::kCorrection2, 24, "time variant then generic", TimeVariantThenGeneric},
      {LateTable::kCorrection2, 25, "link and verb after participle", LinkAndVerbAfterParticiple},
      {LateTable::kCorrection2, 26, "pronoun object after verb", PronounObjectAfterVerb},
      {LateTable::kCorrection2, 27, "clause verb moves object", ClauseVerbMovesObject},
  };
  return kRows;
}
