// Phrase actions that settle a verb's reading: finite verb or participle,
// tense, person and number by agreement with the subject, active or passive
// voice, and the grammar bits that go with each reading.
#include <cstring>

#include "rules/tag_sense/phrase_clause_words.h"

namespace qx::rules::phrase_clause {

namespace {

using namespace classes;

// Three tests must all hold: the first word has a tense, and the word at s + 1 has both
// kVerbReadingAfterTense and kAdjectiveReading. That word then becomes an infinitive 'v' with
// kGovernedCase set to 4, and a 'Z' last word becomes 'V'.
ActionResult ParticipleAfterTense(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  in_word* w = r.W(r.s + 1);
  if (r.F->tense != 0 && Has(w, gram::kVerbReadingAfterTense) && Has(w, gram::kAdjectiveReading)) {
    SetTag(w, 'v');
    Set(w, gram::kInfinitiveReading);
    SetFieldOf(w, gram::kGovernedCase, 4);
    Retag(r.L, 'Z', 'V');
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult ParticipleReading(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // Like the previous action, but applied to the first word. The last word also gets
  // kPlacedInClause.
  if (Has(r.F, gram::kInfinitiveReading)) {
    r.F->tag = 'v';
    SetFieldOf(r.F, gram::kGovernedCase, 4);
    Retag(r.L, 'Z', 'V');
    Set(r.L, gram::kPlacedInClause);
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult PresentThirdPerson(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // Nothing is rebuilt. The generic replacement then sees the last word as present tense, third
  // person, with verb_flags bit 1 and mark 'J'.
  r.L->verb_flags |= 1;
  r.L->tense = 0;
  r.L->person = 3;
  r.L->mark = 'J';
  return kGeneric;
}

ActionResult PresentTense(RuleMatch& m) {
  // Only the tense is reset; every other field of the last word is passed on unchanged to the
  // generic replacement.
  m.last_word->tense = 0;
  return kGeneric;
}

ActionResult VerbAfterTheFirstWord(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  in_word* w = r.W(r.s + 1);
  if (Has(w, gram::kVerbAfterSubject)) {
    w->tag = 'V';
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult VerbOfAParticiple(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // Scans backwards from the match end, so only the last 'e' or 'u' word in the match becomes a
  // present-tense 'V'. The break stops at that one word.
  for (int k = r.e; k >= r.s; --k) {
    in_word* w = r.W(k);
    if (TagIs(w, 'e') || TagIs(w, 'u')) {
      w->tag = 'V';
      w->tense = 0;
      break;
    }
  }
  r.Rebuild();
  return ToEnd(m);
}

ActionResult PassiveOrPresent(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // Two outcomes. The first needs kParticipleReading on the first word, an 'N' word just before
  // the match (s - 1), and a last word not tagged 'G'; then the first word becomes 'U' and the
  // match ends.
  if (Has(r.F, gram::kParticipleReading) && TagIs(r.W(r.s - 1), 'N') && r.L->tag != 'G') {
    r.F->tag = 'U';
    r.Rebuild();
    return ToEnd(m);
  }
  // The second outcome marks the last word: rule_mark 'F' and third person. kSimplePastReading
  // then picks present active, where verb_flags gains 9, that is bits 1 and 8. Without it, the
  // passive marks tf, h_flag and voice are set.
  r.L->rule_mark = 'F';
  r.L->person = 3;
  if (Has(r.L, gram::kSimplePastReading)) {
    r.L->tense = 0;
    r.L->verb_flags |= 9;
  } else {
    r.L->tf = 1;
    r.L->h_flag = 1;
    r.L->voice = 1;
  }
  return kGeneric;
}

ActionResult PastOfTheWordBeforeTheLast(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // Only a progressive first word changes the word before the last. It gets the kVariantKha
  // subcode, past tense, verb_flags bit 2 and three grammar bits. The match goes to the generic
  // replacement either way.
  if (Has(r.F, gram::kProgressive)) {
    r.P->subcode = subcodes::kVariantKha;
    r.P->tense = 1;
    r.P->verb_flags |= 2;
    Set(r.P, gram::kPerfectClauseVerb);
    Set(r.P, gram::kNounReading);
    Set(r.P, gram::kThatClauseVerb);
  }
  return kGeneric;
}

ActionResult ActiveVerb(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // Only an active last word (voice 0) becomes a present-tense verb.
  if (r.L->voice == 0) {
    r.L->tag = 'V';
    r.L->tense = 0;
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult PassiveParticiple(RuleMatch& m) {
  in_word* L = m.last_word;
  // Works on m.last_word directly. It sets rule_mark 'X', the passive marks and verb_flags bit 2,
  // with no Rebuild.
  L->rule_mark = 'X';
  L->tf = 1;
  L->h_flag = 1;
  L->voice = 1;
  L->verb_flags |= 2;
  return kGeneric;
}

ActionResult PastOfTheLastWord(RuleMatch& m) {
  // Sets both past tense and the kSimplePastReading bit. ActiveOrPassiveReading counts that bit
  // toward the active reading.
  m.last_word->tense = 1;
  Set(m.last_word, gram::kSimplePastReading);
  return kGeneric;
}

ActionResult ParticipleOrPassive(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  in_word* l1 = r.L1;
  // The branches are tried in order. An infinitive last word followed by a word (L1) not tagged
  // 'P' becomes a past, singular, third-person 'v'. This is the only branch that rebuilds, and it
  // returns ToStart. A missing L1 skips this branch.
  if (Has(r.L, gram::kInfinitiveReading) && l1 != nullptr && l1->tag != 'P') {
    r.L->tag = 'v';
    r.L->tf = 1;
    r.L->tense = 1;
    r.L->number = 1;
    r.L->person = 3;
    r.Rebuild();
    return ToStart(m);
  }
  // With kParticipleAfterSubject, the last word becomes a past participle with the first word's
  // person, without the passive marks.
  if (Has(r.L, gram::kParticipleAfterSubject)) {
    r.L->tf = 1;
    r.L->tense = 1;
    r.L->person = r.F->person;
    return kGeneric;
  }
  // The fallback is passive with the first word's person and the kGivesTf and kPassiveVoice bits.
  // rule_mark 'X' is added only when the first word has a tense.
  if (r.F->tense != 0) r.L->rule_mark = 'X';
  r.L->tf = 1;
  r.L->h_flag = 1;
  r.L->voice = 1;
  r.L->person = r.F->person;
  Set(r.L, gram::kGivesTf);
  Set(r.L, gram::kPassiveVoice);
  return kGeneric;
}

ActionResult Agreement(RuleMatch& m) {
  // Copies the tense and person without a Rebuild, then goes to the generic replacement. The next
  // action copies the same fields but rebuilds and returns ToEnd.
  m.last_word->tense = m.first_word->tense;
  m.last_word->person = m.first_word->person;
  return kGeneric;
}

ActionResult AgreementAndRebuild(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  r.L->tense = r.F->tense;
  r.L->person = r.F->person;
  r.Rebuild();
  return ToEnd(m);
}

ActionResult PresentWithModifiers(RuleMatch& m) {
  // 5 sets verb_flags bits 1 and 4 on top of the ones already there.
  m.last_word->verb_flags |= 5;
  m.last_word->tense = 0;
  return kGeneric;
}

ActionResult ParticipleMark(RuleMatch& m) {
  m.last_word->tf = 1;
  return kGeneric;
}

ActionResult PastParticipleFirst(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // The prev_tag 'e' set here is what VerbAfterAParticiple and NoTranslationAfterAParticiple
  // compare against. The action returns ToNextStart.
  r.F->tag = 'E';
  r.F->prev_tag = 'e';
  r.F->tense = 1;
  r.Rebuild();
  return ToNextStart(m);
}

ActionResult ThirdPersonSubject(RuleMatch& m) {
  m.first_word->person = 3;
  m.last_word->tf = 1;
  return kGeneric;
}

ActionResult VerbAfterAModal(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // Needs kNounReading on the first word and an active (voice 0) last word.
  if (Has(r.F, gram::kNounReading) && r.L->voice == 0) {
    r.L->tag = 'V';
    r.L->tense = 0;
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult PassiveOrPresentOfTheLastWord(RuleMatch& m) {
  in_word* L = m.last_word;
  // kClearsVerbFlag1 here only selects the passive branch; verb_flags is left as it is in that
  // branch. Without the bit, the word gains bit 1 and present tense.
  if (Has(L, gram::kClearsVerbFlag1)) {
    L->tf = 1;
    L->voice = 1;
    L->h_flag = 1;
  } else {
    L->verb_flags |= 1;
    L->tense = 0;
  }
  return kGeneric;
}

ActionResult VerbAfterAnObject(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // Three tests must all hold: the first word is active, has no verb_flags at all, and has
  // kNoPluralForm.
  if (r.F->voice == 0 && r.F->verb_flags == 0 && Has(r.F, gram::kNoPluralForm)) {
    Retag(r.F, 'Z', 'V');
    Retag(r.P, 'O', 'M');
    Retag(r.P, 'B', 'b');
    // An infinitive first word becomes 'v' in third person, which overrides the 'V' that Retag may
    // just have given it.
    if (Has(r.F, gram::kInfinitiveReading)) {
      r.F->tag = 'v';
      r.F->person = 3;
    }
    r.F->subcode = subcodes::kVariantGe;
    // tf is set only for tense exactly 1; other tenses keep their tf.
    if (r.F->tense == 1) r.F->tf = 1;
    r.L->tag = 'V';
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult VerbByTheFirstWord(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  r.L->tense = r.F->tense;
  r.L->person = 3;
  r.L->tag = 'V';
  r.Rebuild();
  return ToEnd(m);
}

ActionResult QuotedParticiple(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // The first 'E' word searched from s + 1 becomes a passive 'e' with the kQuoted subcode. Rebuild
  // runs even when no such word is found.
  if (in_word* w = r.W(r.FirstWord(r.s + 1, 'E')); w != nullptr) {
    w->tag = 'e';
    w->tf = 1;
    w->voice = 1;
    w->subcode = subcodes::kQuoted;
  }
  r.Rebuild();
  return ToEnd(m);
}

ActionResult GerundAfterAParticiple(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // Same search as QuotedParticiple, but the word becomes a passive 'g' and its subcode is left as
  // it is.
  if (in_word* w = r.W(r.FirstWord(r.s + 1, 'E')); w != nullptr) {
    w->tag = 'g';
    w->tf = 1;
    w->voice = 1;
  }
  r.Rebuild();
  return ToEnd(m);
}

ActionResult VerbPair(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // The first word needs both kClauseVerb and kVerbAfterSubject.
  if (Has(r.F, gram::kClauseVerb) && Has(r.F, gram::kVerbAfterSubject)) {
    Retag(r.F, 'Z', 'V');
    r.L->tag = 'V';
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult UnknownVerb(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // The first 'V' word from the match start is turned into an unknown word: tag '#', status 0,
  // mark '='.
  if (in_word* w = r.W(r.FirstWord(r.s, 'V')); w != nullptr) {
    w->tag = '#';
    w->status = 0;
    w->mark = '=';
  }
  r.Rebuild();
  return ToEnd(m);
}

ActionResult ParticipleAsAdjective(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // This runs unconditionally, and with no Rebuild. It clears both the tf and h_flag fields and
  // the bits that give them, yet sets voice to 1.
  r.L->tag = 'A';
  r.L->prev_tag = 'G';
  r.L->tense = 0;
  r.L->tf = 0;
  r.L->h_flag = 0;
  Clear(r.L, gram::kGivesTf);
  Clear(r.L, gram::kGivesHFlag);
  r.L->voice = 1;
  return ToEnd(m);
}

ActionResult ActiveOrPassiveReading(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // A 'B' word just before the match stops the action with nothing changed.
  if (TagIs(r.W(r.s - 1), 'B')) return ToEnd(m);
  in_word* L = r.L;
  L->number = r.F->number;
  L->person = r.F->person;
  bool next_ends = TagIn(r.W(r.e + 1), ";)BJsP");
  // Active needs none of the three passive-giving bits, plus at least one of the three active bits
  // or a following word (e + 1) tagged one of ";)BJsP".
  bool active = !Has(L, gram::kClearsVerbFlag1) && !Has(L, gram::kGivesHFlag) && !Has(L, gram::kGivesTf) &&
                (Has(L, gram::kSetsVerbFlag1) || Has(L, gram::kSimplePastReading) ||
                 Has(L, gram::kMakesAdverbBefore) || next_ends);
  if (active) {
    L->verb_flags |= 1;
    // In the active reading, tense comes from the first word, and the passive fields tf and voice
    // are cleared.
    L->tense = r.F->tense;
    L->tf = 0;
    L->voice = 0;
  } else {
    L->tf = 1;
    L->voice = 1;
    L->h_flag = 1;
    // When the first word has no tense, person or number, the last word gets both rule_mark 'X'
    // and verb_flags bit 8. For example, a first word with tense 0 and person 3 gives a passive
    // with neither mark.
    bool none = r.F->tense == 0 && r.F->person == 0 && r.F->number == 0;
    if (r.F->tense != 0 || none) L->rule_mark = 'X';
    if (none) L->verb_flags |= 8;
  }
  r.Rebuild();
  return ToEnd(m);
}

ActionResult VerbAfterAParticiple(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // A first word whose prev_tag is 'E' turns the last word into 'V' and clears its rule_mark.
  if (r.F->prev_tag == 'E') {
    r.L->rule_mark = 0;
    r.L->tag = 'V';
    r.Rebuild();
  }
  return ToEnd(m);
}

constexpr RuleTable kP = RuleTable::kPhrase;

constexpr ActionRow kRows[] = {
    {kP, 1, "participle after tense", ParticipleAfterTense},
    {kP, 2, "participle reading", ParticipleReading},
    {kP, 10, "present third person", PresentThirdPerson},
    {kP, 12, "present tense", PresentTense},
    {kP, 13, "verb after the first word", VerbAfterTheFirstWord},
    {kP, 18, "verb of a participle", VerbOfAParticiple},
    {kP, 21, "passive or present", PassiveOrPresent},
    {kP, 22, "past of the word before the last", PastOfTheWordBeforeTheLast},
    {kP, 23, "active verb", ActiveVerb},
    {kP, 24, "passive participle", PassiveParticiple},
    {kP, 25, "past of the last word", PastOfTheLastWord},
    {kP, 26, "participle or passive", ParticipleOrPassive},
    {kP, 27, "agreement", Agreement},
    {kP, 28, "agreement and rebuild", AgreementAndRebuild},
    {kP, 29, "present with modifiers", PresentWithModifiers},
    {kP, 31, "participle mark", ParticipleMark},
    {kP, 32, "past participle first", PastParticipleFirst},
    {kP, 35, "third person subject", ThirdPersonSubject},
    {kP, 45, "verb after a modal", VerbAfterAModal},
    {kP, 48, "passive or present of the last word", PassiveOrPresentOfTheLastWord},
    {kP, 51, "verb after an object", VerbAfterAnObject},
    {kP, 77, "verb by the first word", VerbByTheFirstWord},
    {kP, 84, "quoted participle", QuotedParticiple},
    {kP, 85, "gerund after a participle", GerundAfterAParticiple},
    {kP, 86, "verb pair", VerbPair},
    {kP, 87, "unknown verb", UnknownVerb},
    {kP, 95, "participle as adjective", ParticipleAsAdjective},
    {kP, 96, "active or passive reading", ActiveOrPassiveReading},
    {kP, 108, "verb after a participle", VerbAfterAParticiple},
};

}  // namespace

// Returns a span over the static table, so it stays valid for the whole run.
std::span<const ActionRow> VerbReadingRows() { return kRows; }

}  // namespace qx::rules::phrase_clause
