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

// Tags the last word 'b' and rebuilds the words; the scan resumes from entry e.
RuleNext TagLastB(kit::Roles& r) {
  r.Tag(r.L, 'b');
  r.Rebuild();
  return r.ToE();
}

// L is tagged 'b' unless F heads a question (head_tag 'Q'); a question head that also has a noun
// reading gets the tag all the same.
RuleNext TagLastBUnlessQuestion(kit::Roles& r) {
  in_word* F = r.F;
  if (F->head_tag != 'Q' || Has(F, gram::kNounReading)) {
    r.Tag(r.L, 'b');
    r.Rebuild();
  }
  return r.ToE();
}

RuleNext ReadPrepositionCase(kit::Roles& r) {
  in_word* F = r.F;
  in_word* L = r.L;
  in_word* P = r.P;
  // A P word already tagged 'P' and marked 'P' keeps its case and meaning as they are.
  if (TagIs(P, 'P') && P->mark == 'P') return r.ToE();
  ApplyPrepositionCase(r, kFinalPrepositionCases, CaseOf::kFinal);
  // F takes the placed-in-clause bit from L before the test below, so a bit on L also keeps F's
  // meaning mark from being set.
  if (Has(L, gram::kPlacedInClause)) Set(F, gram::kPlacedInClause);
  if (F->mark != 'w' && !Has(F, gram::kPassiveVoice) && !Has(F, gram::kPlacedInClause) &&
      !Has(F, gram::kPassiveReading) && F->h_flag == 0 && F->tag != 'e' && F->tag != 'E' && !TagIs(P, 'M') &&
      !TagIs(P, 'N')) {
    // When L is marked 'P' the small-i variant goes into F's mark, else into its subcode; a word
    // with verb code F takes neither.
    if (L->mark == 'P' && !Has(F, gram::kVerbCodeF)) {
      F->mark = subcodes::kVariantSmallI;
    } else if (!Has(F, gram::kVerbCodeF)) {
      F->subcode = subcodes::kVariantSmallI;
    }
  }
  in_word* l1 = r.W(r.e + 1);
  if (L->mark == 'P' && TagIs(l1, 'M') && Has(l1, gram::kVerbCodeDashF)) EmptyTran(L);
  return r.ToE();
}

RuleNext TagBeforeLastBAfterNoun(kit::Roles& r) {
  in_word* key = Key(r.W(r.s + 1));
  // Without a noun key at s+1 the row falls back to the generic replacement and ends; otherwise
  // the entry before e becomes 'b' and the scan goes on.
  if (key == nullptr || key->tag != 'N' || !Has(key, gram::kNounReading)) return ReplaceAndStop(r);
  r.Tag(r.W(r.e - 1), 'b');
  r.Rebuild();
  return r.ToE();
}

RuleNext ReadNextAsNoun(kit::Roles& r) {
  // Only a last word with a person set makes the word after F a noun.
  if (r.L->person != 0) {
    r.Tag(kit::Next(r.F), 'N');
    r.Rebuild();
  }
  return r.ToE();
}

RuleNext RetagParticipleOrVerb(kit::Roles& r) {
  in_word* F = r.F;
  // Both tests run in turn, so a word that is a past participle and also past tense ends tagged
  // 'V'; unlike most rows the scan resumes through ToS1.
  if (F->subcode == subcodes::kPastParticiple || Sem(F, 19)) {
    r.Tag(F, 'e');
    r.Rebuild();
  }
  if (Has(F, gram::kPastTense)) {
    r.Tag(F, 'V');
    r.Rebuild();
  }
  return r.ToS1();
}

RuleNext ReadFirstAsParticle(kit::Roles& r) {
  in_word* F = r.F;
  if (Has(F, gram::kParticipleReading)) {
    r.Tag(F, 'U');
    r.Rebuild();
  }
  return r.ToE();
}

// The entries from the first 'l' to e move before entry s.
RuleNext MoveFromLToFront(kit::Roles& r) {
  const short s = r.s;
  const short k = r.First(s, 'l');
  // Only a real 'l' moves anything. With s 3, k 5 and e 7 the count is 7-5+1 = 3, so entries 5 to
  // 7 go before entry 3.
  if (r.T(k) == 'l') r.MoveSeg(s, k, static_cast<short>(r.e - k + 1));
  return r.ToE();
}

RuleNext MarkMeaningUnlessVoiced(kit::Roles& r) {
  in_word* F = r.F;
  if (!Has(F, gram::kPassiveReading) && !Has(F, gram::kPlacedInClause) && F->voice == 0)
    F->subcode = subcodes::kVariantSmallI;
  return r.ToE();
}

