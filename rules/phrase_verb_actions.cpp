// Phrase actions that settle a verb's reading: finite verb or participle,
// tense, person and number by agreement with the subject, active or passive
// voice, and the grammar bits that go with each reading.
#include <cstring>

#include "rules/phrase_clause_words.h"

namespace qx::rules::phrase_clause {

namespace {

using namespace classes;

// Needs a tense on the first word and both bits 12 and 13 of egram word 9 on entry s + 1. That
// entry becomes participle 'v' with bit 22 of word 8 and the value 4 in the low six bits of word
// 7. A last word still tagged 'Z' turns into 'V'.
ActionResult ParticipleAfterTense(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.s + 1);
  if (c.F->tense != 0 && E(w, 9, 13) && E(w, 9, 12)) {
    SetTag(w, 'v');
    SetE(w, 8, 22);
    SetE7Low(w, 4);
    Retag(c.L, 'Z', 'V');
    c.Rebuild();
  }
  return c.ToEnd();
}

// The same participle reading for the first word itself, keyed on bit 22 of egram word 8;
// kVerbReading is set on the last word whatever its tag.
ActionResult ParticipleReading(RuleMatch& m) {
  Ctx c(m);
  if (E(c.F, 8, 22)) {
    c.F->tag = 'v';
    SetE7Low(c.F, 4);
    Retag(c.L, 'Z', 'V');
    SetBit(c.L, kVerbReading);
    c.Rebuild();
  }
  return c.ToEnd();
}

// Writes the reading onto the last word and still leaves the match to the generic replacement;
// verb_flags bit 0 is added to the bits already there.
ActionResult PresentThirdPerson(RuleMatch& m) {
  Ctx c(m);
  c.L->verb_flags |= 1;
  c.L->tense = 0;
  c.L->person = 3;
  c.L->mark = 'J';
  return kGeneric;
}

ActionResult PresentTense(RuleMatch& m) {
  m.last_word->tense = 0;
  return kGeneric;
}

// Entry s + 1 becomes a verb only with bit 14 of egram word 8.
ActionResult VerbAfterTheFirstWord(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.s + 1);
  if (E(w, 8, 14)) {
    w->tag = 'V';
    c.Rebuild();
  }
  return c.ToEnd();
}

// Scans backwards from e so that the last 'e' or 'u' entry of the span is the one turned into a
// present-tense verb; entries outside the array read as tag 0 and are passed over.
ActionResult VerbOfAParticiple(RuleMatch& m) {
  Ctx c(m);
  for (int k = c.e; k >= c.s; --k) {
    in_word* w = c.W(k);
    if (Tag(w) == 'e' || Tag(w) == 'u') {
      w->tag = 'V';
      w->tense = 0;
      break;
    }
  }
  c.Rebuild();
  return c.ToEnd();
}

// The first branch needs bit 15 of egram word 8 on the first word, a noun at s - 1 (tag 0 when
// there is no entry) and a last word not tagged 'G'. Otherwise the last word gets mark 'F' and
// person 3. Bit 1 of word 8 then selects present with verb_flags bits 0 and 3 (9); without it, tf,
// h_flag and voice are set. Both paths fall through to the generic replacement.
ActionResult PassiveOrPresent(RuleMatch& m) {
  Ctx c(m);
  if (E(c.F, 8, 15) && Tag(c.W(c.s - 1)) == 'N' && c.L->tag != 'G') {
    c.F->tag = 'U';
    c.Rebuild();
    return c.ToEnd();
  }
  c.L->rule_mark = 'F';
  c.L->person = 3;
  if (E(c.L, 8, 1)) {
    c.L->tense = 0;
    c.L->verb_flags |= 9;
  } else {
    c.L->tf = 1;
    c.L->h_flag = 1;
    c.L->voice = 1;
  }
  return kGeneric;
}

// Only when the first word has kVerbFlagsTwo. prev_word then gets tense 1, verb_flags bit 1 and
// bits 5, 12 and 18 of egram word 8; the generic replacement runs in both cases.
ActionResult PastOfTheWordBeforeTheLast(RuleMatch& m) {
  Ctx c(m);
  if (Has(c.F, kVerbFlagsTwo)) {
    c.P->subcode = 0xE5;
    c.P->tense = 1;
    c.P->verb_flags |= 2;
    SetE(c.P, 8, 5);
    SetE(c.P, 8, 12);
    SetE(c.P, 8, 18);
  }
  return kGeneric;
}

// Only an active last word (voice 0) is made a present-tense verb.
ActionResult ActiveVerb(RuleMatch& m) {
  Ctx c(m);
  if (c.L->voice == 0) {
    c.L->tag = 'V';
    c.L->tense = 0;
    c.Rebuild();
  }
  return c.ToEnd();
}

