// The actions of the final pass's first table, over the words: tag readings
// settled by their neighbours, marks on verbs, "no " put in front of a
// prefix translation, and words moved within the sentence. English output
// writes the words as typed, where they were typed: it keeps the words and
// the order that these actions change for other target languages.
#include <cstdint>

#include "translation/parser/final_actions.h"

namespace qx::parser {
namespace {

// A noun-or-verb word that was a noun before, or whose translation is a
// noun's, is read as the noun.
RuleNext ReadNounOrVerbAsNoun(kit::Roles& r) {
  in_word* F = r.F;
  // Either test alone retags F as 'N', and Rebuild follows only that retag.
  if (F->prev_tag == 'Z' || (F->tag == 'Z' && TranHas(F, 'N'))) {
    r.Tag(F, 'N');
    r.Rebuild();
  }
  return r.ToE();
}

RuleNext ReadAdjectiveAfterNumberless(kit::Roles& r) {
  in_word* P = r.P;
  // The word before F must exist, have number 0 and not be a time word.
  if (P != nullptr && P->number == 0 && !Has(P, classes::kTime)) {
    r.Tag(r.F, 'A');
    r.Rebuild();
  }
  return r.ToE();
}

RuleNext ReadLanguageBeforeLanguageAsAdjective(kit::Roles& r) {
  in_word* F = r.F;
  // Both F and L must be language words. F gets lower-case 'a', not 'A'.
  if (Has(F, classes::kLanguage) && Has(r.L, classes::kLanguage)) {
    r.Tag(F, 'a');
    r.Rebuild();
  }
  return r.ToE();
}

RuleNext ReplaceInflectedWord(kit::Roles& r) {
  in_word* F = r.F;
  in_word* w = r.W(r.s + 1);
  // Generic is returned only for an F with person or number set and a non-empty translation, and
  // only when the head after s is neither a that-clause nor a clause verb. A null tran fails
  // before it is read.
  if ((F->person != 0 || F->number != 0) && !Has(w, gram::kThatClauseVerb) && !Has(w, gram::kClauseVerb) &&
      F->tran != nullptr && F->tran[0] != '\0')
    return RuleNext::Generic();
  return r.ToE();
}

RuleNext ReadThat(kit::Roles& r) {
  in_word* L = r.L;
  // Semantic class 6 on F makes L a 'b' head translated "that".
  if (Sem(r.F, 6)) {
    r.Tag(L, 'b');
    SetTran(L, "that");
    r.Rebuild();
  }
  return r.ToE();
}

RuleNext RestoreFirstTag(kit::Roles& r) {
  in_word* F = r.F;
  // The FinalRebuild is built for F before the retag and finished after it. RebuildOnly uses the
  // same type with no words.
  kit::FinalRebuild rebuild(r, {F});
  r.Tag(F, F->prev_tag);
  rebuild.Finish();
  return r.ToE();
}

RuleNext RestoreNextTag(kit::Roles& r) {
  in_word* f1 = kit::Next(r.F);
  // f1 may be null. The rebuild is still built and finished; only the retag is skipped.
  kit::FinalRebuild rebuild(r, {f1});
  if (f1 != nullptr) r.Tag(f1, f1->prev_tag);
  rebuild.Finish();
  return r.ToE();
}

RuleNext ReadRepeatedTagAsConjunction(kit::Roles& r) {
  in_word* F = r.F;
  // A tag equal to its former tag, such as 'N' after 'N', becomes the conjunction 'C'.
  if (F->tag == F->prev_tag) {
    r.Tag(F, 'C');
    r.Rebuild();
  }
  return r.ToE();
}

RuleNext FlagVerbAfterMarkerWord(kit::Roles& r) {
  in_word* F = r.F;
  // Either mark on F flags L with bit 16 and rebuilds. F's translation is emptied only for a
  // dropped word, and not for English output.
  if (Has(F, gram::kClauseLink) || Has(F, gram::kDroppedBeforeVerb)) {
    r.L->verb_flags |= 16;
    if (Has(F, gram::kDroppedBeforeVerb) && !kit::EnglishOutput(r.p)) EmptyTran(F);
    r.Rebuild();
  }
  return r.ToE();
}

RuleNext ReadJoinedParticle(kit::Roles& r) {
  in_word* F = r.F;
  // A participle without a noun reading becomes 'J', the word before it becomes 'b', and L gets
  // flag 16.
  if (Has(F, gram::kParticipleReading) && !Has(F, gram::kNounReading)) {
    r.Tag(F, 'J');
    r.Tag(r.P, 'b');
    r.L->verb_flags |= 16;
    r.Rebuild();
  }
  return r.ToE();
}

RuleNext ReadPlainVerbForm(kit::Roles& r) {
  in_word* L = r.L;
  // Tense, voice and h flag are zeroed together with the 'F' tag, so no earlier verb reading
  // survives.
  if (Has(L, gram::kSimplePastReading)) {
    r.Tag(L, 'F');
    L->tense = 0;
    L->voice = 0;
    L->h_flag = 0;
    r.Rebuild();
  }
  return r.ToE();
}

RuleNext RestoreConjunction(kit::Roles& r) {
  in_word* F = r.F;
  in_word* L = r.L;
  // Only an F that was 'B' before is handled. If L was 'Z' before, L becomes 'N'; else F is
  // translated ", that". Either way F gets its 'B' tag back.
  if (F->prev_tag == 'B') {
    if (L->prev_tag == 'Z') {
      r.Tag(L, 'N');
    } else {
      SetTran(F, ", that");
    }
    r.Tag(F, F->prev_tag);
    r.Rebuild();
  }
  return r.ToE();
}

RuleNext SetLastTf(kit::Roles& r) {
  r.L->tf = 1;
  return r.ToE();
}

// "one" after an adjective ("the old one") is left out where the adjective
// stands alone; in English it stays, so its translation is kept.
RuleNext KeepOneAfterAdjective(kit::Roles& r) { return r.ToE(); }

RuleNext SetLastHFlag(kit::Roles& r) {
  in_word* L = r.L;
  // Same build-then-finish order as RestoreFirstTag, with L's h flag set in between.
  kit::FinalRebuild rebuild(r, {L});
  L->h_flag = 1;
  rebuild.Finish();
  return r.ToE();
}

RuleNext RebuildOnly(kit::Roles& r) {
  // The temporary is built with no words and finished at once, for rows that need only the
  // rebuild.
  kit::FinalRebuild(r, {}).Finish();
  return r.ToE();
}

// Generic only for an F that was 'G' before; otherwise the row ends at e.
RuleNext ReplaceFormerG(kit::Roles& r) { return r.F->prev_tag == 'G' ? RuleNext::Generic() : r.ToE(); }

RuleNext ReadVerbParticle(kit::Roles& r) {
  in_word* F = r.F;
  // Both the participle reading and the person-passing mark are needed for 'U' here.
  if (Has(F, gram::kParticipleReading) && Has(F, gram::kPassesPerson)) {
    r.Tag(F, 'U');
    r.Rebuild();
  }
  return r.ToE();
}

RuleNext MarkClauseAfterConjunction(kit::Roles& r) {
  // The short-i subcode written on L is the one SetTenseAfterClauseMark tests on its F.
  if (Has(r.F, gram::kThatClauseVerb)) r.L->subcode = subcodes::kVariantShortI;
  return r.ToE();
}

RuleNext ReadPrepositionBeforeNegation(kit::Roles& r) {
  in_word* F = r.F;
  // F becomes 'f' with case bits 2 only before a negative-word L, and only if F makes an adjective
  // before it.
  if (Has(r.L, gram::kNegativeWord) && Has(F, gram::kMakesAdjectiveBefore)) {
    r.Tag(F, 'f');
    F->case_bits = 2;
    r.Rebuild();
  }
  return r.ToE();
}

RuleNext NegateFirstBeforeNegation(kit::Roles& r) {
  // The English test is written inline here, with the same effect as the verb file's
  // PrependNegation.
  if (Has(r.L, gram::kNegativeWord) && !kit::EnglishOutput(r.p)) PrependPrefixTran(r.F, "no ");
  return r.ToE();
}

RuleNext ReadRelativeAndItsVerb(kit::Roles& r) {
  in_word* P = r.P;
  in_word* w = r.W(r.s + 1);
  // When the head after s is an 'x' without the progressive mark, P first gets tense 2 and person
  // 3, so the retag below picks 'x'. F always becomes 'r', and P becomes 'y' only if its tense is
  // still 0.
  if (TagIs(w, 'x') && !Has(w, gram::kProgressive) && P != nullptr) {
    P->tense = 2;
    P->person = 3;
  }
  r.Tag(r.F, 'r');
  if (P != nullptr) r.Tag(P, P->tense == 0 ? 'y' : 'x');
  r.Rebuild();
  return r.ToE();
}

RuleNext ReadPrepositionAfterNegation(kit::Roles& r) {
  in_word* P = r.P;
  // A negative-word P or a P that was 'K' before makes L 'f'. MarkWordAfterNegation uses the same
  // test to mark L instead.
  if (Has(P, gram::kNegativeWord) || (P != nullptr && P->prev_tag == 'K')) {
    r.Tag(r.L, 'f');
    r.Rebuild();
  }
  return r.ToE();
}

RuleNext MarkWordAfterNegation(kit::Roles& r) {
  in_word* P = r.P;
  if (Has(P, gram::kNegativeWord) || (P != nullptr && P->prev_tag == 'K')) Set(r.L, gram::kAfterLinkingWord);
  return r.ToE();
}

// The four actions below put words of a noun group where the target
// language has them ("X-Y Z" as "Z X-Y", "lines of r or R" as "r or R
// lines"). English output keeps the order that was typed; the marks stay.
RuleNext MoveWordAfterNumbered(kit::Roles& r) {
  in_word* P = r.P;
  // A P with a number gets '%' in every output. Only for other languages is MoveSeg called on
  // s+1..e-1 with 1.
  if (P != nullptr && P->number != 0) {
    P->mark = '%';
    if (!kit::EnglishOutput(r.p)) r.MoveSeg(static_cast<short>(r.s + 1), static_cast<short>(r.e - 1), 1);
  }
  return r.ToE();
}

RuleNext MoveTwoWords(kit::Roles& r) {
  // The '%' mark goes on the head after s whatever the output language.
  if (in_word* w = r.W(r.s + 1)) w->mark = '%';
  // The range s+1..e-2 leaves out the last two heads, where MoveWordAfterNumbered uses s+1..e-1.
  if (!kit::EnglishOutput(r.p)) r.MoveSeg(static_cast<short>(r.s + 1), static_cast<short>(r.e - 2), 2);
  return r.ToE();
}

RuleNext MoveThreeWords(kit::Roles& r) {
  // Same range as MoveTwoWords, with 3, and no '%' mark is set.
  if (!kit::EnglishOutput(r.p)) r.MoveSeg(static_cast<short>(r.s + 1), static_cast<short>(r.e - 2), 3);
  return r.ToE();
}

RuleNext ReadVerbAgreeingWithFirst(kit::Roles& r) {
  in_word* F = r.F;
  in_word* L = r.L;
  // L takes F's number, tense and person whatever they are, 0 included, and loses its copula-like
  // mark.
  r.Tag(L, 'V');
  L->number = F->number;
  L->tense = F->tense;
  L->person = F->person;
  Clear(L, gram::kCopulaLike);
  r.Rebuild();
  return r.ToE();
}

RuleNext MarkLastAndMoveAfterAdjective(kit::Roles& r) {
  r.L->mark = '%';
  // '%' goes on L in every case. Only an 'A' F moves the whole s..e range, and not for English
  // output.
  if (r.F->tag == 'A' && !kit::EnglishOutput(r.p)) r.MoveSeg(r.s, r.e, 1);
  return r.ToE();
}

RuleNext TakeTfFromLast(kit::Roles& r) {
  in_word* F = r.F;
  in_word* L = r.L;
  // Perfect wins when L has both marks. With neither mark, F's tf is unchanged.
  if (Has(L, gram::kGivesPerfect)) {
    F->tf = 1;
  } else if (Has(L, gram::kSimplePastReading)) {
    F->tf = 0;
  }
  return r.ToE();
}

RuleNext GiveTfToLast(kit::Roles& r) {
  in_word* F = r.F;
  in_word* L = r.L;
  // Mirrors TakeTfFromLast, except that simple past also copies its mark onto L.
  if (Has(F, gram::kGivesPerfect)) {
    L->tf = 1;
  } else if (Has(F, gram::kSimplePastReading)) {
    L->tf = 0;
    Set(L, gram::kSimplePastReading);
  }
  return r.ToE();
}

RuleNext SetCasesOfTwoObjects(kit::Roles& r) {
  in_word* L = r.L;
  // Class 25 on F gives the head after s case bits 4 and L case bits 2, both with h flag 1. L is
  // set even when the head after s is missing.
  if (Sem(r.F, 25)) {
    if (in_word* w = r.W(r.s + 1)) {
      w->case_bits = 4;
      w->h_flag = 1;
    }
    L->case_bits = 2;
    L->h_flag = 1;
  }
  return r.ToE();
}

RuleNext ReadParticleOrAgreeVerb(kit::Roles& r) {
  in_word* F = r.F;
  in_word* L = r.L;
  const short e = r.e;
  // Three cases. A participle without person passing, followed by a 'K' head, becomes a tense-1
  // 'V' with its participle and progressive marks cleared. Any other participle becomes 'U'. A
  // non-participle keeps its tag and gives L person 3.
  if (Has(F, gram::kParticipleReading) && !Has(F, gram::kPassesPerson) && r.T(r.s + 1) == 'K') {
    r.Tag(F, 'V');
    F->tense = 1;
    Clear(F, gram::kParticipleReading);
    Clear(F, gram::kProgressive);
  } else if (Has(F, gram::kParticipleReading)) {
    r.Tag(F, 'U');
  } else {
    L->person = 3;
    // L gets tense 2 and tf 1 only when it has no rule mark, was not 'E' before, and the head
    // after e is neither 'C' nor ','. For example, an L followed by ',' instead gets rule mark 'F'
    // and flag 8.
    if (L->rule_mark == 0 && L->prev_tag != 'E' && r.T(e + 1) != 'C' && r.T(e + 1) != ',') {
      L->tense = 2;
      L->tf = 1;
    } else {
      L->rule_mark = 'F';
      L->verb_flags |= 8;
    }
  }
  // Rebuild runs in all three cases, even when only L's fields changed.
  r.Rebuild();
  return r.ToE();
}

// Each row ties an action to its row number in final table 1. Numbers not listed have no action in
// this list.
constexpr LateActionRow kRows[] = {
    {LateTable::kFinal1, 3, "read noun-or-verb as noun", ReadNounOrVerbAsNoun},
    {LateTable::kFinal1, 4, "read adjective after numberless word", ReadAdjectiveAfterNumberless},
    {LateTable::kFinal1, 5, "read language before language as adjective",
     ReadLanguageBeforeLanguageAsAdjective},
    {LateTable::kFinal1, 6, "replace inflected word", ReplaceInflectedWord},
    {LateTable::kFinal1, 7, "read that", ReadThat},
    {LateTable::kFinal1, 8, "restore first tag", RestoreFirstTag},
    {LateTable::kFinal1, 9, "restore next tag", RestoreNextTag},
    {LateTable::kFinal1, 10, "read repeated tag as conjunction", ReadRepeatedTagAsConjunction},
    {LateTable::kFinal1, 11, "flag verb after marker word", FlagVerbAfterMarkerWord},
    {LateTable::kFinal1, 12, "read joined particle", ReadJoinedParticle},
    {LateTable::kFinal1, 13, "read plain verb form", ReadPlainVerbForm},
    {LateTable::kFinal1, 14, "restore conjunction", RestoreConjunction},
    {LateTable::kFinal1, 15, "set last tf", SetLastTf},
    {LateTable::kFinal1, 16, "keep one after adjective", KeepOneAfterAdjective},
    {LateTable::kFinal1, 17, "set last h flag", SetLastHFlag},
    {LateTable::kFinal1, 18, "rebuild only", RebuildOnly},
    {LateTable::kFinal1, 20, "replace former G", ReplaceFormerG},
    {LateTable::kFinal1, 21, "read verb particle", ReadVerbParticle},
    {LateTable::kFinal1, 24, "mark clause after conjunction", MarkClauseAfterConjunction},
    {LateTable::kFinal1, 25, "read preposition before negation", ReadPrepositionBeforeNegation},
    {LateTable::kFinal1, 26, "negate first before negation", NegateFirstBeforeNegation},
    {LateTable::kFinal1, 27, "read relative and its verb", ReadRelativeAndItsVerb},
    {LateTable::kFinal1, 28, "read preposition after negation", ReadPrepositionAfterNegation},
    {LateTable::kFinal1, 29, "mark word after negation", MarkWordAfterNegation},
    {LateTable::kFinal1, 30, "move word after numbered", MoveWordAfterNumbered},
    {LateTable::kFinal1, 31, "move two words", MoveTwoWords},
    {LateTable::kFinal1, 32, "move three words", MoveThreeWords},
    {LateTable::kFinal1, 34, "read verb agreeing with first", ReadVerbAgreeingWithFirst},
    {LateTable::kFinal1, 36, "mark last and move after adjective", MarkLastAndMoveAfterAdjective},
    {LateTable::kFinal1, 38, "take tf from last", TakeTfFromLast},
    {LateTable::kFinal1, 39, "give tf to last", GiveTfToLast},
    {LateTable::kFinal1, 41, "set cases of two objects", SetCasesOfTwoObjects},
    {LateTable::kFinal1, 45, "read particle or agree verb", ReadParticleOrAgreeVerb},
};

}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const LateActionRow> FinalWordActions() { return kRows; }

}  // namespace qx::parser