// Differs from MarkMeaningOfPlainVerb only in also refusing a word marked 'w'.
RuleNext MarkMeaningOfUnmarkedVerb(kit::Roles& r) {
  in_word* F = r.F;
  if ((Has(F, gram::kSimplePastReading) || Has(F, gram::kKeepsIngReading)) && F->mark != 'w' &&
      F->voice == 0 && F->h_flag == 0)
    F->subcode = subcodes::kVariantSmallI;
  return r.ToE();
}

RuleNext ReadLastAsParticle(kit::Roles& r) {
  in_word* L = r.L;
  if (Has(L, gram::kParticipleReading)) r.Tag(L, 'U');
  r.Rebuild();
  return r.ToE();
}

RuleNext ReplaceVerbOnly(kit::Roles& r) {
  // The generic replacement runs only for a verb tagged 'E' or 'e'; any other first word ends the
  // row untouched.
  if (r.F->tag == 'E' || r.F->tag == 'e') return RuleNext::Generic();
  return RuleNext::EndRow();
}

// The word this row would build is left out.
RuleNext LeaveUnlinkedWordOut(kit::Roles&) { return RuleNext::EndRow(); }

// The word this row would build is left out, and the scan goes on.
RuleNext LeaveUnlinkedWordOutAndGoOn(kit::Roles& r) { return r.ToE(); }

RuleNext SettleVariantOfCopulaLike(kit::Roles& r) {
  in_word* F = r.F;
  // No generic replacement follows: the row ends whether or not F was marked.
  if (Has(F, gram::kCopulaLike)) Set(F, gram::kPlacedInClause);
  return RuleNext::EndRow();
}

RuleNext ReadDeterminerAndDropArticle(kit::Roles& r) {
  in_word* F = r.F;
  in_word* L = r.L;
  // When L makes an adverb before it or takes a clause, F loses translation and gender and L reads
  // as 'D'.
  if (Has(L, gram::kMakesAdverbBefore) || Has(L, gram::kClauseVerb) || Has(L, gram::kThatClauseVerb)) {
    EmptyTran(F);
    F->gender = 0;
    r.Tag(L, 'D');
    if (r.T(r.e + 1) == 'B') r.Tag(r.W(r.e + 1), 'b');
    r.Rebuild();
  }
  return r.ToE();
}

RuleNext MarkMeaningOfPlainVerb(kit::Roles& r) {
  in_word* F = r.F;
  if ((Has(F, gram::kSimplePastReading) || Has(F, gram::kKeepsIngReading)) && F->voice == 0 && F->h_flag == 0)
    F->subcode = subcodes::kVariantSmallI;
  return r.ToE();
}

RuleNext TakeCaseFromVerbAndReplace(kit::Roles& r) {
  in_word* L = r.L;
  // F's case comes from the governed-case field of L's egram only when L has an infinitive
  // reading; the replacement runs either way.
  if (Has(L, gram::kInfinitiveReading))
    r.F->case_bits = static_cast<std::uint8_t>(FieldOf(L->egram, gram::kGovernedCase));
  return ReplaceAndStop(r);
}

RuleNext SetTfAndReplace(kit::Roles& r) {
  // tf marks L for MoveLastToFrontWhenTf, which tests the tf of its own last word.
  if (Has(r.F, gram::kAdverbPair)) r.L->tf = 1;
  return ReplaceAndStop(r);
}

RuleNext MarkRelativeSegment(kit::Roles& r) {
  // ReplaceInQuestionOnly lets a segment whose last word carries this 'R' through to the generic
  // replacement.
  r.L->seg_type = 'R';
  return RuleNext::EndRow();
}

// The last entry moves before entry s: a preposition left at the end of a
// relative clause goes in front of the relative word ("which it runs on").
// English output keeps the order that was typed.
RuleNext MoveLastToFrontWhenTf(kit::Roles& r) {
  // Without tf, or for English output, the row ends with nothing moved and no replacement.
  if (r.L->tf != 0 && !kit::EnglishOutput(r.p)) r.MoveSeg(r.s, r.e, 1);
  return RuleNext::EndRow();
}

RuleNext ReplaceInQuestionOnly(kit::Roles& r) {
  in_word* w = r.W(r.s + 1);
  // The generic replacement runs in a relative segment, in a sentence ending in '?', or where the
  // word at s+1 heads a question; anything else ends the row as it is.
  if (r.L->seg_type == 'R' || r.p.final_char == '?' || (w != nullptr && w->head_tag == 'Q'))
    return RuleNext::Generic();
  return RuleNext::EndRow();
}

