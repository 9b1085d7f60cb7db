// The actions of the final pass's second table, over the segment heads, that
// settle tags, the case and translation of prepositions, the meaning marks
// of words, and the order of segments.
//
// The words that some of these actions would build (an article, ", that",
// a comma) have no place in the sentence and nothing links them, so they are
// not built at all: the sentence stays as it is.
#include "translation/parser/final_actions.h"
#include "translation/parser/final_tables.h"

namespace qx::parser {
namespace {

RuleNext TagLastB(Act& a) {
  a.Tag(a.L, 'b');
  a.Rebuild();
  return a.ToE();
}

RuleNext TagLastBUnlessQuestion(Act& a) {
  in_word* F = a.F;
  if (F->head_tag != 'Q' || E(F, 8, 12)) {
    a.Tag(a.L, 'b');
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext ReadPrepositionCase(Act& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  in_word* P = a.P;
  if (TagIs(P, 'P') && P->mark == 'P') return a.ToE();
  ApplyPrepositionCase(a, kFinalPrepositionCases, CaseOf::kFinal);
  if (E(L, 6, 7)) SetE(F, 6, 7);
  if (F->mark != 'w' && !E(F, 6, 10) && !E(F, 6, 7) && !E(F, 8, 2) && F->h_flag == 0 && F->tag != 'e' &&
      F->tag != 'E' && !TagIs(P, 'M') && !TagIs(P, 'N')) {
    if (L->mark == 'P' && !E(F, 9, 2)) {
      F->mark = 0xA8;
    } else if (!E(F, 9, 2)) {
      F->subcode = 0xA8;
    }
  }
  in_word* l1 = a.W(a.e + 1);
  if (L->mark == 'P' && TagIs(l1, 'M') && E(l1, 9, 3)) EmptyTran(L);
  return a.ToE();
}

RuleNext TagBeforeLastBAfterNoun(Act& a) {
  in_word* key = Key(a.W(a.s + 1));
  if (key == nullptr || key->tag != 'N' || !E(key, 8, 12)) return ReplaceAndStop(a);
  a.Tag(a.W(a.e - 1), 'b');
  a.Rebuild();
  return a.ToE();
}

RuleNext ReadNextAsNoun(Act& a) {
  if (a.L->person != 0) {
    a.Tag(Act::Next(a.F), 'N');
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext RetagParticipleOrVerb(Act& a) {
  in_word* F = a.F;
  if (F->subcode == 'n' || Sem(F, 19)) {
    a.Tag(F, 'e');
    a.Rebuild();
  }
  if (E(F, 6, 9)) {
    a.Tag(F, 'V');
    a.Rebuild();
  }
  return a.ToS1();
}

RuleNext ReadFirstAsParticle(Act& a) {
  in_word* F = a.F;
  if (E(F, 8, 15)) {
    a.Tag(F, 'U');
    a.Rebuild();
  }
  return a.ToE();
}

// The entries from the first 'l' to e move before entry s.
RuleNext MoveFromLToFront(Act& a) {
  const short s = a.s;
  const short k = a.First(s, 'l');
  if (a.T(k) == 'l') a.MoveSeg(s, k, static_cast<short>(a.e - k + 1));
  return a.ToE();
}

RuleNext MarkMeaningUnlessVoiced(Act& a) {
  in_word* F = a.F;
  if (!E(F, 8, 2) && !E(F, 6, 7) && F->voice == 0) F->subcode = 0xA8;
  return a.ToE();
}

RuleNext MarkMeaningOfUnmarkedVerb(Act& a) {
  in_word* F = a.F;
  if ((E(F, 8, 1) || E(F, 7, 30)) && F->mark != 'w' && F->voice == 0 && F->h_flag == 0) F->subcode = 0xA8;
  return a.ToE();
}

RuleNext ReadLastAsParticle(Act& a) {
  in_word* L = a.L;
  if (E(L, 8, 15)) a.Tag(L, 'U');
  a.Rebuild();
  return a.ToE();
}

RuleNext ReplaceVerbOnly(Act& a) {
  if (a.F->tag == 'E' || a.F->tag == 'e') return RuleNext::Generic();
  return RuleNext::EndRow();
}

// The word this row would build is left out.
RuleNext LeaveUnlinkedWordOut(Act&) { return RuleNext::EndRow(); }

// The word this row would build is left out, and the scan goes on.
RuleNext LeaveUnlinkedWordOutAndGoOn(Act& a) { return a.ToE(); }

RuleNext MarkFirstWithE67(Act& a) {
  in_word* F = a.F;
  if (E(F, 8, 20)) SetE(F, 6, 7);
  return RuleNext::EndRow();
}

RuleNext ReadDeterminerAndDropArticle(Act& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  if (E(L, 8, 10) || E(L, 8, 19) || E(L, 8, 18)) {
    EmptyTran(F);
    F->gender = 0;
    a.Tag(L, 'D');
    if (a.T(a.e + 1) == 'B') a.Tag(a.W(a.e + 1), 'b');
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext MarkMeaningOfPlainVerb(Act& a) {
  in_word* F = a.F;
  if ((E(F, 8, 1) || E(F, 7, 30)) && F->voice == 0 && F->h_flag == 0) F->subcode = 0xA8;
  return a.ToE();
}

RuleNext TakeCaseFromVerbAndReplace(Act& a) {
  in_word* L = a.L;
  if (E(L, 8, 22)) a.F->case_bits = static_cast<std::uint8_t>(L->egram.w[7] & 63u);
  return ReplaceAndStop(a);
}

RuleNext SetTfAndReplace(Act& a) {
  if (E(a.F, 9, 27)) a.L->tf = 1;
  return ReplaceAndStop(a);
}

RuleNext MarkRelativeSegment(Act& a) {
  a.L->seg_type = 'R';
  return RuleNext::EndRow();
}

// The last entry moves before entry s.
RuleNext MoveLastToFrontWhenTf(Act& a) {
  if (a.L->tf != 0) a.MoveSeg(a.s, a.e, 1);
  return RuleNext::EndRow();
}

RuleNext ReplaceInQuestionOnly(Act& a) {
  in_word* w = a.W(a.s + 1);
  if (a.L->seg_type == 'R' || a.p.final_char == '?' || (w != nullptr && w->head_tag == 'Q'))
    return RuleNext::Generic();
  return RuleNext::EndRow();
}

RuleNext MarkLastInQuestion(Act& a) {
  in_word* w = a.W(a.s + 1);
  if (w != nullptr && w->head_tag == 'Q') SetE(a.L, 6, 7);
  return RuleNext::EndRow();
}

RuleNext MarkLastVerbInQuestion(Act& a) {
  const short s = a.s;
  if (a.p.final_char == '?' || a.p.final_char == ':') {
    short k = a.e;
    while (k >= s && a.T(k) != 'V') --k;
    if (k >= s) SetE(a.W(k), 6, 7);
  }
  return a.ToE();
}

RuleNext MarkLastUnlessAfterPreposition(Act& a) {
  const short s = a.s;
  if (!(a.F->tag == 'L' && s > 1 && a.T(s - 1) == 'p')) SetE(a.L, 6, 7);
  return a.ToE();
}

RuleNext MarkMeaningOfVerbBeforeObject(Act& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  if (!E(F, 6, 7) && !E(F, 6, 10) && !E(L, 8, 15) && !E(L, 9, 23) && !E(L, 6, 7) &&
      (!E(F, 8, 20) || E(F, 8, 11)) && !E(F, 8, 2) && F->mark != 'w' &&
      (F->verb_flags == 0 || (F->verb_flags & (8 | 4 | 2)) != 0))
    F->subcode = 0xA8;
  return a.ToE();
}

RuleNext MarkMeaningOfAuxiliary(Act& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  if ((F->verb_flags & 1) == 0 && F->voice == 0 && !E(F, 6, 28) && !E(F, 8, 20) && !E(F, 6, 7) &&
      !E(F, 8, 2) && !E(F, 8, 6) && (L->voice != 0 || L->subcode == 0xA8))
    F->subcode = 0xA8;
  return a.ToE();
}

RuleNext ReadLastAsAdjective(Act& a) {
  in_word* L = a.L;
  if (E(L, 9, 12)) {
    a.Tag(L, 'A');
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext MarkLastAfterD(Act& a) {
  if (a.F->prev_tag == 'd') SetE(a.L, 6, 7);
  return a.ToE();
}

RuleNext ReadJoinedWordBeforeVerb(Act& a) {
  in_word* F = a.F;
  const short s = a.s;
  if (E(F, 9, 23)) {
    a.Tag(F, 'J');
    a.L->verb_flags |= 16;
    if (a.T(s + 1) == 'B') a.Tag(a.W(s + 1), 'b');
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext TagBeforeLastD(Act& a) {
  a.Tag(a.P, 'D');
  a.Rebuild();
  return a.ToE();
}

RuleNext RebuildWhenMarked(Act& a) {
  if (E(a.W(a.s + 1), 7, 7)) a.Rebuild();
  return a.ToE();
}

RuleNext MarkFirstWithE81(Act& a) {
  SetE(a.F, 8, 1);
  return a.ToE();
}

// A closing comma or conjunction becomes '&' unless a '*' stands before it.
RuleNext JoinClosingComma(Act& a) {
  const short e = a.e;
  bool star = false;
  for (short k = a.s; k < e - 1; ++k) star = star || a.T(k) == '*';
  in_word* w = a.W(e - 1);
  if (!star && w != nullptr && (w->tag == ',' || w->tag == 'C') && w->spacing != '=') a.Tag(w, '&');
  a.Rebuild();
  return a.ToE();
}

RuleNext LowerETagsBeforeA3(Act& a) {
  const short e = a.e;
  for (short k = static_cast<short>(a.s + 1); k < e && static_cast<unsigned char>(a.T(k)) != 0xA3; ++k)
    if (a.T(k) == 'E') a.Tag(a.W(k), 'e');
  a.Rebuild();
  return a.ToE();
}

RuleNext LowerETagsFromThird(Act& a) {
  bool any = false;
  for (short k = static_cast<short>(a.s + 2); k < a.e && k < a.p.count; ++k) {
    if (a.T(k) == 'E') {
      a.Tag(a.W(k), 'e');
      any = true;
    }
    if (any) a.Rebuild();
  }
  return a.ToE();
}

RuleNext ReadFromTo(Act& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  if (F->mark == 0 && F->subcode == 0 && L->mark == 0 && L->subcode == 0 && Letter(F) == 0xA4 &&
      Letter(L) == 0xA0) {
    L->case_bits = 2;
    F->case_bits = 2;
    L->mark = 'P';
    F->mark = 'P';
    SetTran(F, "from");
    SetTran(L, "to");
  }
  return a.ToE();
}

RuleNext MarkPairedMeaning(Act& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  if (Sem(F, 11) && Sem(L, 11)) {
    L->subcode = 0xA4;
  } else if (E(F, 5, 27) && E(L, 5, 27)) {
    L->subcode = 0x80;
  } else if (Sem(F, 27) && Sem(L, 27)) {
    L->subcode = '1';
  } else if (Sem(F, 28) && Sem(L, 28)) {
    L->subcode = '2';
  }
  if (L->tag == 'd') {
    a.Tag(L, 'D');
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext MarkPlaceMeaning(Act& a) {
  in_word* L = a.L;
  if (E(L, 4, 26) || E(L, 3, 20) || E(L, 5, 30)) L->subcode = 0xAD;
  return a.ToE();
}

RuleNext ReadMPAndMove(Act& a) {
  a.Tag(a.F, 'M');
  a.Tag(a.L, 'P');
  a.MoveSeg(a.s, a.e, 1);
  return RuleNext::EndRow();
}

constexpr FinalActionRow kRows[] = {
    {2, 1, "tag last b", TagLastB},
    {2, 2, "tag last b unless question", TagLastBUnlessQuestion},
    {2, 4, "read preposition case", ReadPrepositionCase},
    {2, 6, "tag before last b after noun", TagBeforeLastBAfterNoun},
    {2, 9, "read next as noun", ReadNextAsNoun},
    {2, 10, "retag participle or verb", RetagParticipleOrVerb},
    {2, 11, "read first as particle", ReadFirstAsParticle},
    {2, 12, "move from l to front", MoveFromLToFront},
    {2, 13, "mark meaning unless voiced", MarkMeaningUnlessVoiced},
    {2, 14, "mark meaning of unmarked verb", MarkMeaningOfUnmarkedVerb},
    {2, 17, "read last as particle", ReadLastAsParticle},
    {2, 19, "replace verb only", ReplaceVerbOnly},
    {2, 22, "leave unlinked preposition out", LeaveUnlinkedWordOut},
    {2, 23, "mark first with E6:7", MarkFirstWithE67},
    {2, 24, "read determiner and drop article", ReadDeterminerAndDropArticle},
    {2, 25, "mark meaning of plain verb", MarkMeaningOfPlainVerb},
    {2, 31, "take case from verb and replace", TakeCaseFromVerbAndReplace},
    {2, 32, "set tf and replace", SetTfAndReplace},
    {2, 36, "mark relative segment", MarkRelativeSegment},
    {2, 37, "move last to front when tf", MoveLastToFrontWhenTf},
    {2, 38, "leave unlinked that out", LeaveUnlinkedWordOut},
    {2, 39, "replace in question only", ReplaceInQuestionOnly},
    {2, 41, "replace in question only", ReplaceInQuestionOnly},
    {2, 42, "mark last in question", MarkLastInQuestion},
    {2, 43, "leave unlinked that out", LeaveUnlinkedWordOut},
    {2, 46, "mark last verb in question", MarkLastVerbInQuestion},
    {2, 49, "mark last unless after preposition", MarkLastUnlessAfterPreposition},
    {2, 50, "mark meaning of verb before object", MarkMeaningOfVerbBeforeObject},
    {2, 51, "mark meaning of auxiliary", MarkMeaningOfAuxiliary},
    {2, 55, "read last as adjective", ReadLastAsAdjective},
    {2, 58, "mark last after d", MarkLastAfterD},
    {2, 59, "read joined word before verb", ReadJoinedWordBeforeVerb},
    {2, 65, "tag before last D", TagBeforeLastD},
    {2, 66, "leave unlinked that out", LeaveUnlinkedWordOut},
    {2, 68, "rebuild when marked", RebuildWhenMarked},
    {2, 69, "mark first with E8:1", MarkFirstWithE81},
    {2, 70, "join closing comma", JoinClosingComma},
    {2, 71, "leave unlinked comma out", LeaveUnlinkedWordOutAndGoOn},
    {2, 72, "leave unlinked comma out", LeaveUnlinkedWordOutAndGoOn},
    {2, 73, "lower E tags before A3", LowerETagsBeforeA3},
    {2, 74, "lower E tags from third", LowerETagsFromThird},
    {2, 75, "leave unlinked comma out", LeaveUnlinkedWordOut},
    {2, 78, "read from to", ReadFromTo},
    {2, 90, "mark paired meaning", MarkPairedMeaning},
    {2, 91, "mark place meaning", MarkPlaceMeaning},
    {2, 95, "read M P and move", ReadMPAndMove},
};

}  // namespace

std::span<const FinalActionRow> FinalSegmentActions() { return kRows; }

}  // namespace qx::parser
