// The actions of the final pass's second table, over the segment heads, that
// settle verb readings: tense, person and number, the participles and the
// passive, and the negation words put in front of a verb.
#include <cstdint>

#include "translation/parser/final_actions.h"

namespace qx::parser {
namespace {

RuleNext SetLastTenseAndReplace(Act& a) {
  in_word* L = a.L;
  L->tf = 1;
  L->tense = 1;
  return ReplaceAndStop(a);
}

RuleNext FlagVerbTakingTf(Act& a) {
  in_word* L = a.L;
  L->verb_flags |= 8;
  if (in_word* w = a.W(a.s + 1)) L->tf = w->tf;
  return RuleNext::EndRow();
}

// The last head takes the reading of the first verb from s on.
RuleNext CopyFirstVerbReading(Act& a) {
  in_word* L = a.L;
  in_word* w = a.W(a.First(a.s, 'V'));
  if (w != nullptr) {
    if ((w->verb_flags & 4) != 0) {
      L->verb_flags = w->verb_flags;
    } else if (w->tense == 2) {
      L->verb_flags |= w->verb_flags & 8;
    } else if (E(w, 6, 10) && L->prev_tag == 'E') {
      SetE(L, 6, 10);
      L->tf = 1;
      L->voice = w->voice;
      L->h_flag = w->h_flag;
    }
    L->tense = w->tense;
  }
  return a.ToS();
}

RuleNext ReadLastAsPlainVerb(Act& a) {
  in_word* L = a.L;
  if (E(a.F, 8, 12)) {
    a.Tag(L, 'V');
    L->tense = 0;
    a.Rebuild();
  }
  return RuleNext::EndRow();
}

RuleNext ReadNextAsVerb(Act& a) {
  in_word* f1 = Act::Next(a.F);
  if (f1 != nullptr && f1->tense == 0) {
    a.Tag(f1, 'V');
    f1->rgram.w[7] = (f1->rgram.w[7] & ~63u) | 16u;
    f1->rgram.w[7] |= 1u << 16;
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext ReadFirstEAsVerb(Act& a) {
  const short e = a.e;
  short k = static_cast<short>(a.s + 1);
  while (k <= e && a.T(k) != 'E') ++k;
  if (in_word* w = k <= e ? a.W(k) : nullptr) {
    a.Tag(w, 'V');
    w->head_tag = 'V';
    w->voice = 0;
    w->tense = 1;
  }
  a.Rebuild();
  return a.ToE();
}

RuleNext ReadFirstPersonAndReplace(Act& a) {
  in_word* L = a.L;
  in_word* w = a.W(a.s + 1);
  if (E(w, 8, 13) && E(w, 6, 11) && w->person == 0) {
    L->tf = 1;
    L->person = 1;
    L->number = 1;
    L->tense = 2;
    return RuleNext::Generic();
  }
  return a.ToE();
}

RuleNext SetVerbTf(Act& a) {
  in_word* L = a.L;
  if (L->prev_tag == 'V' && !E(L, 8, 1) && !E(a.F, 8, 1) && L->subcode != 0xA8) L->tf = 1;
  return a.ToE();
}

RuleNext ReadLastAsVerbAfterE(Act& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  if (F->prev_tag == 'E' && F->voice == 0) {
    a.Tag(L, 'V');
    L->head_tag = 'V';
    L->voice = 0;
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext SetPersonFromGrammar(Act& a) {
  in_word* L = a.L;
  const unsigned bits = (L->egram.w[1] >> 8) & 3u;
  if (L->person == 0 && bits != 0) {
    L->person = static_cast<std::uint8_t>(bits);
  } else if (E(L, 6, 11) || (L->prev_tag != 'E' && L->person == 0 && bits == 0)) {
    if (a.T(a.e - 1) != 'K' && !E(L, 8, 1) && !E(L, 6, 26)) L->tf = 1;
    L->verb_flags |= 4;
  }
  return a.ToE();
}

RuleNext FlagLastVerbByFirst(Act& a) {
  in_word* L = a.L;
  if (E(a.F, 6, 11)) {
    if (!E(L, 8, 1) && !E(L, 6, 26)) L->tf = 1;
    L->verb_flags |= 4;
  }
  return a.ToE();
}

RuleNext SetTenseAfterClauseMark(Act& a) {
  if (a.F->subcode == 0xA9) a.L->tense = 1;
  return a.ToE();
}

RuleNext AgreeNumberWithKeyNoun(Act& a) {
  in_word* L = a.L;
  L->person = 3;
  in_word* key = Key(a.F);
  if (TagIs(key, 'N') && key->number == 2 && L->number == 0) {
    key->number = 1;
    L->number = 1;
  }
  return a.ToE();
}

RuleNext ReadThatOrAs(Act& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  F->subcode = 0xA9;
  in_word* w = a.W(a.s + 1);
  if (E(F, 8, 18)) {
    SetTran(w, ", that");
    L->tense = 1;
  }
  if (E(F, 8, 21)) {
    SetTran(w, "as");
    L->tense = 1;
  }
  if (E(F, 8, 5) && E(F, 8, 19) && !E(F, 8, 21) && L->tag != 'X' && L->tense == 0) {
    L->tense = 2;
    L->tf = 1;
  }
  return RuleNext::EndRow();
}

RuleNext CarryMarksToLast(Act& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  if (E(F, 6, 7)) SetE(L, 6, 7);
  if (E(F, 6, 23)) L->tf = 1;
  L->person = 0;
  return a.ToE();
}

RuleNext NegateLast(Act& a) {
  in_word* L = a.L;
  PrefixInFront(L, "no ");
  if (L->tense == 1) L->tf = 0;
  return a.ToE();
}

RuleNext NegateFirst(Act& a) {
  in_word* F = a.F;
  PrefixInFront(F, "no ");
  if (F->tense == 1) F->tf = 0;
  return a.ToE();
}

RuleNext DropCaseWordAndResetLast(Act& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  if (F->tag == 'b' && F->case_bits != 0 && F->prev_tag != 'p') EmptyTran(F);
  L->person = 0;
  L->number = 0;
  L->tense = 0;
  return a.ToE();
}

RuleNext FlagFirstVerbAndResetLast(Act& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  SetE(F, 6, 14);
  F->verb_flags = 2;
  L->number = 0;
  L->person = 0;
  return a.ToE();
}

// An adjective reading goes on from entry 4; otherwise the word is read as
// a plain verb before a noun, else as a participle.
RuleNext ReadAdjectiveOrParticiple(Act& a) {
  in_word* F = a.F;
  if (Sem(F, 23) && Sem(F, 29)) {
    a.Tag(F, 'A');
    a.Rebuild();
    return RuleNext::Resume(3);
  }
  in_word* f1 = Act::Next(F);
  if (TagIs(f1, 'N') || TagIs(f1, 'W')) {
    F->tf = 0;
    F->voice = 0;
    ClearE(F, 6, 8);
    ClearE(F, 6, 12);
    F->prev_tag = 'F';
    a.Tag(F, 'F');
    F->head_tag = 'F';
  } else {
    F->voice = 1;
    F->tf = 1;
  }
  if (F->tag == 'e') {
    F->prev_tag = 'E';
    a.Tag(F, 'E');
    F->head_tag = 'E';
    a.Rebuild();
  }
  return a.ToS1();
}

RuleNext SetTfOfPlainVerb(Act& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  if (F->prev_tag == 'E' && F->voice == 0 && F->verb_flags == 0) {
    if (E(L, 8, 1)) {
      F->tf = 0;
    } else if (E(L, 9, 4)) {
      F->tf = 1;
    }
  }
  if (E(F, 7, 31) && E(L, 9, 23)) a.Rebuild();
  return a.ToE();
}

RuleNext TakeTenseFromSecond(Act& a) {
  in_word* L = a.L;
  if (L->prev_tag == 'e') {
    if (in_word* w = a.W(a.s + 1)) L->tense = w->tense;
  }
  return a.ToE();
}

RuleNext ReadBe(Act& a) {
  if (in_word* w = a.W(a.s + 1)) {
    if (a.L->tense == 1) w->tense = 1;
    SetTran(w, "be");
  }
  return a.ToE();
}

RuleNext TakeTenseAndTfFromSecond(Act& a) {
  in_word* L = a.L;
  if (in_word* w = a.W(a.s + 1); w != nullptr && w->tense != 0 && L->tense == 0) {
    L->tense = w->tense;
    L->tf = w->tf;
  }
  return a.ToE();
}

RuleNext SetTfOfPresent(Act& a) {
  in_word* L = a.L;
  if (E(a.F, 6, 9) && L->tense == 1) L->tf = 1;
  return a.ToE();
}

// The verb after a negative or "nor" word, when F's own reading does not
// settle it (F the conjunction or negation word, L the verb).
void NegateVerb(Act& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  if (E(F, 6, 30)) {
    PrefixInFront(L, "no ");
  } else if (E(F, 7, 31) && F->tense != 2) {
    PrefixInFront(L, "nor ");
    L->tense = 1;
    L->tf = 1;
  } else if (E(F, 6, 22) && L->tag != 'X') {
    L->verb_flags |= 16;
    EmptyTran(F);
  }
  if (F->tense == 2) {
    L->tense = 2;
    if (L->tag == 'y') {
      a.Tag(L, 'x');
      a.Rebuild();
    }
    L->tf = 1;
    L->rule_mark = 'F';
  }
}

// The negation case: F the conjunction or negation word, L the verb.
RuleNext ReadNegation(Act& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  if (E(F, 6, 7) && a.s >= 6) {
    F->subcode = '1';
  } else if (F->prev_tag == 's') {
    a.Tag(F, F->prev_tag);
    a.Rebuild();
  } else if (E(F, 3, 29) && E(F, 6, 9)) {
    if (L->tense == 0) {
      L->tense = 2;
      L->tf = 1;
    }
  } else if (L->tag == 'V' && E(F, 8, 18) && E(F, 6, 9)) {
    L->tense = 1;
  } else if (L->tag == 'x' && E(F, 8, 18) && E(F, 6, 9)) {
    a.Tag(L, 'X');
    L->tense = 1;
    a.Rebuild();
  } else if (L->tense == 1) {
    L->verb_flags &= static_cast<std::uint8_t>(~2u);
  } else {
    NegateVerb(a);
  }
  return a.ToE();
}

RuleNext NegateLastAfterNegation(Act& a) {
  if (E(a.F, 6, 30)) PrefixInFront(a.L, "no ");
  return a.ToE();
}

constexpr FinalActionRow kRows[] = {
    {2, 3, "set last tense and replace", SetLastTenseAndReplace},
    {2, 5, "flag verb taking tf", FlagVerbTakingTf},
    {2, 7, "copy first verb reading", CopyFirstVerbReading},
    {2, 15, "read last as plain verb", ReadLastAsPlainVerb},
    {2, 20, "read next as verb", ReadNextAsVerb},
    {2, 21, "read first E as verb", ReadFirstEAsVerb},
    {2, 26, "read first person and replace", ReadFirstPersonAndReplace},
    {2, 27, "set verb tf", SetVerbTf},
    {2, 28, "read last as verb after E", ReadLastAsVerbAfterE},
    {2, 29, "set person from grammar", SetPersonFromGrammar},
    {2, 30, "flag last verb by first", FlagLastVerbByFirst},
    {2, 35, "set tense after clause mark", SetTenseAfterClauseMark},
    {2, 40, "agree number with key noun", AgreeNumberWithKeyNoun},
    {2, 44, "read that or as", ReadThatOrAs},
    {2, 45, "carry marks to last", CarryMarksToLast},
    {2, 53, "negate last", NegateLast},
    {2, 54, "negate first", NegateFirst},
    {2, 56, "drop case word and reset last", DropCaseWordAndResetLast},
    {2, 61, "flag first verb and reset last", FlagFirstVerbAndResetLast},
    {2, 64, "read adjective or participle", ReadAdjectiveOrParticiple},
    {2, 67, "set tf of plain verb", SetTfOfPlainVerb},
    {2, 77, "take tense from second", TakeTenseFromSecond},
    {2, 80, "read be", ReadBe},
    {2, 81, "take tense and tf from second", TakeTenseAndTfFromSecond},
    {2, 82, "set tf of present", SetTfOfPresent},
    {2, 87, "read negation", ReadNegation},
    {2, 88, "negate last after negation", NegateLastAfterNegation},
};

}  // namespace

std::span<const FinalActionRow> FinalVerbActions() { return kRows; }

}  // namespace qx::parser