RuleNext MarkLastInQuestion(kit::Roles& r) {
  in_word* w = r.W(r.s + 1);
  if (w != nullptr && w->head_tag == 'Q') Set(r.L, gram::kPlacedInClause);
  return RuleNext::EndRow();
}

RuleNext MarkLastVerbInQuestion(kit::Roles& r) {
  const short s = r.s;
  // Only in a sentence ending in '?' or ':'; the walk back from e finds the last 'V', and with
  // none (k below s) nothing is marked.
  if (r.p.final_char == '?' || r.p.final_char == ':') {
    short k = r.e;
    while (k >= s && r.T(k) != 'V') --k;
    if (k >= s) Set(r.W(k), gram::kPlacedInClause);
  }
  return r.ToE();
}

RuleNext MarkLastUnlessAfterPreposition(kit::Roles& r) {
  const short s = r.s;
  // s > 1 keeps the look back at s-1 inside the words; L goes unmarked only when F is tagged 'L'
  // and a 'p' stands right before the segment.
  if (!(r.F->tag == 'L' && s > 1 && r.T(s - 1) == 'p')) Set(r.L, gram::kPlacedInClause);
  return r.ToE();
}

RuleNext MarkMeaningOfVerbBeforeObject(kit::Roles& r) {
  in_word* F = r.F;
  in_word* L = r.L;
  // A copula-like F passes only with a bound preposition; verb_flags passes when zero or when bit
  // 2, 4 or 8 is set: 1 fails (1 & 14 = 0), 5 passes, 16 alone fails.
  if (!Has(F, gram::kPlacedInClause) && !Has(F, gram::kPassiveVoice) && !Has(L, gram::kParticipleReading) &&
      !Has(L, gram::kClauseLink) && !Has(L, gram::kPlacedInClause) &&
      (!Has(F, gram::kCopulaLike) || Has(F, gram::kBoundPreposition)) && !Has(F, gram::kPassiveReading) &&
      F->mark != 'w' && (F->verb_flags == 0 || (F->verb_flags & (8 | 4 | 2)) != 0))
    F->subcode = subcodes::kVariantSmallI;
  return r.ToE();
}

RuleNext MarkMeaningOfAuxiliary(kit::Roles& r) {
  in_word* F = r.F;
  in_word* L = r.L;
  // F takes the small-i variant only when L is voiced or already has it; F's own verb_flags bit 1
  // must be clear.
  if ((F->verb_flags & 1) == 0 && F->voice == 0 && !Has(F, gram::kClearsVerbFlag1) &&
      !Has(F, gram::kCopulaLike) && !Has(F, gram::kPlacedInClause) && !Has(F, gram::kPassiveReading) &&
      !Has(F, gram::kNoObjectVariant) && (L->voice != 0 || L->subcode == subcodes::kVariantSmallI))
    F->subcode = subcodes::kVariantSmallI;
  return r.ToE();
}

RuleNext ReadLastAsAdjective(kit::Roles& r) {
  in_word* L = r.L;
  if (Has(L, gram::kAdjectiveReading)) {
    r.Tag(L, 'A');
    r.Rebuild();
  }
  return r.ToE();
}

RuleNext MarkLastAfterD(kit::Roles& r) {
  if (r.F->prev_tag == 'd') Set(r.L, gram::kPlacedInClause);
  return r.ToE();
}

RuleNext ReadJoinedWordBeforeVerb(kit::Roles& r) {
  in_word* F = r.F;
  const short s = r.s;
  // The verb_flags bit 16 given to L makes MarkMeaningOfVerbBeforeObject pass it by when no other
  // flag is set.
  if (Has(F, gram::kClauseLink)) {
    r.Tag(F, 'J');
    r.L->verb_flags |= 16;
    if (r.T(s + 1) == 'B') r.Tag(r.W(s + 1), 'b');
    r.Rebuild();
  }
  return r.ToE();
}

RuleNext TagBeforeLastD(kit::Roles& r) {
  r.Tag(r.P, 'D');
  r.Rebuild();
  return r.ToE();
}

RuleNext RebuildWhenMarked(kit::Roles& r) {
  if (Has(r.W(r.s + 1), gram::kAfterLinkingWord)) r.Rebuild();
  return r.ToE();
}

