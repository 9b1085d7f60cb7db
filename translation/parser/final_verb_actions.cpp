// The actions of the final pass's second table, over the segment heads, that
// settle verb readings: tense, person and number, the participles and the
// passive, and the negation words put in front of a verb.
#include <cstdint>

#include "translation/parser/final_actions.h"

namespace qx::parser {
namespace {

RuleNext SetLastTenseAndReplace(kit::Roles& r) {
  in_word* L = r.L;
  L->tf = 1;
  L->tense = 1;
  return ReplaceAndStop(r);
}

// Row 5. Bit 8 is ORed into L's verb flags, so its other bits are kept. tf is copied from the head
// after s only when r.W(s + 1) gives a word; otherwise L keeps its own tf.
RuleNext FlagVerbTakingTf(kit::Roles& r) {
  in_word* L = r.L;
  L->verb_flags |= 8;
  if (in_word* w = r.W(r.s + 1)) L->tf = w->tf;
  return RuleNext::EndRow();
}

// The last head takes the reading of the first verb from s on.
RuleNext CopyFirstVerbReading(kit::Roles& r) {
  in_word* L = r.L;
  // First(s, 'V') looks for the first 'V' head from s on. The result may be null, and then L is
  // left untouched.
  in_word* w = r.W(r.First(r.s, 'V'));
  if (w != nullptr) {
    // The three cases are tried in this order. A verb with flag 4 hands over its whole flag byte,
    // replacing L's (for example 0x0C gives L exactly 0x0C). A tense-2 verb gives only its bit 8.
    // A passive verb after an 'E' head gives its passive mark, voice and h flag, with tf 1.
    if ((w->verb_flags & 4) != 0) {
      L->verb_flags = w->verb_flags;
    } else if (w->tense == 2) {
      L->verb_flags |= w->verb_flags & 8;
    } else if (Has(w, gram::kPassiveVoice) && L->prev_tag == 'E') {
      Set(L, gram::kPassiveVoice);
      L->tf = 1;
      L->voice = w->voice;
      L->h_flag = w->h_flag;
    }
    // Tense is copied whenever w exists, whichever branch ran or none.
    L->tense = w->tense;
  }
  return r.ToS();
}

RuleNext ReadLastAsPlainVerb(kit::Roles& r) {
  in_word* L = r.L;
  // L is retagged only when the first head has a noun reading. Rebuild follows the tag change, and
  // the tense is zeroed with it.
  if (Has(r.F, gram::kNounReading)) {
    r.Tag(L, 'V');
    L->tense = 0;
    r.Rebuild();
  }
  return RuleNext::EndRow();
}

RuleNext ReadNextAsVerb(kit::Roles& r) {
  // kit::Next may give null. Only a word with no tense yet (0) is made a verb, with its
  // governed-case field set to 16 and its target set to the pronoun class.
  in_word* f1 = kit::Next(r.F);
  if (f1 != nullptr && f1->tense == 0) {
    r.Tag(f1, 'V');
    SetFieldOf(f1->rgram, gram::kGovernedCase, 16);
    kit::SetTarget(f1, gram::kPronounX);
    r.Rebuild();
  }
  return r.ToE();
}

RuleNext ReadFirstEAsVerb(kit::Roles& r) {
  const short e = r.e;
  // Scans heads s+1..e for the first 'E'. If there is none, k ends at e+1 and no word changes, but
  // Rebuild still runs below.
  short k = static_cast<short>(r.s + 1);
  while (k <= e && r.T(k) != 'E') ++k;
  if (in_word* w = k <= e ? r.W(k) : nullptr) {
    r.Tag(w, 'V');
    w->head_tag = 'V';
    w->voice = 0;
    w->tense = 1;
  }
  r.Rebuild();
  return r.ToE();
}

RuleNext ReadFirstPersonAndReplace(kit::Roles& r) {
  in_word* L = r.L;
  in_word* w = r.W(r.s + 1);
  // All three tests are on the head after s. When they hold, L gets tf 1, person 1, number 1 and
  // tense 2, and Generic is returned. Otherwise the row ends at e with L unchanged.
  if (Has(w, gram::kPronounObjectAfter) && Has(w, gram::kVerbFlagFour) && w->person == 0) {
    L->tf = 1;
    L->person = 1;
    L->number = 1;
    L->tense = 2;
    return RuleNext::Generic();
  }
  return r.ToE();
}

RuleNext SetVerbTf(kit::Roles& r) {
  in_word* L = r.L;
  // tf is set only on a head that was 'V' before, when neither L nor F has a simple-past reading
  // and L's subcode is not the small-i variant. In every other case tf keeps its value.
  if (L->prev_tag == 'V' && !Has(L, gram::kSimplePastReading) && !Has(r.F, gram::kSimplePastReading) &&
      L->subcode != subcodes::kVariantSmallI)
    L->tf = 1;
  return r.ToE();
}

RuleNext ReadLastAsVerbAfterE(kit::Roles& r) {
  in_word* F = r.F;
  in_word* L = r.L;
  // The test is on F, not L: F must have been 'E' before, with voice 0. Only then does L become a
  // 'V' head with voice 0.
  if (F->prev_tag == 'E' && F->voice == 0) {
    r.Tag(L, 'V');
    L->head_tag = 'V';
    L->voice = 0;
    r.Rebuild();
  }
  return r.ToE();
}

RuleNext SetPersonFromGrammar(kit::Roles& r) {
  in_word* L = r.L;
  // bits is L's grammatical-person field. For example, person 0 with field 3 gives person 3.
  // Otherwise, an L with verb flag four, or an L that was not 'E' with both person and field 0,
  // gets flag 4. It also gets tf 1 unless the head before e is 'K' or L has a simple-past or
  // tf-clearing mark.
  const unsigned bits = FieldValue(L->egram, classes::kGrammaticalPerson);
  if (L->person == 0 && bits != 0) {
    L->person = static_cast<std::uint8_t>(bits);
  } else if (Has(L, gram::kVerbFlagFour) || (L->prev_tag != 'E' && L->person == 0 && bits == 0)) {
    if (r.T(r.e - 1) != 'K' && !Has(L, gram::kSimplePastReading) && !Has(L, gram::kClearsTf)) L->tf = 1;
    L->verb_flags |= 4;
  }
  return r.ToE();
}

RuleNext FlagLastVerbByFirst(kit::Roles& r) {
  in_word* L = r.L;
  // Like the second branch of SetPersonFromGrammar, but keyed on F's verb flag four and without
  // the 'K' test.
  if (Has(r.F, gram::kVerbFlagFour)) {
    if (!Has(L, gram::kSimplePastReading) && !Has(L, gram::kClearsTf)) L->tf = 1;
    L->verb_flags |= 4;
  }
  return r.ToE();
}

RuleNext SetTenseAfterClauseMark(kit::Roles& r) {
  // The short-i subcode tested here is the one ReadThatOrAs writes on F and
  // MarkClauseAfterConjunction writes on L.
  if (r.F->subcode == subcodes::kVariantShortI) r.L->tense = 1;
  return r.ToE();
}

RuleNext AgreeNumberWithKeyNoun(kit::Roles& r) {
  in_word* L = r.L;
  // Person 3 is set in every case. Number changes only when F's key word is an 'N' with number 2
  // and L's number is 0; then both the key word and L get 1, so the key word is written too.
  L->person = 3;
  in_word* key = Key(r.F);
  if (TagIs(key, 'N') && key->number == 2 && L->number == 0) {
    key->number = 1;
    L->number = 1;
  }
  return r.ToE();
}

RuleNext ReadThatOrAs(kit::Roles& r) {
  in_word* F = r.F;
  in_word* L = r.L;
  // The subcode is set before any test, whatever the branches below do.
  F->subcode = subcodes::kVariantShortI;
  in_word* w = r.W(r.s + 1);
  if (Has(F, gram::kThatClauseVerb)) {
    SetTran(w, ", that");
    L->tense = 1;
  }
  // When F has both the that-clause and the as-clause mark, this second SetTran wins and w ends
  // with "as".
  if (Has(F, gram::kAsClauseVerb)) {
    SetTran(w, "as");
    L->tense = 1;
  }
  // This branch needs L's tense still 0. The two branches above set it to 1, so after either of
  // them it cannot apply.
  if (Has(F, gram::kPerfectClauseVerb) && Has(F, gram::kClauseVerb) && !Has(F, gram::kAsClauseVerb) &&
      L->tag != 'X' && L->tense == 0) {
    L->tense = 2;
    L->tf = 1;
  }
  return RuleNext::EndRow();
}

RuleNext CarryMarksToLast(kit::Roles& r) {
  in_word* F = r.F;
  in_word* L = r.L;
  // Clause placement and tf are only ever added here, never cleared. Person is reset to 0 in every
  // case.
  if (Has(F, gram::kPlacedInClause)) Set(L, gram::kPlacedInClause);
  if (Has(F, gram::kMakesAdjectiveBefore)) L->tf = 1;
  L->person = 0;
  return r.ToE();
}

// The negations below write a negation of their own ("no ", "nor ") in
// front of the verb that a negative word governs ("neither ... nor").
// English output has the negative word as typed, so nothing is put in front.
void PrependNegation(kit::Roles& r, in_word* w, const char* negation) {
  if (!kit::EnglishOutput(r.p)) PrependPrefixTran(w, negation);
}

RuleNext NegateLast(kit::Roles& r) {
  in_word* L = r.L;
  PrependNegation(r, L, "no ");
  // Only tense 1 drops tf to 0; other tenses keep their tf.
  if (L->tense == 1) L->tf = 0;
  return r.ToE();
}

RuleNext NegateFirst(kit::Roles& r) {
  in_word* F = r.F;
  PrependNegation(r, F, "no ");
  if (F->tense == 1) F->tf = 0;
  return r.ToE();
}

RuleNext DropCaseWordAndResetLast(kit::Roles& r) {
  in_word* F = r.F;
  in_word* L = r.L;
  // F's translation is emptied only for a 'b' head that has case bits and was not 'p' before. L's
  // person, number and tense are reset in every case.
  if (F->tag == 'b' && F->case_bits != 0 && F->prev_tag != 'p') EmptyTran(F);
  L->person = 0;
  L->number = 0;
  L->tense = 0;
  return r.ToE();
}

RuleNext FlagFirstVerbAndResetLast(kit::Roles& r) {
  in_word* F = r.F;
  in_word* L = r.L;
  Set(F, gram::kProgressive);
  // This assigns rather than ORs, so any earlier flags on F, such as 4 or 8, are lost.
  F->verb_flags = 2;
  L->number = 0;
  L->person = 0;
  return r.ToE();
}

// An adjective reading goes on from entry 4; otherwise the word is read as
// a plain verb before a noun, else as a participle.
RuleNext ReadAdjectiveOrParticiple(kit::Roles& r) {
  in_word* F = r.F;
  // Both semantic classes 23 and 29 are needed. The adjective path returns at once after its own
  // Rebuild.
  if (Sem(F, 23) && Sem(F, 29)) {
    r.Tag(F, 'A');
    r.Rebuild();
    return RuleNext::Resume(3);
  }
  in_word* f1 = kit::Next(F);
  // A following 'N' or 'W' makes F an 'F' head, with tf, voice and the tf and h-flag givers
  // cleared. prev_tag is rewritten too, so later prev_tag tests see 'F'. A different next word, or
  // none, gives voice 1 and tf 1 instead.
  if (TagIs(f1, 'N') || TagIs(f1, 'W')) {
    F->tf = 0;
    F->voice = 0;
    Clear(F, gram::kGivesTf);
    Clear(F, gram::kGivesHFlag);
    F->prev_tag = 'F';
    r.Tag(F, 'F');
    F->head_tag = 'F';
  } else {
    F->voice = 1;
    F->tf = 1;
  }
  // This runs after either branch above. A head still tagged 'e' becomes 'E', in prev_tag and
  // head_tag as well.
  if (F->tag == 'e') {
    F->prev_tag = 'E';
    r.Tag(F, 'E');
    F->head_tag = 'E';
    r.Rebuild();
  }
  return r.ToS1();
}

RuleNext SetTfOfPlainVerb(kit::Roles& r) {
  in_word* F = r.F;
  in_word* L = r.L;
  // Only a verb that was 'E' before, with voice 0 and no verb flags, is touched. L's simple-past
  // reading wins over its perfect mark when both are set.
  if (F->prev_tag == 'E' && F->voice == 0 && F->verb_flags == 0) {
    if (Has(L, gram::kSimplePastReading)) {
      F->tf = 0;
    } else if (Has(L, gram::kGivesPerfect)) {
      F->tf = 1;
    }
  }
  // Rebuild runs with no retag of its own, only when F is a name word and L a clause link.
  if (Has(F, gram::kNameWord) && Has(L, gram::kClauseLink)) r.Rebuild();
  return r.ToE();
}

RuleNext TakeTenseFromSecond(kit::Roles& r) {
  in_word* L = r.L;
  if (L->prev_tag == 'e') {
    // Only an L that was lower-case 'e' before takes the tense of the head after s, and only if
    // that head exists.
    if (in_word* w = r.W(r.s + 1)) L->tense = w->tense;
  }
  return r.ToE();
}

RuleNext ReadBe(kit::Roles& r) {
  if (in_word* w = r.W(r.s + 1)) {
    // w's tense follows L only when L's tense is 1, but the "be" translation is set whenever w
    // exists.
    if (r.L->tense == 1) w->tense = 1;
    SetTran(w, "be");
  }
  return r.ToE();
}

RuleNext TakeTenseAndTfFromSecond(kit::Roles& r) {
  in_word* L = r.L;
  // Copies only into an L that has no tense, from a w that has one, so an existing tense on L is
  // never overwritten.
  if (in_word* w = r.W(r.s + 1); w != nullptr && w->tense != 0 && L->tense == 0) {
    L->tense = w->tense;
    L->tf = w->tf;
  }
  return r.ToE();
}

RuleNext SetTfOfPresent(kit::Roles& r) {
  in_word* L = r.L;
  // A past-tense F gives a tense-1 L tf 1. tf is never cleared here.
  if (Has(r.F, gram::kPastTense) && L->tense == 1) L->tf = 1;
  return r.ToE();
}

// The verb after a negative or "nor" word, when F's own reading does not
// settle it (F the conjunction or negation word, L the verb). English
// output keeps the word F as typed.
void NegateVerb(kit::Roles& r) {
  in_word* F = r.F;
  in_word* L = r.L;
  // Only the first of these three branches that holds runs. The tense-2 block below runs after any
  // of them, or after none.
  if (Has(F, gram::kNegativeWord)) {
    PrependNegation(r, L, "no ");
  } else if (Has(F, gram::kNameWord) && F->tense != 2) {
    PrependNegation(r, L, "nor ");
    L->tense = 1;
    L->tf = 1;
  } else if (Has(F, gram::kDroppedBeforeVerb) && L->tag != 'X') {
    L->verb_flags |= 16;
    if (!kit::EnglishOutput(r.p)) EmptyTran(F);
  }
  // F's tense 2 carries over: L gets tense 2, tf 1 and rule mark 'F', and a 'y' head becomes 'x'
  // with a Rebuild.
  if (F->tense == 2) {
    L->tense = 2;
    if (L->tag == 'y') {
      r.Tag(L, 'x');
      r.Rebuild();
    }
    L->tf = 1;
    L->rule_mark = 'F';
  }
}

// The negation case: F the conjunction or negation word, L the verb.
RuleNext ReadNegation(kit::Roles& r) {
  in_word* F = r.F;
  in_word* L = r.L;
  // The first test in this chain that holds wins, and NegateVerb runs only when none does. For
  // example, a clause-placed F at s 6 or more only gets the first-variant subcode; at s 5 the
  // chain goes on.
  if (Has(F, gram::kPlacedInClause) && r.s >= 6) {
    F->subcode = subcodes::kFirstVariant;
  } else if (F->prev_tag == 's') {
    // Retags F with its own former tag, which in this branch is always 's'.
    r.Tag(F, F->prev_tag);
    r.Rebuild();
  } else if (Has(F, classes::kTime) && Has(F, gram::kPastTense)) {
    // Only a tenseless L takes tense 2 and tf 1 from a past time word.
    if (L->tense == 0) {
      L->tense = 2;
      L->tf = 1;
    }
  } else if (L->tag == 'V' && Has(F, gram::kThatClauseVerb) && Has(F, gram::kPastTense)) {
    L->tense = 1;
  } else if (L->tag == 'x' && Has(F, gram::kThatClauseVerb) && Has(F, gram::kPastTense)) {
    r.Tag(L, 'X');
    L->tense = 1;
    r.Rebuild();
  } else if (L->tense == 1) {
    // A tense-1 L only loses bit 2 of its verb flags, and nothing is negated.
    L->verb_flags &= static_cast<std::uint8_t>(~2u);
  } else {
    NegateVerb(r);
  }
  return r.ToE();
}

RuleNext NegateLastAfterNegation(kit::Roles& r) {
  // Unlike NegateVerb, only the negative-word case is handled here.
  if (Has(r.F, gram::kNegativeWord)) PrependNegation(r, r.L, "no ");
  return r.ToE();
}

// Each row ties an action to its row number in final table 2. Numbers not listed have no action in
// this list.
constexpr LateActionRow kRows[] = {
    {LateTable::kFinal2, 3, "set last tense and replace", SetLastTenseAndReplace},
    {LateTable::kFinal2, 5, "flag verb taking tf", FlagVerbTakingTf},
    {LateTable::kFinal2, 7, "copy first verb reading", CopyFirstVerbReading},
    {LateTable::kFinal2, 15, "read last as plain verb", ReadLastAsPlainVerb},
    {LateTable::kFinal2, 20, "read next as verb", ReadNextAsVerb},
    {LateTable::kFinal2, 21, "read first E as verb", ReadFirstEAsVerb},
    {LateTable::kFinal2, 26, "read first person and replace", ReadFirstPersonAndReplace},
    {LateTable::kFinal2, 27, "set verb tf", SetVerbTf},
    {LateTable::kFinal2, 28, "read last as verb after E", ReadLastAsVerbAfterE},
    {LateTable::kFinal2, 29, "set person from grammar", SetPersonFromGrammar},
    {LateTable::kFinal2, 30, "flag last verb by first", FlagLastVerbByFirst},
    {LateTable::kFinal2, 35, "set tense after clause mark", SetTenseAfterClauseMark},
    {LateTable::kFinal2, 40, "agree number with key noun", AgreeNumberWithKeyNoun},
    {LateTable::kFinal2, 44, "read that or as", ReadThatOrAs},
    {LateTable::kFinal2, 45, "carry marks to last", CarryMarksToLast},
    {LateTable::kFinal2, 53, "negate last", NegateLast},
    {LateTable::kFinal2, 54, "negate first", NegateFirst},
    {LateTable::kFinal2, 56, "drop case word and reset last", DropCaseWordAndResetLast},
    {LateTable::kFinal2, 61, "flag first verb and reset last", FlagFirstVerbAndResetLast},
    {LateTable::kFinal2, 64, "read adjective or participle", ReadAdjectiveOrParticiple},
    {LateTable::kFinal2, 67, "set tf of plain verb", SetTfOfPlainVerb},
    {LateTable::kFinal2, 77, "take tense from second", TakeTenseFromSecond},
    {LateTable::kFinal2, 80, "read be", ReadBe},
    {LateTable::kFinal2, 81, "take tense and tf from second", TakeTenseAndTfFromSecond},
    {LateTable::kFinal2, 82, "set tf of present", SetTfOfPresent},
    {LateTable::kFinal2, 87, "read negation", ReadNegation},
    {LateTable::kFinal2, 88, "negate last after negation", NegateLastAfterNegation},
};

}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const LateActionRow> FinalVerbActions() { return kRows; }

}  // namespace qx::parser
