// Actions of the sentence rules: word-rule tag actions that read a word as
// noun, verb, adjective or adverb by its neighbours: the word after "to", a
// numeral, an article or an opener, the middle words of three- and
// four-word patterns, and the open words before the predicate.
#include "kernel/word.h"
#include "rules/driver/class_bits.h"
#include "rules/driver/rule_action.h"
#include "rules/tag_sense/word_action_util.h"

namespace qx::rules::word_actions {

namespace {

namespace c = classes;
namespace fl = flags;

// A verb, or a word in a past form.
bool VerbOrPast(const in_word* w) { return TagIn(w, "V") || (w != nullptr && w->tense == 1); }

// The match starts at the first word of the sentence.
bool OpensSentence(const kit::Roles& r) { return TagIn(r.W(r.s - 1), "*"); }

ActionResult NounAfterNumeral(RuleMatch& m) {
  MatchRoles r(m);
  if (TagIn(r.F, "IH") && TranHas(r.F1, 'N') && TagIn(r.F2, "P")) SetTag(r.F1, 'N');
  r.RebuildLast();
  return ToStart(m);
}

// A noun word that may be read as a verb: one whose readings hold a verb
// beside the noun ("want to walk"). A word that can only be a noun stays
// one ("went to London", "talk to people", "Dogs run."): made a verb, it
// would come out of the generator inflected as a verb.
bool NounOrVerb(const in_word* w) { return TranHas(w, 'N') && TranHas(w, 'V'); }

// The word is the indefinite article "a" or "an".
bool IndefiniteArticle(const in_word* w) { return TextIn(w, {"a", "an"}); }

// Around "to": verb or noun after it; do, does, did as verbs.
ActionResult AroundTo(RuleMatch& m) {
  MatchRoles r(m);
  kit::FinalRebuild rebuild(r, {r.F, r.F1, r.L});
  if (Lacks(r.F, c::kMovement) && TextIs(r.F1, "to") && NounOrVerb(r.L) && IsNot(r.L, "school"))
    SetTag(r.L, 'V');
  if (Has(r.F, c::kMovement) && TextIs(r.F1, "to") && TranHas(r.L, 'N') && TextIs(r.L, "school"))
    SetTag(r.L, 'N');
  if (TranLacks(r.F, 'V') && TextIs(r.F1, "to") && TranHas(r.L, 'N') && TextIs(r.L, "matter"))
    SetTags(r.F, 'N', r.L, 'N');
  if (TagIn(r.F, "*C") && TextIs(r.F1, "to") && TranHas(r.L, 'V')) SetTags(r.F1, 'B', r.L, 'V');
  if (TagIn(r.F, "*C") && TranHas(r.L, 'A') && TagIn(r.L1, "D")) SetTag(r.L, 'D');
  if (TextIn(r.F, {"do", "does"}) || (TextIs(r.F, "did") && TranHas(r.L, 'V'))) SetTags(r.F, 'V', r.L, 'V');
  rebuild.Finish();
  return ToEnd(m);
}

// The word after a determiner, a comma or the sentence start: noun, verb or
// adjective by what follows. Two noun words alone after the start are read
// as a verb and its object ("Book tickets.") only when the first may be a
// verb: a word that can only be a noun stays the subject ("Dogs run.",
// "Children laugh.", "Cat toys."); made a verb, it would come out of the
// generator as a verb form with another number than was typed ("dog",
// "child", "cats").
ActionResult WordAfterOpener(RuleMatch& m) {
  MatchRoles r(m);
  const bool open = TagIn(r.F, ";,*");
  if (r.IsQuestion() && TagIn(r.F, "Ux") && TranHas(r.F1, 'N') && TranHas(r.F2, 'N') && TagIn(r.L, "dDT")) {
    SetTag(r.F1, 'N');
  }
  if (TagIn(r.F, "IH") && TranHas(r.F1, 'N') && TagIn(r.F2, "P")) SetTag(r.F1, 'N');
  if (open && TranHas(r.F1, 'N') && TagIn(r.F2, "D") && TagIn(r.L, ",*")) SetTag(r.F1, 'N');
  if (open && TranHas(r.F1, 'A') && TagIn(r.F2, "P")) SetTag(r.F1, 'A');
  if (open && NounOrVerb(r.F1) && TranHas(r.F2, 'N') && TagIn(r.L, ",*")) SetTags(r.F1, 'V', r.F2, 'N');
  if (open && TranHas(r.F1, 'N') && TagIn(r.F2, "N") && TagIn(r.L, "ST")) SetTag(r.F1, 'V');
  if (open && TranHas(r.F1, 'V') && TagIn(r.F2, "P") && TagIn(r.L, "STN")) SetTag(r.F1, 'V');
  if (open && TranHas(r.F1, 'A') && TextIs(r.F2, "like") && TagIn(r.L, "TSN")) SetTags(r.F1, 'A', r.F2, 'J');
  if (open && TranHas(r.F1, 'N') && TagIn(r.F2, "RN") && TagIn(r.L, "JQDP")) SetTag(r.F1, 'V');
  if (open && TranHas(r.F1, 'N') && TagIn(r.F2, "dD") && TagIn(r.L, "&C") && TranHas(r.L1, 'N'))
    SetTags(r.F1, 'V', r.L1, 'V');
  r.RebuildLast();
  return ToStart(m);
}

// A numeral or article before a noun: a verb after "one", "a" before a
// singular. A plural noun that the search finds after the numeral stays a
// noun ("two dogs", "three cars"): read as a verb it would lose the number
// that was typed ("two dog").
ActionResult VerbAfterNumeral(RuleMatch& m) {
  MatchRoles r(m);
  // A numeral after "a" or "an" qualifies the noun that follows ("a one way
  // street", "a two day trip"): it is no subject, and the word after it is
  // no verb of its.
  const bool qualifies = IndefiniteArticle(r.W(r.s - 1));
  bool plural = false;
  for (int j = r.s + 1; j < r.e && r.W(j) != nullptr && r.W(j)->tag != '*'; ++j) {
    Word w = r.W(j);
    if (IsNot(r.F, "one") && w->tag == 'N') {
      if (w->number != 0 || HasFlag(w, fl::kNeverSet3)) {
        plural = true;
        break;
      }
      if (!qualifies && TranHas(r.F1, 'N')) SetTag(r.F1, 'V');
    }
  }
  if (!plural && !qualifies && (TextIs(r.F, "one") || TagIn(r.F, "I")) &&
      (TagIn(r.F1, "Z") || TranHas(r.F1, 'N')))
    SetTag(r.F1, 'V');
  if (TagIn(r.F, "H") && !plural) SetTag(r.F, 'I');
  r.RebuildLast();
  return ToEnd(m);
}

ActionResult NounThenVerb(RuleMatch& m) {
  MatchRoles r(m);
  if (TranHas(r.P, 'N')) {
    SetTag(r.P, 'N');
    SetTag(r.W(r.s + 1), 'V');
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult VerbAfterNoun(RuleMatch& m) {
  MatchRoles r(m);
  Word w = r.W(r.s + 1);
  if (w != nullptr && w->number == 0 && TagNot(r.P, 'w') && r.P->tf == 0) {
    SetTag(w, 'V');
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult ObjectPronoun(RuleMatch& m) {
  MatchRoles r(m);
  Word next = r.W(r.e + 1);
  if (r.F->number != 0 && next != nullptr && next->number != 0) {
    SetTag(r.F, 'O');
  } else if (r.F->number == r.L->number)
    SetTags(r.F, 'O', r.L, 'N');
  r.RebuildLast();
  return ToEnd(m);
}

ActionResult FirstOpenWordIsNoun(RuleMatch& m) {
  MatchRoles r(m);
  SetTag(r.W(r.FirstWord(r.s, 'Z')), 'N');
  r.RebuildLast();
  return ToEnd(m);
}

unsigned char NounOrAdjective(const in_word* w) { return TranHas(w, 'N') ? 'N' : 'A'; }

ActionResult NounsBeforePredicate(RuleMatch& m) {
  MatchRoles r(m);
  if (r.e < 7) SetTag(r.P, NounOrAdjective(r.P));
  if (r.s >= 2 && r.s < 10) {
    for (int j = 1; j < r.e && r.W(j) != nullptr && r.W(j)->tag != '*'; ++j) {
      Word w = r.W(j);
      if (w->tag == 'Z' && TagNot(r.W(j - 1), 'B')) w->tag = NounOrAdjective(w);
    }
    r.Rebuild();
  }
  return ToCount(m);
}

ActionResult QuestionWordOrConjunction(RuleMatch& m) {
  MatchRoles r(m);
  Word k = r.W(r.FirstWord(r.s, 'Q'));
  SetTag(k, !r.IsQuestion() && Sem(k, 28) ? 'J' : 'L');
  r.RebuildLast();
  return ToEnd(m);
}

ActionResult GerundPair(RuleMatch& m) {
  MatchRoles r(m);
  SetTag(r.P, Has(r.P, gram::kAdjectiveIng) ? 'A' : 'N');
  SetTag(r.L, 'N');
  r.RebuildLast();
  return ToEnd(m);
}

ActionResult AdverbBeforeComma(RuleMatch& m) {
  MatchRoles r(m);
  SetTag(r.F, 'd');
  Set(r.F, gram::kAdjectiveReading);
  r.RebuildLast();
  return ToEnd(m);
}

ActionResult NounAfterQuoteAndConjunction(RuleMatch& m) {
  MatchRoles r(m);
  if (TagIn(r.L, "Z")) SetTag(r.L, 'N');
  if (TagIn(r.P, "C")) r.Rebuild();
  return ToEnd(m);
}

ActionResult NounAfterQuote(RuleMatch& m) {
  MatchRoles r(m);
  if (TagIn(r.L, "Z")) SetTag(r.L, 'N');
  r.RebuildLast();
  return ToEnd(m);
}

ActionResult NounAfterApostropheWord(RuleMatch& m) {
  MatchRoles r(m);
  SetTag(r.L, 'N');
  if (r.F->prev_tag != 'N' && TranLacks(r.L, 'N')) SetTag(r.L, kUnknown);
  r.L->prev_tag = 'N';
  r.RebuildLast();
  return ToEnd(m);
}

// A pronoun before a delimiter. The comma word that the rule also made
// when the pronoun has neither person 1 nor bit 13 of egram word 8 is not
// built: it was placed nowhere.
ActionResult PronounBeforeDelimiter(RuleMatch& m) {
  MatchRoles r(m);
  if (r.F->mark == 'w') return ToStart(m);
  Word k = r.W(r.FirstWord(r.s, 'R'));
  if (k != nullptr && k->person == 1) {
    k->tag = '#';
    k->status = 0;
  } else if (Has(k, gram::kPronounObjectAfter)) {
    k->tag = 'M';
  }
  r.RebuildLast();
  return ToEnd(m);
}

ActionResult ApostropheWord(RuleMatch& m) {
  MatchRoles r(m);
  Word f = r.F;
  if (TranHas(f, 'A') || Has(f, gram::kAdjectiveIng)) {
    f->rule_mark = 'A';
    f->tag = 'A';
  } else {
    f->tag = 'N';
  }
  r.RebuildLast();
  return ToStart(m);
}

ActionResult QuestionStart(RuleMatch& m) {
  MatchRoles r(m);
  if (r.IsQuestion()) {
    SetTag(r.F, ';');
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult NounAfterVerb(RuleMatch& m) {
  MatchRoles r(m);
  if (VerbOrPast(r.F) && TranHas(r.L, 'N')) SetTag(r.L, 'N');
  r.RebuildLast();
  return ToStart(m);
}

ActionResult NounBeforeDo(RuleMatch& m) {
  MatchRoles r(m);
  if (TextIn(r.L, {"do", "does"})) SetTag(r.F, 'N');
  r.RebuildLast();
  return ToEnd(m);
}

ActionResult PrepositionBeforeUnknownWord(RuleMatch& m) {
  MatchRoles r(m);
  if (r.P->number != 0) {
    SetTag(r.P, 'N');
    SetTag(r.F, 'P');
  } else {
    SetTag(r.P, 'V');
  }
  r.RebuildLast();
  return ToEnd(m);
}

ActionResult NounOrVerbAfterX(RuleMatch& m) {
  MatchRoles r(m);
  SetTag(r.L, r.F->mark == 'w' && Has(r.F, gram::kMakesAdjectiveBefore) ? 'N' : 'V');
  r.RebuildLast();
  return ToEnd(m);
}

ActionResult InfinitiveAfterPreposition(RuleMatch& m) {
  MatchRoles r(m);
  if (Has(r.F, gram::kNoPluralForm) && Letter(r.F) == subcodes::kVariantDe &&
      Letter(r.P) == subcodes::kVariantDe) {
    r.F->subcode = subcodes::kVariantBe;
    SetTag(r.P, 'b');
    SetTag(r.L, 'V');
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult InfinitiveAfterAdverb(RuleMatch& m) {
  MatchRoles r(m);
  SetTag(r.F, 'B');
  SetTag(r.L, 'V');
  r.RebuildLast();
  return ToEnd(m);
}

// Three words: the middle one (F1) read as noun, verb or adjective by its
// neighbours.
ActionResult ThreeWordReading(RuleMatch& m) {
  MatchRoles r(m);
  const bool q = r.IsQuestion();
  Word F = r.F, F1 = r.F1, L = r.L, L1 = r.L1;
  // Only the tags of the four words and F's class bits are written.
  kit::FinalRebuild rebuild(r, {F, F1, L, L1});
  if (TranHas(F, 'N') && TextIs(F1, "right") && TagIn(L, "P")) SetTags(F, 'V', F1, 'N');
  if (q && (TextIn(F, {"did", "do", "does"}) || TagIn(F, "U")) && TagNot(F1, 'T') && TranLacks(L, 'V')) {
    SetTag(F1, 'N');
  }
  if (q && TagIn(F, "M") && TranHas(F1, 'N') && TranHas(L, 'A')) SetTag(F1, 'N');
  if (q && TagIn(F, "A") && TagIn(F1, "N") && Lacks(F1, c::kMetal) && TranLacks(F1, 'A') &&
      IsNot(L, "mine") && L->number == 0 && TranHas(L, 'N')) {
    SetTag(L, 'V');
  }
  if (IsNot(L, "be") && TranHas(F1, 'N') && TagIn(L, "X")) SetTag(F1, 'N');
  if (VerbOrPast(F) && TagIn(L, "N") && TranHas(L1, 'A')) SetTag(L1, TextIs(L1, "like") ? 'J' : 'A');
  if (VerbOrPast(F) && TagIn(F1, "MO") && TranHas(L, 'V')) SetTag(L, 'V');
  // A modal that opens a question is followed by its subject ("Can birds
  // fly?"), not by a verb.
  if (TagIn(F, "U") && !(q && OpensSentence(r)) && TranHas(F1, 'N') && TranHas(L, 'N')) SetTag(F1, 'V');
  if (q && TagIn(F, "N") && TranHas(F1, 'N') && TranHas(L, 'N') && TagIn(L1, "*")) SetTags(F1, 'V', L, 'N');
  if (TagIn(F, "Vu") && TextIs(F1, "to") && NounOrVerb(L)) SetTags(F1, 'B', L, 'V');
  if (q && TagIn(F, "Q") && TranHas(F1, 'N') && TagIn(L, "NR") && TagIn(L1, "V")) SetTag(F1, 'N');
  if (!Ends(F, "'s") && TagIn(F, "N") && TranHas(F1, 'N') && TranHas(L, 'N') && TagIn(L1, "DPQJ*"))
    SetTags(F1, 'V', L, 'N');
  // After an article comes no finite verb: "the door closed", "the sky blue".
  if (TagIn(F, "Ss") && TranHas(F1, 'N') && TranHas(L, 'A')) SetTags(F1, 'V', L, 'A');
  if (TagIn(F, "TSs") && Ends(F1, "'s") && TranHas(L, 'N')) SetTag(L, 'N');
  if (TagIn(F, "SN") && TranHas(F1, 'z') && Ends(F1, "'s") && TagIn(L, "D")) SetTag(F1, 'V');
  if (TagIn(F, "N") && TagIn(F1, "U") && TranHas(F1, 'N') && Has(L, c::kMeasure)) SetTag(F1, 'N');
  if (TagIn(F, "C") && TranHas(F1, 'N') && TagIn(L, "N")) SetTag(F1, 'V');
  // A noun after "a" or "an" is singular: a form without -s after it is no
  // present verb of its ("an original work of authorship").
  if (TagIn(F, "N") && TranHas(F1, 'N') && TagIn(L, "P") &&
      !(IndefiniteArticle(r.W(r.s - 1)) && !Ends(F1, "s")))
    SetTag(F1, 'V');
  if (TagIn(F, "NR") && TextIs(F1, "still") && TranHas(L, 'N')) SetTags(F1, 'D', L, 'V');
  if (TagIn(F, "K") && TranHas(F1, 'N') && TagIn(L, "JLQ")) SetTag(F1, 'N');
  if (TagIn(F, "N") && TranHas(F1, 'N') && TagIn(L, "ADd")) SetTag(F1, Ends(F, "'s") ? 'N' : 'V');
  if (TagIn(F, "C") && TranHas(F1, 'N') && TagIn(L, "Dd")) SetTag(F1, 'V');
  if (TagIn(F, "P") && TagIn(F1, "ST") && TranHas(L, 'N')) SetTag(L, 'N');
  if ((Ends(F, "'s") || TagIn(F, "MOoST")) && TranHas(F1, 'N') && TranHas(L, 'V') && TagIn(L1, "D"))
    SetTags(F1, 'N', L, 'V');
  if (VerbOrPast(F) && (TagIn(F1, "NM") || TextIn(F1, {"it", "this"})) && TranHas(L, 'D')) SetTag(L, 'D');
  if (TextIs(F, "one") && (TranHas(F1, 'N') || (F1 != nullptr && F1->tense == 1)) && TagIn(L, ",*;dPDTSQJ")) {
    SetTag(F, 'N');
    Set(F, c::kPerson);
    SetTag(F1, 'V');
  }
  rebuild.Finish();
  return ToStart(m);
}

// Four words: the two middle ones (F1, F2) and the last read by their
// neighbours.
ActionResult FourWordReading(RuleMatch& m) {
  MatchRoles r(m);
  Word F = r.F, F1 = r.F1, F2 = r.F2, L = r.L, L1 = r.L1;
  kit::FinalRebuild rebuild(r, {F1, F2, L});
  if (Ends(F, "'s") && (TranHas(F1, 'V') || TagIn(F1, "N")) && TranHas(F2, 'N') && TagIn(L, "STJDdP,*;")) {
    SetTag(F2, 'V');
  }
  // An adjective read as a noun before its verb follows "the" or a
  // possessive ("the young run"), never "a" or "an": "a good plan", "a bona
  // fide offer" are an adjective and its noun.
  if ((Ends(F, "'s") || TagIn(F, "MOoST")) && !IndefiniteArticle(F) && TranHas(F1, 'A') && TranHas(F2, 'V'))
    SetTags(F1, 'N', F2, 'V');
  if (TagIn(F, "N") && TextIs(F1, "of") && TranHas(F2, 'A') && TranHas(L, 'N')) SetTag(L, 'N');
  if (TagIn(F, "Dd") && TranHas(F1, 'N') && TagIn(F2, "HIA") && TagIn(L, "N")) SetTag(F1, 'V');
  if (TagIn(F, "P") && TagIn(F1, "T") && TranHas(F2, 'N') && TranHas(L, 'V')) SetTags(F2, 'A', L, 'N');
  const bool aux = TagIn(F, "NR") && TagIn(F1, "YUx");
  if (aux && TagIn(F2, "DKd") && TranHas(L, 'N') && TagIn(L1, "P")) SetTag(L, 'V');
  if (aux && VerbOrPast(F2) && TranHas(L, 'N')) SetTag(L, 'N');
  if (TagIn(F, "Dd") && TranHas(F1, 'N') && TagIn(L, "PQ")) SetTag(F1, 'V');
  if (TagIn(F, "PT") && TagIn(F1, "AN") && TranHas(F2, 'N') && TagIn(L, ",;")) SetTag(F2, 'N');
  if (TagIn(F, "TS") && TranHas(F1, 'N') && TranHas(F2, 'V') && TranHas(L, 'N') && TagIn(L1, "D"))
    SetTags(F2, 'N', L, 'V');
  if (TagIn(F, "ST") && TagIn(F1, "N") && TranHas(F2, 'N') && TagIn(L, "N") && TagNot(L1, 'D'))
    SetTag(F2, 'V');
  if (TagIn(F, "QJ") && (TagIn(F1, "XV") || (F1 != nullptr && F1->tense == 1)) && TagIn(F2, "MO") &&
      TranHas(L, 'N')) {
    SetTag(L, 'N');
  }
  if (TagIn(F, "NR") && TranHas(F1, 'N') && TranHas(F2, 'N') && TranHas(L, 'D')) SetTags(F1, 'V', L, 'D');
  rebuild.Finish();
  return ToStart(m);
}

ActionResult VerbAfterOf(RuleMatch& m) {
  MatchRoles r(m);
  if (Has(r.F, gram::kNounReading) || Has(r.F, gram::kNoPluralForm)) {
    SetTag(r.L, 'V');
    SetTag(r.W(r.s + 1), 'b');
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult NounByNeighbours(RuleMatch& m) {
  MatchRoles r(m);
  const bool noun_last = TranHas(r.L, 'Z') || TranHas(r.L, 'N');
  if (TranHas(r.F2, 'V') && noun_last) SetTags(r.F2, 'V', r.L, 'N');
  if (TranHas(r.F, 'A') && noun_last) SetTag(r.L, 'N');
  if (Has(r.F, c::kPerson) && Has(r.L, c::kLanguage) && (VerbOrPast(r.F1) || VerbOrPast(r.F2)))
    SetTag(r.L, 'N');
  if (TextIs(r.F, "mum") && Has(r.F1, c::kVariantA) &&
      (Has(r.F1, c::kVegetation) || Has(r.F1, c::kIncrease)) && Has(r.L1, c::kVegetation)) {
    Clear(r.F, c::kPerson);
    Clear(r.F, c::kConnection);
    SetFieldValue(r.F->egram, c::kVegetation, 1);
  }
  r.RebuildLast();
  return ToEnd(m);
}

constexpr ActionRow Row(std::uint8_t code, const char* name, RuleAction action) {
  return ActionRow{RuleTable::kWord, code, name, action};
}

constexpr ActionRow kRows[] = {
    Row(4, "noun after a numeral", NounAfterNumeral),
    Row(5, "around to", AroundTo),
    Row(8, "word after an opener", WordAfterOpener),
    Row(9, "verb after a numeral", VerbAfterNumeral),
    Row(11, "noun then verb", NounThenVerb),
    Row(19, "verb after a noun", VerbAfterNoun),
    Row(26, "object pronoun", ObjectPronoun),
    Row(27, "first open word is a noun", FirstOpenWordIsNoun),
    Row(37, "nouns before the predicate", NounsBeforePredicate),
    Row(39, "question word or conjunction", QuestionWordOrConjunction),
    Row(41, "gerund pair", GerundPair),
    Row(43, "adverb before a comma", AdverbBeforeComma),
    Row(49, "noun after a quote and a conjunction", NounAfterQuoteAndConjunction),
    Row(50, "noun after a quote", NounAfterQuote),
    Row(52, "noun after an apostrophe word", NounAfterApostropheWord),
    Row(54, "pronoun before a delimiter", PronounBeforeDelimiter),
    Row(63, "apostrophe word", ApostropheWord),
    Row(64, "question start", QuestionStart),
    Row(66, "noun after a verb", NounAfterVerb),
    Row(67, "noun before do", NounBeforeDo),
    Row(70, "preposition before an unknown word", PrepositionBeforeUnknownWord),
    Row(79, "noun or verb after x", NounOrVerbAfterX),
    Row(80, "infinitive after a preposition", InfinitiveAfterPreposition),
    Row(83, "infinitive after an adverb", InfinitiveAfterAdverb),
    Row(84, "three-word reading", ThreeWordReading),
    Row(91, "four-word reading", FourWordReading),
    Row(97, "verb after of", VerbAfterOf),
    Row(194, "noun by its neighbours", NounByNeighbours),
};

}  // namespace

std::span<const ActionRow> ReadingActions() { return kRows; }

}  // namespace qx::rules::word_actions