RuleNext MarkFirstSimplePast(kit::Roles& r) {
  // This reading is one that MarkMeaningOfUnmarkedVerb and MarkMeaningOfPlainVerb test before
  // marking a verb's meaning.
  Set(r.F, gram::kSimplePastReading);
  return r.ToE();
}

// A closing comma or conjunction becomes '&' unless a '*' stands before it.
RuleNext JoinClosingComma(kit::Roles& r) {
  const short e = r.e;
  bool star = false;
  // The '*' search covers s to e-2 and the word tested is at e-1: with s 2 and e 6, entries 2 to 4
  // are searched and entry 5 may become '&'; spacing '=' keeps its tag.
  for (short k = r.s; k < e - 1; ++k) star = star || r.T(k) == '*';
  in_word* w = r.W(e - 1);
  if (!star && w != nullptr && (w->tag == ',' || w->tag == 'C') && w->spacing != '=') r.Tag(w, '&');
  r.Rebuild();
  return r.ToE();
}

RuleNext LowerETagsBeforeA3(kit::Roles& r) {
  const short e = r.e;
  // Only 'E' tags before the first 0xA3 tag are lowered; the walk starts after s and stops before
  // e.
  for (short k = static_cast<short>(r.s + 1); k < e && static_cast<unsigned char>(r.T(k)) != 0xA3; ++k)
    if (r.T(k) == 'E') r.Tag(r.W(k), 'e');
  r.Rebuild();
  return r.ToE();
}

RuleNext LowerETagsFromThird(kit::Roles& r) {
  bool any = false;
  // The walk starts at s+2, the segment's third entry, and is bounded by both e and count.
  for (short k = static_cast<short>(r.s + 2); k < r.e && k < r.p.count; ++k) {
    if (r.T(k) == 'E') {
      r.Tag(r.W(k), 'e');
      any = true;
    }
    if (any) r.Rebuild();
  }
  return r.ToE();
}

RuleNext ReadFromTo(kit::Roles& r) {
  in_word* F = r.F;
  in_word* L = r.L;
  // Both words must still be unmarked; since the row marks them 'P', a second match leaves them
  // alone.
  if (F->mark == 0 && F->subcode == 0 && L->mark == 0 && L->subcode == 0 &&
      Letter(F) == subcodes::kVariantDe && Letter(L) == subcodes::kVariantSmallA) {
    L->case_bits = 2;
    F->case_bits = 2;
    L->mark = 'P';
    F->mark = 'P';
    SetTran(F, "from");
    SetTran(L, "to");
  }
  return r.ToE();
}

RuleNext MarkPairedMeaning(kit::Roles& r) {
  in_word* F = r.F;
  in_word* L = r.L;
  // The tests are tried in order and the first pair that holds sets L's subcode; a 'd' on L
  // becomes 'D' even when no pair holds.
  if (Sem(F, 11) && Sem(L, 11)) {
    L->subcode = subcodes::kVariantDe;
  } else if (Has(F, gram::kPairing) && Has(L, gram::kPairing)) {
    L->subcode = subcodes::kVariantA;
  } else if (Sem(F, 27) && Sem(L, 27)) {
    L->subcode = subcodes::kFirstVariant;
  } else if (Sem(F, 28) && Sem(L, 28)) {
    L->subcode = subcodes::kSecondVariant;
  }
  if (L->tag == 'd') {
    r.Tag(L, 'D');
    r.Rebuild();
  }
  return r.ToE();
}

RuleNext MarkPlaceMeaning(kit::Roles& r) {
  in_word* L = r.L;
  if (Has(L, classes::kCountry) || Has(L, classes::kRegion) || Has(L, classes::kTown))
    L->subcode = subcodes::kVariantEn;
  return r.ToE();
}

// A question word and a preposition left at the end of its clause: the
// preposition moves in front of it. English output keeps the order that
// was typed.
RuleNext ReadMPAndMove(kit::Roles& r) {
  // Both tags are set for English output too; only the move is skipped.
  r.Tag(r.F, 'M');
  r.Tag(r.L, 'P');
  if (!kit::EnglishOutput(r.p)) r.MoveSeg(r.s, r.e, 1);
  return RuleNext::EndRow();
}