// The passive reading, with rule mark 'X'; verb_flags bit 1 is added. There is no rebuild, since
// the generic replacement follows.
ActionResult PassiveParticiple(RuleMatch& m) {
  in_word* L = m.last_word;
  L->rule_mark = 'X';
  L->tf = 1;
  L->h_flag = 1;
  L->voice = 1;
  L->verb_flags |= 2;
  return kGeneric;
}

ActionResult PastOfTheLastWord(RuleMatch& m) {
  m.last_word->tense = 1;
  SetE(m.last_word, 8, 1);
  return kGeneric;
}

// Three readings are tried in order. With bit 22 of egram word 8 and a following queue word not
// tagged 'P', the last word becomes participle 'v' with past tense, number 1 and person 3. ToStart
// keeps the start index, so matching resumes where it was. A missing follower skips this case. Bit
// 3 gives a past reading with the first word's person. Otherwise comes the passive, set both as
// fields and as class bits, with 'X' only when the first word has a tense.
ActionResult ParticipleOrPassive(RuleMatch& m) {
  Ctx c(m);
  in_word* l1 = Follower(c.L);
  if (E(c.L, 8, 22) && l1 != nullptr && l1->tag != 'P') {
    c.L->tag = 'v';
    c.L->tf = 1;
    c.L->tense = 1;
    c.L->number = 1;
    c.L->person = 3;
    c.Rebuild();
    return c.ToStart();
  }
  if (E(c.L, 8, 3)) {
    c.L->tf = 1;
    c.L->tense = 1;
    c.L->person = c.F->person;
    return kGeneric;
  }
  if (c.F->tense != 0) c.L->rule_mark = 'X';
  c.L->tf = 1;
  c.L->h_flag = 1;
  c.L->voice = 1;
  c.L->person = c.F->person;
  SetBit(c.L, kVerbTf);
  SetBit(c.L, kVerbVoice);
  return kGeneric;
}

// Copies tense and person from the first word to the last; number is not copied.
ActionResult Agreement(RuleMatch& m) {
  m.last_word->tense = m.first_word->tense;
  m.last_word->person = m.first_word->person;
  return kGeneric;
}

// The same copy as Agreement, but the match ends here instead of going to the generic replacement.
ActionResult AgreementAndRebuild(RuleMatch& m) {
  Ctx c(m);
  c.L->tense = c.F->tense;
  c.L->person = c.F->person;
  c.Rebuild();
  return c.ToEnd();
}

// Adds verb_flags bits 0 and 2 (5).
ActionResult PresentWithModifiers(RuleMatch& m) {
  m.last_word->verb_flags |= 5;
  m.last_word->tense = 0;
  return kGeneric;
}

ActionResult ParticipleMark(RuleMatch& m) {
  m.last_word->tf = 1;
  return kGeneric;
}

// Matching resumes at s + 1, so the words after this participle can match again.
ActionResult PastParticipleFirst(RuleMatch& m) {
  Ctx c(m);
  c.F->tag = 'E';
  c.F->prev_tag = 'e';
  c.F->tense = 1;
  c.Rebuild();
  return c.ToNext();
}

ActionResult ThirdPersonSubject(RuleMatch& m) {
  m.first_word->person = 3;
  m.last_word->tf = 1;
  return kGeneric;
}

// Needs bit 12 of egram word 8 on the first word and active voice on the last.
ActionResult VerbAfterAModal(RuleMatch& m) {
  Ctx c(m);
  if (E(c.F, 8, 12) && c.L->voice == 0) {
    c.L->tag = 'V';
    c.L->tense = 0;
    c.Rebuild();
  }
  return c.ToEnd();
}

// kVerbFlagsOneOff selects the passive marks; otherwise the last word gets present tense with
// verb_flags bit 0. Either way the generic replacement follows.
ActionResult PassiveOrPresentOfTheLastWord(RuleMatch& m) {
  in_word* L = m.last_word;
  if (Has(L, kVerbFlagsOneOff)) {
    L->tf = 1;
    L->voice = 1;
    L->h_flag = 1;
  } else {
    L->verb_flags |= 1;
    L->tense = 0;
  }
  return kGeneric;
}

