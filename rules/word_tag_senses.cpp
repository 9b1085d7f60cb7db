// Actions of the sentence rules: word-rule tag actions that fit class bits
// and rule flags to a word's reading: homonyms before their context word,
// adjective-noun senses, fixed readings, the marks of living beings and
// places that the yes/no answers read, and the word a question asks about.
#include <initializer_list>

#include "kernel/word.h"
#include "rules/class_bits.h"
#include "rules/rule_action.h"
#include "rules/word_action_util.h"

namespace qx::rules::word_actions {

namespace {

namespace c = classes;
namespace fl = flags;

// Homonyms before their context word: jam, club, bitter, sour, 's like.
ActionResult HomonymBeforeContext(RuleMatch& m) {
  Roles r(m);
  FinalRebuild rebuild(m, {r.F, r.L, r.L1});
  if (In(r.F, {"jam", "jams"}) &&
      (Has(r.L, c::kEating) || Has(r.L, c::kContainer) || Has(r.L, c::kCooking) || Has(r.L, c::kFood) ||
       Has(r.L, c::kFruit) || In(r.L, {"sweet", "tasty", "moldy", "mouldy", "musty"}))) {
    ClearBit(r.F, c::kHit);
    SetFlag(r.F, fl::kReadingC);
  }
  if (In(r.F, {"club", "clubs"}) && In(r.L, {"trump", "trumps"})) {
    for (ClassBit b : {c::kHit, c::kUnion, c::kGroup, c::kTool}) ClearBit(r.F, b);
    SetFlag(r.F, fl::kReadingC);
  }
  if (Is(r.F, "club") || (Is(r.F, "clubs") && (Has(r.L, c::kCountry) || Has(r.L, c::kTown)))) {
    ClearBit(r.F, c::kHit);
    ClearBit(r.F, c::kTool);
    SetBit(r.F, c::kBuilding);
  }
  if ((Has(r.F, c::kFruit) || Has(r.F, c::kVegetation)) && (Ends(r.L, "itter") || Is(r.L, "sour"))) {
    SetFlag(r.L, fl::kTasteWord);
  }
  if (TagIn(r.F, "V") && Is(r.F, "sour") && TagIn(r.F1, "P") && (TagIn(r.L, "OM") || Has(r.L, c::kPerson))) {
    SetBit(r.F, c::kBad);
    SetBit(r.F, c::kFeeling);
  }
  if (TagIn(r.F, "R") && Ends(r.F, "'s") && Is(r.L, "like")) SetTag(r.L, 'J');
  if (TagIn(r.F, "X") && TranHas(r.L1, 'N') && (TagIn(r.L, "ORMN") || Ends(r.L, "'s"))) SetTag(r.L1, 'N');
  rebuild.Finish();
  return ToEnd(m);
}

ActionResult AdverbAfterSpeak(RuleMatch& m) {
  Roles r(m);
  if (Sem(r.L, 20) && Sem(r.L, 19) && Has(r.L, E(8, 10))) {
    SetTag(r.L, 'D');
    Rebuild(m);
  }
  return ToEnd(m);
}

// Speaking: "speak" with an adverb. The preposition word that the rule also
// made is not built: it was placed nowhere and changed nothing.
ActionResult SpeakWithAdverb(RuleMatch& m) {
  Roles r(m);
  if (Sem(r.L, 20) && Sem(r.L, 19) && Has(r.L, E(8, 10))) SetTag(r.L, 'D');
  return ToEnd(m);
}

// "X-speaking" (negative): the two words change places. As with "speak"
// and an adverb, the unplaced preposition word is not built.
ActionResult SpeakingSwapped(RuleMatch& m) {
  Roles r(m);
  if (Sem(r.F, 20) && Sem(r.F, 31)) {
    SetTag(r.L, 'N');
    r.F->subcode = '1';
    r.L->subcode = '1';
    change_wrd(m.parser.words, m.parser.tags, static_cast<short>(r.s), static_cast<short>(r.e),
               m.parser.queue);
    if (Has(r.F, E(8, 10))) SetTag(r.F, 'D');
  }
  return ToEnd(m);
}

ActionResult NounByClass(RuleMatch& m) {
  Roles r(m);
  if (Has(r.P, c::kRuleVerbMark)) {
    SetTag(r.P, 'N');
    Rebuild(m);
  }
  return ToEnd(m);
}

// The word a question asks about is not answered by the factual answers.
ActionResult WordAskedAbout(RuleMatch& m) {
  Roles r(m);
  if (IsQuestion(m)) {
    if (TagNot(r.L, 'A')) SetFlag(r.L, fl::kDoNotAnswer);
    if (TagIn(r.L, "A") && TagIn(r.L1, "X")) SetFlag(r.L1, fl::kDoNotAnswer);
  }
  RebuildLast(m);
  return ToStart(m);
}

// Adjective or noun before a noun: number, streams and passes, tastes.
ActionResult AdjectiveBeforeNoun(RuleMatch& m) {
  Roles r(m);
  FinalRebuild rebuild(m, {r.F, r.L});
  r.L->number = Ends(r.L, "s") && Lacks(r.L, c::kSingular) && Lacks(r.L, E(8, 27)) ? 1 : 0;
  if (Has(r.F, c::kMountain) && In(r.L, {"stream", "streams"})) {
    SetTag(r.F, 'A');
    SetTag(r.L, 'N');
    ClearBit(r.L, c::kMovement);
    SetBit(r.L, c::kRiver);
  }
  const bool taste = In(r.F, {"bitter", "sour"});
  if (taste && (Has(r.L, c::kVegetation) || Has(r.L, c::kFruit) || Has(r.L, c::kFood))) {
    SetFlag(r.F, fl::kTasteWord);
  }
  if (taste && (Has(r.L, c::kSpeech) || Has(r.L, c::kOrgan) || Is(r.L, "face"))) {
    SetBit(r.F, c::kBad);
    SetBit(r.F, c::kFeeling);
  }
  if (Is(r.F, "sour") && Is(r.L, "stomach")) SetBit(r.F, c::kIllness);
  if (Has(r.F, c::kMountain) && In(r.L, {"pass", "passes"})) {
    SetTag(r.F, 'A');
    SetTag(r.L, 'N');
    ClearBit(r.L, c::kMovement);
    SetBit(r.L, c::kRoad);
  }
  if (Is(r.F, "blue") && Has(r.L, c::kOrgan) && Ends(r.L, "lood")) {
    ClearBit(r.F, c::kColour);
    SetBit(r.F, c::kWealth);
    ClearBit(r.L, c::kOrgan);
    SetBit(r.L, c::kPerson);
  }
  if (TagIn(r.F, "G") && Is(r.L, "mine") && TagNot(r.L1, 'N')) SetTag(r.L, 'O');
  if (TagIn(r.F, "A") && Is(r.F, "firm") && Ends(r.L, "aughter")) {
    ClearBit(r.F, c::kConnection);
    ClearBit(r.F, c::kUnion);
  }
  rebuild.Finish();
  return ToEnd(m);
}

ActionResult FixedReadings(RuleMatch& m) {
  Roles r(m);
  FinalRebuild rebuild(m, {r.L});
  if (Is(r.F, "the") && Is(r.L, "ditch")) {
    WriteTran(r.L, "english-channel");
    ClearBit(r.L, c::kSound);
  }
  if (Is(r.L, "us")) {
    SetTag(r.L, 'N');
    SetBit(r.L, c::kCountry);
  }
  if (Is(r.F, "under") && Is(r.L, "stress")) ClearBit(r.L, c::kSpeech);
  if (Is(r.L, "can")) {
    SetTag(r.L, 'N');
    SetBit(r.L, c::kContainer);
  }
  rebuild.Finish();
  return ToEnd(m);
}

ActionResult MusicSense(RuleMatch& m) {
  Roles r(m);
  if (Has(r.F, c::kFish) && Has(r.F, c::kVoice) && Has(r.F, c::kAnimal) &&
      (Has(r.L, c::kMusicalInstrument) || Has(r.L, c::kMusic))) {
    SetBit(r.F, c::kVoice);
    ClearBit(r.F, c::kAnimal);
    ClearBit(r.F, c::kFish);
  }
  RebuildLast(m);
  return ToEnd(m);
}

// Living beings and places among the nouns, for the yes/no answers.
ActionResult LivingBeingsAndPlaces(RuleMatch& m) {
  Word f = m.first_word;
  if (TagIn(f, "N")) {
    if (Has(f, c::kInsect)) SetFlag(f, fl::kInsectNoun);
    if (Has(f, c::kBird) || Has(f, c::kFish) || Has(f, c::kAnimal) || Has(f, c::kPerson)) {
      SetFlag(f, fl::kLivingBeingNoun);
    }
    if (Has(f, c::kBuilding) || Has(f, c::kRoom) || Has(f, c::kShip)) SetFlag(f, fl::kShipRoomOrBuildingNoun);
    if (Has(f, c::kPerson) || Has(f, c::kAnimal) || Has(f, c::kBird) || Has(f, c::kInsect)) {
      SetFlag(f, fl::kAnimateNoun);
    }
  }
  return ToEnd(m);
}

ActionResult AdjectiveAfterVerb(RuleMatch& m) {
  Roles r(m);
  // A capitalised word that the word senses have just made a town noun
  // ("Where is Nice?") keeps that reading.
  const bool town_name = Upper(r.L) && TagIn(r.L, "N") && Has(r.L, c::kTown);
  if (TranHas(r.L, 'A') && !town_name) {
    SetFlag(r.L, fl::kAdjectiveReading);
    SetTag(r.L, 'A');
  }
  if (Has(r.F, c::kSpeech) && Has(r.L, c::kNation) && Lacks(r.L, c::kLanguage)) SetBit(r.L, c::kLanguage);
  static constexpr std::initializer_list<const char*> kPlaces = {
      "in",     "on",      "across", "between", "above",   "ahead",   "amid",    "amidst",
      "among",  "amongst", "around", "at",      "before",  "below",   "beneath", "beside",
      "beyond", "by",      "inside", "into",    "through", "towards", "under",   "upon"};
  if (In(r.F, {"lie", "lies"}) || (Is(r.F, "liing") && In(r.L, kPlaces))) {
    ClearBit(r.F, c::kLie);
    ClearBit(r.F, c::kBad);
    SetBit(r.F, c::kPut);
  }
  return ToEnd(m);
}

constexpr ActionRow Row(std::uint8_t code, const char* name, RuleAction action) {
  return ActionRow{RuleTable::kWord, code, name, action};
}

constexpr ActionRow kRows[] = {
    Row(3, "homonym before its context", HomonymBeforeContext),
    Row(15, "adverb after speak", AdverbAfterSpeak),
    Row(17, "speak with an adverb", SpeakWithAdverb),
    Row(18, "speaking swapped", SpeakingSwapped),
    Row(25, "noun by class", NounByClass),
    Row(38, "word asked about", WordAskedAbout),
    Row(48, "adjective before a noun", AdjectiveBeforeNoun),
    Row(183, "fixed readings", FixedReadings),
    Row(186, "music sense", MusicSense),
    Row(187, "living beings and places", LivingBeingsAndPlaces),
    Row(193, "adjective after a verb", AdjectiveAfterVerb),
};

}  // namespace

std::span<const ActionRow> SenseActions() { return kRows; }

}  // namespace qx::rules::word_actions
