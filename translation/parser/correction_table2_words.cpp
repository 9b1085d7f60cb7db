// The correction actions of table 2 for the words of a segment, which runs
// over the segment heads after grouping: noun-or-verb words and -ing forms
// read by their neighbours, the clause breaks at commas, and the variants of
// participles and links.
#include <cstring>
#include <span>

#include "translation/parser/action_kit.h"
#include "translation/parser/late_action.h"

namespace {

using namespace qx::kit;
using qx::parser::LateActionRow;
using qx::parser::LateTable;

// A noun-or-verb word 'Z' after a noun: with the noun's number it is a noun
// beside it, else a verb. Its number is that of its noun reading, and in
// English the noun's plural -s is the verb's singular -s ("dogs sleep", "dog
// sleeps"); read as a verb, it takes the number of the noun before it, so that
// the verb agrees with its subject.
void ReadNounOrVerb(Roles& a, in_word* w, const in_word* noun) {
  // A null noun skips the number test, so the word becomes a verb and keeps its own number.
  // Example: noun number 1 and word number 1 give 'N'; noun number 1 and word number 0 give 'V',
  // and the word's number turns to 1.
  if (noun != nullptr && noun->number == w->number) {
    a.Tag(w, 'N');
    return;
  }
  a.Tag(w, 'V');
  if (noun != nullptr) w->number = noun->number;
}

RuleNext ObjectPronounOrChangedWord(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  const short s = a.s;
  const short e = a.e;
  // When F has no key, or its key's previous tag is not 'G', L is tagged 0x99 after a head tag 'T'
  // and 'O' otherwise, and change_wrd runs over s through e before the rebuild. With a 'G' key, L
  // only gets 'M' and no rebuild follows.
  if (Key(F) == nullptr || Key(F)->prev_tag != 'G') {
    a.Tag(L, F->head_tag == 'T' ? 0x99 : 'O');
    change_wrd(a.p.words, a.p.tags, s, e, a.p.queue);
    a.Rebuild();
  } else {
    a.Tag(L, 'M');
  }
  return a.ToE();
}

RuleNext LastIngFormAsNoun(Roles& a) {
  const short s = a.s;
  const short e = a.e;
  // The scan runs back from e to the last 'G' after s. Example: s=2, e=6 with 'G' only at 4 tags
  // word 4 as 'N'. A 'G' at s alone is never taken, since the scan stops at s and the test k != s
  // then fails.
  short k = e;
  while (k > s && a.T(k) != 'G') --k;
  if (k != s) {
    a.Tag(a.W(k), 'N');
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext ReplaceAndStepBack(Roles& a) {
  const short e = a.e;
  a.Replace();
  // Resumes two positions before the end, so e=7 resumes at 5.
  return RuleNext::Resume(static_cast<short>(e - 2));
}

RuleNext VerbAfterParticiple(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  const short e = a.e;
  // Folding a previous tag 'e' into 'E' first lets an L tagged 'E' match it in the next test.
  if (F->prev_tag == 'e') F->prev_tag = 'E';
  // L becomes an active verb only when its tag equals F's previous tag, the word after e is not
  // 'B', and F does not have verb_flags 1 while L is tagged other than 'E'.
  if (L->tag == F->prev_tag && !(a.T(e + 1) == 'B' || (F->verb_flags == 1 && L->tag != 'E'))) {
    a.Tag(L, 'V');
    L->voice = 0;
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext VerbAgreeingInPerson(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  // L turns verb when it shares F's person or F is marked 'p', but never when F's previous tag is
  // 'E' or 'G'.
  if ((F->person == L->person || F->mark == 'p') && F->prev_tag != 'E' && F->prev_tag != 'G') {
    a.Tag(L, 'V');
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext FirstParticipleAsActiveVerb(Roles& a) {
  const short s = a.s;
  // The search starts one past s, so a participle at s itself is not taken; the rebuild below runs
  // even when none is found.
  if (in_word* w = a.W(a.First(static_cast<short>(s + 1), 'E'))) {
    a.Tag(w, 'V');
    w->voice = 0;
  }
  a.Rebuild();
  return a.ToE();
}

RuleNext PerfectThenGeneric(Roles& a) {
  in_word* L = a.L;
  // Tense 2 on L is the only change this action makes itself; the rest comes from what
  // RuleNext::Generic selects.
  L->tense = 2;
  return RuleNext::Generic();
}

RuleNext PrepositionOrAdjective(Roles& a) {
  in_word* P = a.P;
  // P becomes 'P' only with the bound-preposition flag; any other P is read as an adjective.
  a.Tag(P, Has(P, gram::kBoundPreposition) ? 'P' : 'A');
  a.Rebuild();
  return a.ToE();
}

RuleNext FirstNounOrVerbAsNoun(Roles& a) {
  const short s = a.s;
  // This search starts at s itself, unlike the s + 1 searches elsewhere, and the action ends the
  // row instead of going on to e.
  a.Tag(a.W(a.First(s, 'Z')), 'N');
  a.Rebuild();
  return RuleNext::EndRow();
}

RuleNext VerbBeforePronounHead(Roles& a) {
  in_word* L = a.L;
  in_word* P = a.P;
  // P turns verb only when L has a key outside the time class and L's head tag is 'T' or 'O'; a
  // keyless L leaves P as it was.
  if (Key(L) != nullptr && !Has(Key(L), classes::kTime) && (L->head_tag == 'T' || L->head_tag == 'O')) {
    a.Tag(P, 'V');
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext NounOrVerbByNounNumber(Roles& a) {
  const short s = a.s;
  in_word* w = a.W(a.First(s, 'Z'));
  // The noun compared against is the key of the word right after s, whatever its tag;
  // ReadNounOrVerb reads a null key as no noun and picks the verb.
  in_word* k = Key(a.W(s + 1));
  if (w != nullptr) ReadNounOrVerb(a, w, k);
  a.Rebuild();
  return RuleNext::EndRow();
}

RuleNext LastNounOrVerbByNumber(Roles& a) {
  in_word* L = a.L;
  // Number 0 makes L a verb, any other number a noun.
  a.Tag(L, L->number == 0 ? 'V' : 'N');
  a.Rebuild();
  return RuleNext::EndRow();
}

RuleNext SingularNounOrVerbAsVerb(Roles& a) {
  const short s = a.s;
  in_word* w = a.W(a.First(s, 'Z'));
  // Only number 0 turns the first 'Z' into a verb, and here the rebuild runs only after that
  // change; PluralNounOrVerbAsVerb covers the nonzero case.
  if (w != nullptr && w->number == 0) {
    a.Tag(w, 'V');
    a.Rebuild();
  }
  return RuleNext::EndRow();
}

RuleNext NounOrAdverbByTranslation(Roles& a) {
  in_word* F = a.F;
  // A noun translation wins over an adverb one, and only the noun branch sets kNounReading, which
  // NounReadingTakesParticle checks. With neither, F keeps its tag, though the rebuild still runs.
  if (TranHas(F, 'N')) {
    a.Tag(F, 'N');
    Set(F, gram::kNounReading);
  } else if (TranHas(F, 'D')) {
    a.Tag(F, 'D');
  }
  a.Rebuild();
  return a.ToE();
}

RuleNext NounOrVerbAfterNoun(Roles& a) {
  const short s = a.s;
  const short k = a.First(static_cast<short>(s + 1), 'Z');
  short k2 = static_cast<short>(s + 1);
  while (k2 < k && a.T(k2) != 'N') ++k2;
  in_word* w = a.W(k);
  in_word* key = Key(a.W(k2));
  if (w != nullptr) ReadNounOrVerb(a, w, key);
  a.Rebuild();
  return a.ToS();
}

RuleNext NounOrAdjectiveByTranslation(Roles& a) {
  in_word* L = a.L;
  // Either translation mark 'N' or 'n' makes L a noun; anything else makes it an adjective.
  a.Tag(L, TranHas(L, 'N') || TranHas(L, 'n') ? 'N' : 'A');
  a.Rebuild();
  return a.ToS();
}

RuleNext PrepositionAndChangedWord(Roles& a) {
  in_word* P = a.P;
  const short s = a.s;
  const short e = a.e;
  a.Tag(P, 'P');
  // change_wrd covers s through e - 1 here, one short of the range ObjectPronounOrChangedWord
  // passes.
  change_wrd(a.p.words, a.p.tags, s, static_cast<short>(e - 1), a.p.queue);
  a.Rebuild();
  return a.ToE();
}

RuleNext PluralNounOrVerbAsVerb(Roles& a) {
  const short s = a.s;
  in_word* w = a.W(a.First(s, 'Z'));
  // The nonzero-number counterpart of SingularNounOrVerbAsVerb, except that here the rebuild runs
  // even when nothing changed.
  if (w != nullptr && w->number != 0) a.Tag(w, 'V');
  a.Rebuild();
  return RuleNext::EndRow();
}

RuleNext GerundOrNounBeforeIt(Roles& a) {
  in_word* F = a.F;
  in_word* P = a.P;
  // P is tagged 'g' when F carries kPassiveVoice, which VerbPairOrParticiple sets, and 'N'
  // otherwise.
  a.Tag(P, Has(F, gram::kPassiveVoice) ? 'g' : 'N');
  a.Rebuild();
  return RuleNext::EndRow();
}

RuleNext PassSemanticMarkToObject(Roles& a) {
  in_word* F = a.F;
  const short s = a.s;
  // Only a noun key of F with semantic bit 6 passes that bit on, to the first 'X' word from s; 1u
  // << 6 adds the value 64 to sem.
  if (TagIs(Key(F), 'N') && Sem(Key(F), 6)) {
    if (in_word* w = a.W(a.First(s, 'X'))) w->sem |= 1u << 6;
  }
  return a.ToE();
}

RuleNext JoinAndGovernInstrumental(Roles& a) {
  in_word* F = a.F;
  in_word* P = a.P;
  // kPlacedInClause on F is the flag MoveMarkedVerbBehind checks; the '=' spacing on P and on the
  // word after F keeps the comma clause-break actions from tagging them '&'.
  Set(F, gram::kPlacedInClause);
  if (P) P->spacing = '=';
  if (in_word* f1 = Next(F)) f1->spacing = '=';
  // Only an 'X' word with a nonzero person and tense 0 becomes a verb with second governed case
  // 16.
  if (F->tag == 'X' && F->person != 0 && F->tense == 0) {
    a.Tag(F, 'V');
    SetFieldOf(F, gram::kSecondGovernedCase, 16);
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext ClauseBreakAtCommaOrConjunction(Roles& a) {
  const short s = a.s;
  const short e = a.e;
  short k = static_cast<short>(s + 1);
  while (k < e && a.T(k) != ',' && a.T(k) != 'C') ++k;
  a.Tag(a.W(k), ';');
  if (a.T(k + 1) == 'C') a.Tag(a.W(k + 1), ';');
  a.Rebuild();
  return a.ToE();
}

RuleNext JoinCommas(Roles& a) {
  const short s = a.s;
  const short e = a.e;
  // The loop includes e, and each comma gets spacing '=', the value the clause-break actions skip.
  for (short k = static_cast<short>(s + 1); k <= e; ++k)
    if (a.T(k) == ',' && a.W(k) != nullptr) a.W(k)->spacing = '=';
  return a.ToE();
}

RuleNext MoveMarkedVerbBehind(Roles& a) {
  const short s = a.s;
  const short e = a.e;
  // Only the first verb after s is looked at; it moves when it carries kPlacedInClause without
  // kPassiveVoice. Example: k=3, e=7 calls MoveSeg(3, 4, 4).
  const short k = a.First(static_cast<short>(s + 1), 'V');
  in_word* w = a.W(k);
  if (Has(w, gram::kPlacedInClause) && !Has(w, gram::kPassiveVoice))
    a.MoveSeg(k, static_cast<short>(k + 1), static_cast<short>(e - k));
  return a.ToE();
}

RuleNext GenericUnlessPronounHeadBeforeLast(Roles& a) {
  const short e = a.e;
  in_word* w = a.W(e - 1);
  // A missing word before e counts as no pronoun head and goes generic.
  return w == nullptr || w->head_tag != 'T' ? RuleNext::Generic() : a.ToE();
}

RuleNext PastFromLast(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  // F takes tense 1 only when L has kPastTense; otherwise F's tense stays.
  if (Has(L, gram::kPastTense)) F->tense = 1;
  return a.ToE();
}

// The "be" after a copula-like verb and "to" leaves the sentence. English
// output writes it as typed.
RuleNext CopulaEmptiesObject(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  // Needs both semantic bit 19 and kCopulaLike on F; kPronounX on L and the rebuild happen for
  // every output language, and only the emptying is skipped for English.
  if (Sem(F, 19) && Has(F, gram::kCopulaLike)) {
    if (!EnglishOutput(a.p)) EmptyTran(L);
    Set(L, gram::kPronounX);
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext InfinitiveAfterVerb(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  // Nothing changes unless L has kInfinitiveReading; then F becomes 'v' with governed case 2 and
  // number 1, and L an active verb with verb_flags 8.
  if (Has(L, gram::kInfinitiveReading)) {
    a.Tag(F, 'v');
    SetFieldOf(F, gram::kGovernedCase, 2);
    Set(F, gram::kInfinitiveReading);
    a.Tag(L, 'V');
    F->number = 1;
    L->tense = 0;
    L->voice = 0;
    // A nonzero rule_mark is cleared together with tf and h_flag; with rule_mark 0 those two
    // fields stay as they were.
    if (L->rule_mark != 0) {
      L->rule_mark = 0;
      L->tf = 0;
      L->h_flag = 0;
    }
    L->verb_flags = 8;
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext VerbPairOrParticiple(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  a.Tag(F, 'V');
  in_word* l1 = Next(L);
  // L is tagged 0x87 when nothing follows it or a 'C' or ',' does, else 'V'; both words then get
  // kPassiveVoice and L copies F's number and tense.
  a.Tag(L, l1 == nullptr || l1->tag == 'C' || l1->tag == ',' ? 0x87 : 'V');
  Set(F, gram::kPassiveVoice);
  Set(L, gram::kPassiveVoice);
  L->number = F->number;
  L->tense = F->tense;
  a.Rebuild();
  return a.ToS1();
}

RuleNext CommasAsClauseBreaks(Roles& a) {
  const short s = a.s;
  const short e = a.e;
  // The loop stops before e - 1 or at the first '*'. A ',' or 'C' becomes '&' unless it has '='
  // spacing or follows a verb; at k = s the check reads position s - 1.
  for (short k = s; k < e - 1 && a.T(k) != '*'; ++k) {
    in_word* w = a.W(k);
    if ((a.T(k) == ',' || a.T(k) == 'C') && w->spacing != '=' && a.T(k - 1) != 'V') a.Tag(w, '&');
  }
  a.Rebuild();
  return a.ToE();
}

RuleNext CommasAsClauseBreaksAfterNoun(Roles& a) {
  in_word* F = a.F;
  const short s = a.s;
  const short e = a.e;
  // Starts at s + 1 after a noun or preposition F, else at s + 2.
  const short from = static_cast<short>(F->tag == 'N' || F->tag == 'P' ? s + 1 : s + 2);
  for (short k = from; k < e - 1 && a.T(k) != '*'; ++k) {
    in_word* w = a.W(k);
    // A ',' or 'C' becomes '&' only when not joined, not followed by a tag in "EGFgPpSJ", not
    // followed two later by 'E', and not preceded by a tag in "EFVM". std::strchr also matches the
    // terminator, so a neighbouring tag of 0 counts as in the set.
    if ((a.T(k) == ',' || a.T(k) == 'C') && w->spacing != '=' && !std::strchr("EGFgPpSJ", a.T(k + 1)) &&
        a.T(k + 2) != 'E' && !std::strchr("EFVM", a.T(k - 1)))
      a.Tag(w, '&');
  }
  a.Rebuild();
  // Resumes at e - 1 rather than e.
  return RuleNext::Resume(static_cast<short>(e - 1));
}

RuleNext FirstParticipleMarked(Roles& a) {
  const short s = a.s;
  // The search starts at s; the word is tagged 'e', and one whose previous tag was already 'e'
  // also gets kPastParticiple.
  in_word* w = a.W(a.First(s, 'E'));
  if (w != nullptr) {
    a.Tag(w, 'e');
    if (w->prev_tag == 'e') w->subcode = subcodes::kPastParticiple;
  }
  a.Rebuild();
  return a.ToE();
}

RuleNext LinkWithoutCase(Roles& a) {
  in_word* F = a.F;
  // Only an F with no case bits becomes a link 'J'; otherwise no rebuild.
  if (F->case_bits == 0) {
    a.Tag(F, 'J');
    a.Rebuild();
  }
  return a.ToE();
}

// "get" and its object, then a participle: the participle moves in front of
// them as the past. English output keeps the words where they were typed,
// the participle after its object ("options get an empty string
// assigned"): in English the move would carry it over the object, and over
// a sentence end the sentence split kept inside ("Lines get removed. xed
// The car is red.").
RuleNext PastPerfectMovesSubject(Roles& a) {
  // English output returns before any field changes.
  if (EnglishOutput(a.p)) return a.ToE();
  in_word* L = a.L;
  const short s = a.s;
  const short e = a.e;
  a.Tag(L, 'V');
  L->voice = 0;
  L->tense = 1;
  L->tf = 1;
  // L has just become an active past verb with tf 1; MoveSeg then gets s + 1, e and 1.
  a.MoveSeg(static_cast<short>(s + 1), e, 1);
  return a.ToE();
}

RuleNext VariantKhaUnlessName(Roles& a) {
  in_word* F = a.F;
  in_word* P = a.P;
  const short s = a.s;
  in_word* w = a.W(s + 1);
  // A common noun at s + 1 stops the action; a word that is not 'N', has no key, or whose key is a
  // proper name or name word lets it go on.
  if (TagIs(w, 'N') && Key(w) != nullptr && !Has(Key(w), gram::kProperName) && !Has(Key(w), gram::kNameWord))
    return a.ToE();
  if (F->tag == 'Y') a.Tag(F, 'V');
  if (TagIs(P, 'B')) a.Tag(P, 'b');
  // F always gets kVariantKha on this path, and tf 1 only when its tense is nonzero.
  F->subcode = subcodes::kVariantKha;
  if (F->tense != 0) F->tf = 1;
  a.Rebuild();
  return a.ToE();
}

RuleNext GenericUnlessPronounHeadSecond(Roles& a) {
  const short s = a.s;
  in_word* w = a.W(s + 2);
  // Same test as GenericUnlessPronounHeadBeforeLast, on the word at s + 2.
  return w == nullptr || w->head_tag != 'T' ? RuleNext::Generic() : a.ToE();
}

RuleNext LinkOrThatClauseVerb(Roles& a) {
  in_word* F = a.F;
  in_word* P = a.P;
  // P becomes 'L' when F's key is missing or has neither clause-verb flag; otherwise 'J', and the
  // key itself, not F, gets kVariantShortI.
  if (Key(F) == nullptr || (!Has(Key(F), gram::kClauseVerb) && !Has(Key(F), gram::kThatClauseVerb))) {
    a.Tag(P, 'L');
  } else {
    a.Tag(P, 'J');
    Key(F)->subcode = subcodes::kVariantShortI;
  }
  a.Rebuild();
  return a.ToE();
}

RuleNext GenericUnlessPronounHead(Roles& a) {
  in_word* L = a.L;
  // Unlike its two sibling tests, this one reads L directly with no null check.
  return L->head_tag != 'T' ? RuleNext::Generic() : a.ToE();
}

}  // namespace

std::span<const LateActionRow> qx::parser::CorrectionTable2WordActions() {
  // Each row pairs a table-2 number with its action; 59, 62 and 68 have no row. The static
  // constexpr array has static storage, so the returned span stays valid for the whole program.
  static constexpr LateActionRow kRows[] = {
      {LateTable::kCorrection2, 30, "object pronoun or changed word", ObjectPronounOrChangedWord},
      {LateTable::kCorrection2, 31, "last ing form as noun", LastIngFormAsNoun},
      {LateTable::kCorrection2, 32, "replace and step back", ReplaceAndStepBack},
      {LateTable::kCorrection2, 33, "verb after participle", VerbAfterParticiple},
      {LateTable::kCorrection2, 34, "verb agreeing in person", VerbAgreeingInPerson},
      {LateTable::kCorrection2, 35, "first participle as active verb", FirstParticipleAsActiveVerb},
      {LateTable::kCorrection2, 36, "perfect then generic", PerfectThenGeneric},
      {LateTable::kCorrection2, 37, "preposition or adjective", PrepositionOrAdjective},
      {LateTable::kCorrection2, 38, "first noun or verb as noun", FirstNounOrVerbAsNoun},
      {LateTable::kCorrection2, 39, "verb before pronoun head", VerbBeforePronounHead},
      {LateTable::kCorrection2, 40, "noun or verb by noun number", NounOrVerbByNounNumber},
      {LateTable::kCorrection2, 41, "last noun or verb by number", LastNounOrVerbByNumber},
      {LateTable::kCorrection2, 42, "singular noun or verb as verb", SingularNounOrVerbAsVerb},
      {LateTable::kCorrection2, 43, "noun or adverb by translation", NounOrAdverbByTranslation},
      {LateTable::kCorrection2, 44, "noun or verb after noun", NounOrVerbAfterNoun},
      {LateTable::kCorrection2, 45, "noun or adjective by translation", NounOrAdjectiveByTranslation},
      {LateTable::kCorrection2, 46, "preposition and changed word", PrepositionAndChangedWord},
      {LateTable::kCorrection2, 47, "plural noun or verb as verb", PluralNounOrVerbAsVerb},
      {LateTable::kCorrection2, 48, "gerund or noun before it", GerundOrNounBeforeIt},
      {LateTable::kCorrection2, 49, "pass semantic mark to object", PassSemanticMarkToObject},
      {LateTable::kCorrection2, 50, "join and govern instrumental", JoinAndGovernInstrumental},
      {LateTable::kCorrection2, 51, "clause break at comma or conjunction", ClauseBreakAtCommaOrConjunction},
      {LateTable::kCorrection2, 52, "join commas", JoinCommas},
      {LateTable::kCorrection2, 53, "move marked verb behind", MoveMarkedVerbBehind},
      {LateTable::kCorrection2, 54, "generic unless pronoun head before last",
       GenericUnlessPronounHeadBeforeLast},
      {LateTable::kCorrection2, 55, "past from last", PastFromLast},
      {LateTable::kCorrection2, 56, "copula empties object", CopulaEmptiesObject},
      {LateTable::kCorrection2, 57, "infinitive after verb", InfinitiveAfterVerb},
      {LateTable::kCorrection2, 58, "verb pair or participle", VerbPairOrParticiple},
      {LateTable::kCorrection2, 60, "commas as clause breaks", CommasAsClauseBreaks},
      {LateTable::kCorrection2, 61, "commas as clause breaks after noun", CommasAsClauseBreaksAfterNoun},
      {LateTable::kCorrection2, 63, "first participle marked", FirstParticipleMarked},
      {LateTable::kCorrection2, 64, "link without case", LinkWithoutCase},
      {LateTable::kCorrection2, 65, "past perfect moves subject", PastPerfectMovesSubject},
      {LateTable::kCorrection2, 66, "variant kha unless name", VariantKhaUnlessName},
      {LateTable::kCorrection2, 67, "generic unless pronoun head second", GenericUnlessPronounHeadSecond},
      {LateTable::kCorrection2, 69, "link or that clause verb", LinkOrThatClauseVerb},
      {LateTable::kCorrection2, 70, "generic unless pronoun head", GenericUnlessPronounHead},
  };
  return kRows;
}