// Rows are keyed by table and code; codes need not run in sequence, and one action may serve
// several codes (39 and 41, or the leave-out rows).
constexpr LateActionRow kRows[] = {
    {LateTable::kFinal2, 1, "tag last b", TagLastB},
    {LateTable::kFinal2, 2, "tag last b unless question", TagLastBUnlessQuestion},
    {LateTable::kFinal2, 4, "read preposition case", ReadPrepositionCase},
    {LateTable::kFinal2, 6, "tag before last b after noun", TagBeforeLastBAfterNoun},
    {LateTable::kFinal2, 9, "read next as noun", ReadNextAsNoun},
    {LateTable::kFinal2, 10, "retag participle or verb", RetagParticipleOrVerb},
    {LateTable::kFinal2, 11, "read first as particle", ReadFirstAsParticle},
    {LateTable::kFinal2, 12, "move from l to front", MoveFromLToFront},
    {LateTable::kFinal2, 13, "mark meaning unless voiced", MarkMeaningUnlessVoiced},
    {LateTable::kFinal2, 14, "mark meaning of unmarked verb", MarkMeaningOfUnmarkedVerb},
    {LateTable::kFinal2, 17, "read last as particle", ReadLastAsParticle},
    {LateTable::kFinal2, 19, "replace verb only", ReplaceVerbOnly},
    {LateTable::kFinal2, 22, "leave unlinked preposition out", LeaveUnlinkedWordOut},
    {LateTable::kFinal2, 23, "settle variant of copula-like first", SettleVariantOfCopulaLike},
    {LateTable::kFinal2, 24, "read determiner and drop article", ReadDeterminerAndDropArticle},
    {LateTable::kFinal2, 25, "mark meaning of plain verb", MarkMeaningOfPlainVerb},
    {LateTable::kFinal2, 31, "take case from verb and replace", TakeCaseFromVerbAndReplace},
    {LateTable::kFinal2, 32, "set tf and replace", SetTfAndReplace},
    {LateTable::kFinal2, 36, "mark relative segment", MarkRelativeSegment},
    {LateTable::kFinal2, 37, "move last to front when tf", MoveLastToFrontWhenTf},
    {LateTable::kFinal2, 38, "leave unlinked that out", LeaveUnlinkedWordOut},
    {LateTable::kFinal2, 39, "replace in question only", ReplaceInQuestionOnly},
    {LateTable::kFinal2, 41, "replace in question only", ReplaceInQuestionOnly},
    {LateTable::kFinal2, 42, "mark last in question", MarkLastInQuestion},
    {LateTable::kFinal2, 43, "leave unlinked that out", LeaveUnlinkedWordOut},
    {LateTable::kFinal2, 46, "mark last verb in question", MarkLastVerbInQuestion},
    {LateTable::kFinal2, 49, "mark last unless after preposition", MarkLastUnlessAfterPreposition},
    {LateTable::kFinal2, 50, "mark meaning of verb before object", MarkMeaningOfVerbBeforeObject},
    {LateTable::kFinal2, 51, "mark meaning of auxiliary", MarkMeaningOfAuxiliary},
    {LateTable::kFinal2, 55, "read last as adjective", ReadLastAsAdjective},
    {LateTable::kFinal2, 58, "mark last after d", MarkLastAfterD},
    {LateTable::kFinal2, 59, "read joined word before verb", ReadJoinedWordBeforeVerb},
    {LateTable::kFinal2, 65, "tag before last D", TagBeforeLastD},
    {LateTable::kFinal2, 66, "leave unlinked that out", LeaveUnlinkedWordOut},
    {LateTable::kFinal2, 68, "rebuild when marked", RebuildWhenMarked},
    {LateTable::kFinal2, 69, "mark first as simple past", MarkFirstSimplePast},
    {LateTable::kFinal2, 70, "join closing comma", JoinClosingComma},
    {LateTable::kFinal2, 71, "leave unlinked comma out", LeaveUnlinkedWordOutAndGoOn},
    {LateTable::kFinal2, 72, "leave unlinked comma out", LeaveUnlinkedWordOutAndGoOn},
    {LateTable::kFinal2, 73, "lower E tags before A3", LowerETagsBeforeA3},
    {LateTable::kFinal2, 74, "lower E tags from third", LowerETagsFromThird},
    {LateTable::kFinal2, 75, "leave unlinked comma out", LeaveUnlinkedWordOut},
    {LateTable::kFinal2, 78, "read from to", ReadFromTo},
    {LateTable::kFinal2, 90, "mark paired meaning", MarkPairedMeaning},
    {LateTable::kFinal2, 91, "mark place meaning", MarkPlaceMeaning},
    {LateTable::kFinal2, 95, "read M P and move", ReadMPAndMove},
};

}  // namespace

// kRows has static storage, so the span stays valid for the program's life.
std::span<const LateActionRow> FinalSegmentActions() { return kRows; }

}  // namespace qx::parser
