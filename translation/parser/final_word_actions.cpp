// The actions of the final pass's first table, over the words: tag readings
// settled by their neighbours, marks on verbs, "no " put in front of a
// prefix translation, and words moved within the sentence.
#include <cstdint>

#include "translation/parser/final_actions.h"

namespace qx::parser {
namespace {

// A noun-or-verb word that was a noun before, or whose translation is a
// noun's, is read as the noun.
RuleNext ReadNounOrVerbAsNoun(Act& a) {
  in_word* F = a.F;
  if (F->prev_tag == 'Z' || (F->tag == 'Z' && TranHas(F, 'N'))) {
    a.Tag(F, 'N');
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext ReadAdjectiveAfterNumberless(Act& a) {
  in_word* P = a.P;
  if (P != nullptr && P->number == 0 && !E(P, 3, 29)) {
    a.Tag(a.F, 'A');
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext ReadLanguageBeforeLanguageAsAdjective(Act& a) {
  in_word* F = a.F;
  if (E(F, 5, 13) && E(a.L, 5, 13)) {
    a.Tag(F, 'a');
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext ReplaceInflectedWord(Act& a) {
  in_word* F = a.F;
  in_word* w = a.W(a.s + 1);
  if ((F->person != 0 || F->number != 0) && !E(w, 8, 18) && !E(w, 8, 19) && F->tran != nullptr &&
      F->tran[0] != '\0')
    return RuleNext::Generic();
  return a.ToE();
}

RuleNext ReadThat(Act& a) {
  in_word* L = a.L;
  if (Sem(a.F, 6)) {
    a.Tag(L, 'b');
    SetTran(L, "that");
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext RestoreFirstTag(Act& a) {
  in_word* F = a.F;
  const WordBuildInputs before = a.Inputs(F);
  a.Tag(F, F->prev_tag);
  a.FinalRebuild(before);
  return a.ToE();
}

RuleNext RestoreNextTag(Act& a) {
  in_word* f1 = Act::Next(a.F);
  const WordBuildInputs before = a.Inputs(f1);
  if (f1 != nullptr) a.Tag(f1, f1->prev_tag);
  a.FinalRebuild(before);
  return a.ToE();
}

RuleNext ReadRepeatedTagAsConjunction(Act& a) {
  in_word* F = a.F;
  if (F->tag == F->prev_tag) {
    a.Tag(F, 'C');
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext FlagVerbAfterMarkerWord(Act& a) {
  in_word* F = a.F;
  if (E(F, 9, 23) || E(F, 6, 22)) {
    a.L->verb_flags |= 16;
    if (E(F, 6, 22)) EmptyTran(F);
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext ReadJoinedParticle(Act& a) {
  in_word* F = a.F;
  if (E(F, 8, 15) && !E(F, 8, 12)) {
    a.Tag(F, 'J');
    a.Tag(a.P, 'b');
    a.L->verb_flags |= 16;
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext ReadPlainVerbForm(Act& a) {
  in_word* L = a.L;
  if (E(L, 8, 1)) {
    a.Tag(L, 'F');
    L->tense = 0;
    L->voice = 0;
    L->h_flag = 0;
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext RestoreConjunction(Act& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  if (F->prev_tag == 'B') {
    if (L->prev_tag == 'Z') {
      a.Tag(L, 'N');
    } else {
      SetTran(F, ", that");
    }
    a.Tag(F, F->prev_tag);
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext SetLastTf(Act& a) {
  a.L->tf = 1;
  return a.ToE();
}

// "one" after an adjective ("the old one") is left out where the adjective
// stands alone; in English it stays, so its translation is kept.
RuleNext KeepOneAfterAdjective(Act& a) { return a.ToE(); }

RuleNext SetLastHFlag(Act& a) {
  in_word* L = a.L;
  const WordBuildInputs before = a.Inputs(L);
  L->h_flag = 1;
  a.FinalRebuild(before);
  return a.ToE();
}

RuleNext RebuildOnly(Act& a) {
  a.FinalRebuild();
  return a.ToE();
}

RuleNext ReplaceFormerG(Act& a) { return a.F->prev_tag == 'G' ? RuleNext::Generic() : a.ToE(); }

RuleNext ReadVerbParticle(Act& a) {
  in_word* F = a.F;
  if (E(F, 8, 15) && E(F, 8, 7)) {
    a.Tag(F, 'U');
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext MarkClauseAfterConjunction(Act& a) {
  if (E(a.F, 8, 18)) a.L->subcode = 0xA9;
  return a.ToE();
}

RuleNext ReadPrepositionBeforeNegation(Act& a) {
  in_word* F = a.F;
  if (E(a.L, 6, 30) && E(F, 6, 23)) {
    a.Tag(F, 'f');
    F->case_bits = 2;
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext NegateFirstBeforeNegation(Act& a) {
  if (E(a.L, 6, 30)) PrefixInFront(a.F, "no ");
  return a.ToE();
}

RuleNext ReadRelativeAndItsVerb(Act& a) {
  in_word* P = a.P;
  in_word* w = a.W(a.s + 1);
  if (TagIs(w, 'x') && !E(w, 6, 14) && P != nullptr) {
    P->tense = 2;
    P->person = 3;
  }
  a.Tag(a.F, 'r');
  if (P != nullptr) a.Tag(P, P->tense == 0 ? 'y' : 'x');
  a.Rebuild();
  return a.ToE();
}

RuleNext ReadPrepositionAfterNegation(Act& a) {
  in_word* P = a.P;
  if (E(P, 6, 30) || (P != nullptr && P->prev_tag == 'K')) {
    a.Tag(a.L, 'f');
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext MarkWordAfterNegation(Act& a) {
  in_word* P = a.P;
  if (E(P, 6, 30) || (P != nullptr && P->prev_tag == 'K')) SetE(a.L, 7, 7);
  return a.ToE();
}

RuleNext MoveWordAfterNumbered(Act& a) {
  in_word* P = a.P;
  if (P != nullptr && P->number != 0) {
    P->mark = '%';
    a.MoveSeg(static_cast<short>(a.s + 1), static_cast<short>(a.e - 1), 1);
  }
  return a.ToE();
}

RuleNext MoveTwoWords(Act& a) {
  if (in_word* w = a.W(a.s + 1)) w->mark = '%';
  a.MoveSeg(static_cast<short>(a.s + 1), static_cast<short>(a.e - 2), 2);
  return a.ToE();
}

RuleNext MoveThreeWords(Act& a) {
  a.MoveSeg(static_cast<short>(a.s + 1), static_cast<short>(a.e - 2), 3);
  return a.ToE();
}

RuleNext ReadVerbAgreeingWithFirst(Act& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  a.Tag(L, 'V');
  L->number = F->number;
  L->tense = F->tense;
  L->person = F->person;
  ClearE(L, 8, 20);
  a.Rebuild();
  return a.ToE();
}

RuleNext MarkLastAndMoveAfterAdjective(Act& a) {
  a.L->mark = '%';
  if (a.F->tag == 'A') a.MoveSeg(a.s, a.e, 1);
  return a.ToE();
}

RuleNext TakeTfFromLast(Act& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  if (E(L, 9, 4)) {
    F->tf = 1;
  } else if (E(L, 8, 1)) {
    F->tf = 0;
  }
  return a.ToE();
}

RuleNext GiveTfToLast(Act& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  if (E(F, 9, 4)) {
    L->tf = 1;
  } else if (E(F, 8, 1)) {
    L->tf = 0;
    SetE(L, 8, 1);
  }
  return a.ToE();
}

RuleNext SetCasesOfTwoObjects(Act& a) {
  in_word* L = a.L;
  if (Sem(a.F, 25)) {
    if (in_word* w = a.W(a.s + 1)) {
      w->case_bits = 4;
      w->h_flag = 1;
    }
    L->case_bits = 2;
    L->h_flag = 1;
  }
  return a.ToE();
}

RuleNext ReadParticleOrAgreeVerb(Act& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  const short e = a.e;
  if (E(F, 8, 15) && !E(F, 8, 7) && a.T(a.s + 1) == 'K') {
    a.Tag(F, 'V');
    F->tense = 1;
    ClearE(F, 8, 15);
    ClearE(F, 6, 14);
  } else if (E(F, 8, 15)) {
    a.Tag(F, 'U');
  } else {
    L->person = 3;
    if (L->rule_mark == 0 && L->prev_tag != 'E' && a.T(e + 1) != 'C' && a.T(e + 1) != ',') {
      L->tense = 2;
      L->tf = 1;
    } else {
      L->rule_mark = 'F';
      L->verb_flags |= 8;
    }
  }
  a.Rebuild();
  return a.ToE();
}

constexpr FinalActionRow kRows[] = {
    {1, 3, "read noun-or-verb as noun", ReadNounOrVerbAsNoun},
    {1, 4, "read adjective after numberless word", ReadAdjectiveAfterNumberless},
    {1, 5, "read language before language as adjective", ReadLanguageBeforeLanguageAsAdjective},
    {1, 6, "replace inflected word", ReplaceInflectedWord},
    {1, 7, "read that", ReadThat},
    {1, 8, "restore first tag", RestoreFirstTag},
    {1, 9, "restore next tag", RestoreNextTag},
    {1, 10, "read repeated tag as conjunction", ReadRepeatedTagAsConjunction},
    {1, 11, "flag verb after marker word", FlagVerbAfterMarkerWord},
    {1, 12, "read joined particle", ReadJoinedParticle},
    {1, 13, "read plain verb form", ReadPlainVerbForm},
    {1, 14, "restore conjunction", RestoreConjunction},
    {1, 15, "set last tf", SetLastTf},
    {1, 16, "keep one after adjective", KeepOneAfterAdjective},
    {1, 17, "set last h flag", SetLastHFlag},
    {1, 18, "rebuild only", RebuildOnly},
    {1, 20, "replace former G", ReplaceFormerG},
    {1, 21, "read verb particle", ReadVerbParticle},
    {1, 24, "mark clause after conjunction", MarkClauseAfterConjunction},
    {1, 25, "read preposition before negation", ReadPrepositionBeforeNegation},
    {1, 26, "negate first before negation", NegateFirstBeforeNegation},
    {1, 27, "read relative and its verb", ReadRelativeAndItsVerb},
    {1, 28, "read preposition after negation", ReadPrepositionAfterNegation},
    {1, 29, "mark word after negation", MarkWordAfterNegation},
    {1, 30, "move word after numbered", MoveWordAfterNumbered},
    {1, 31, "move two words", MoveTwoWords},
    {1, 32, "move three words", MoveThreeWords},
    {1, 34, "read verb agreeing with first", ReadVerbAgreeingWithFirst},
    {1, 36, "mark last and move after adjective", MarkLastAndMoveAfterAdjective},
    {1, 38, "take tf from last", TakeTfFromLast},
    {1, 39, "give tf to last", GiveTfToLast},
    {1, 41, "set cases of two objects", SetCasesOfTwoObjects},
    {1, 45, "read particle or agree verb", ReadParticleOrAgreeVerb},
};

}  // namespace

std::span<const FinalActionRow> FinalWordActions() { return kRows; }

}  // namespace qx::parser