// All three tests fall on the first word: active voice, no verb flags at all, and bit 21 of egram
// word 7. prev_word changes only if it is 'O' or 'B'. Bit 22 of word 8 overrides the 'V' with 'v'
// and person 3, and tf is set only for tense 1.
ActionResult VerbAfterAnObject(RuleMatch& m) {
  Ctx c(m);
  if (c.F->voice == 0 && c.F->verb_flags == 0 && E(c.F, 7, 21)) {
    Retag(c.F, 'Z', 'V');
    Retag(c.P, 'O', 'M');
    Retag(c.P, 'B', 'b');
    if (E(c.F, 8, 22)) {
      c.F->tag = 'v';
      c.F->person = 3;
    }
    c.F->subcode = 0xA3;
    if (c.F->tense == 1) c.F->tf = 1;
    c.L->tag = 'V';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult VerbByTheFirstWord(RuleMatch& m) {
  Ctx c(m);
  c.L->tense = c.F->tense;
  c.L->person = 3;
  c.L->tag = 'V';
  c.Rebuild();
  return c.ToEnd();
}

// The first 'E' from s + 1, or entry e when none is found, becomes passive participle 'e' whose
// subcode is the quote character.
ActionResult QuotedParticiple(RuleMatch& m) {
  Ctx c(m);
  if (in_word* w = c.W(c.FirstFrom(c.s + 1, 'E')); w != nullptr) {
    w->tag = 'e';
    w->tf = 1;
    w->voice = 1;
    w->subcode = '"';
  }
  c.Rebuild();
  return c.ToEnd();
}

// Same search as above; the word becomes 'g' with tf and voice set and no subcode.
ActionResult GerundAfterAParticiple(RuleMatch& m) {
  Ctx c(m);
  if (in_word* w = c.W(c.FirstFrom(c.s + 1, 'E')); w != nullptr) {
    w->tag = 'g';
    w->tf = 1;
    w->voice = 1;
  }
  c.Rebuild();
  return c.ToEnd();
}

// Both bits 19 and 14 of egram word 8 on the first word are needed before either word changes.
ActionResult VerbPair(RuleMatch& m) {
  Ctx c(m);
  if (E(c.F, 8, 19) && E(c.F, 8, 14)) {
    Retag(c.F, 'Z', 'V');
    c.L->tag = 'V';
    c.Rebuild();
  }
  return c.ToEnd();
}

// The first 'V' from s (or entry e) is given tag '#', status 0 and mark '='.
ActionResult UnknownVerb(RuleMatch& m) {
  Ctx c(m);
  if (in_word* w = c.W(c.FirstFrom(c.s, 'V')); w != nullptr) {
    w->tag = '#';
    w->status = 0;
    w->mark = '=';
  }
  c.Rebuild();
  return c.ToEnd();
}

// Runs without any test. The participle marks are cleared both as fields and as class bits while
// voice is set to 1. There is no Rebuild before ToEnd.
ActionResult ParticipleAsAdjective(RuleMatch& m) {
  Ctx c(m);
  c.L->tag = 'A';
  c.L->prev_tag = 'G';
  c.L->tense = 0;
  c.L->tf = 0;
  c.L->h_flag = 0;
  ClearBit(c.L, kVerbTf);
  ClearBit(c.L, kVerbHFlag);
  c.L->voice = 1;
  return c.ToEnd();
}

// Nothing changes after a 'B' at s - 1. The next tag counts as ending only when nonzero, because
// strchr would also match the string's closing null. Example: a last word with only bit 10 of word
// 8 takes the active reading and the first word's tense. The passive reading gets 'X' when the
// first word has a tense or has no tense, person and number at all, and in that second case it
// also gets verb_flags bit 3.
ActionResult ActiveOrPassiveReading(RuleMatch& m) {
  Ctx c(m);
  if (Tag(c.W(c.s - 1)) == 'B') return c.ToEnd();
  in_word* L = c.L;
  L->number = c.F->number;
  L->person = c.F->person;
  unsigned char next = Tag(c.W(c.e + 1));
  bool next_ends = next != 0 && std::strchr(";)BJsP", next) != nullptr;
  bool active = !Has(L, kVerbFlagsOneOff) && !Has(L, kVerbHFlag) && !Has(L, kVerbTf) &&
                (Has(L, kVerbFlagsOneOn) || E(L, 8, 1) || E(L, 8, 10) || next_ends);
  if (active) {
    L->verb_flags |= 1;
    L->tense = c.F->tense;
    L->tf = 0;
    L->voice = 0;
  } else {
    L->tf = 1;
    L->voice = 1;
    L->h_flag = 1;
    bool none = c.F->tense == 0 && c.F->person == 0 && c.F->number == 0;
    if (c.F->tense != 0 || none) L->rule_mark = 'X';
    if (none) L->verb_flags |= 8;
  }
  c.Rebuild();
  return c.ToEnd();
}

// Only after a first word whose previous tag is 'E'; the rule mark is cleared to 0.
ActionResult VerbAfterAParticiple(RuleMatch& m) {
  Ctx c(m);
  if (c.F->prev_tag == 'E') {
    c.L->rule_mark = 0;
    c.L->tag = 'V';
    c.Rebuild();
  }
  return c.ToEnd();
}

constexpr RuleTable kP = RuleTable::kPhrase;

// Each row ties an action number of the phrase table to its name and function; VerbReadingRows
// returns this array.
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

std::span<const ActionRow> VerbReadingRows() { return kRows; }

}  // namespace qx::rules::phrase_clause
