// Actions of the sentence rules: verb-object and noun-phrase senses. A word
// is read by the word it governs or that governs it: a verb by its object
// (fire a person, grow a plant, master a language), a noun or adjective by
// its neighbour (wild game, blue blood, in spring). Within an action the
// tests run one after the other, each on the state the tests before it left.
// An action whose guard fails hands the match to the row's generic
// replacement (the rows carry none, so nothing changes).
#include <initializer_list>

#include "rules/answers/answer_output.h"
#include "rules/driver/class_bits.h"
#include "rules/driver/rule_action.h"
#include "rules/tables/object_sense_data.h"
#include "rules/tag_sense/match_roles.h"
#include "rules/tag_sense/sense_effects.h"
#include "rules/tag_sense/word_action_util.h"
#include "translation/parser/parser.h"

namespace qx::rules {

namespace {

using namespace sense;  // the word tests the actions are written in
using W = const in_word*;

using namespace classes;

using kit::FinalRebuild;

// Rebuild (left out where it would change nothing), and the scan goes on
// after the match.
ActionResult RebuildAfter(RuleMatch& m, FinalRebuild& rebuild) {
  // Finish runs the rebuild that WithFinalRebuild set up over F, the word after F and L. It comes
  // before ToEnd, so whatever the tests wrote to those words is in the array before the scan moves
  // past the match.
  rebuild.Finish();
  return word_actions::ToEnd(m);
}

// The actions that end with a rebuild write, if anything, only fields of F,
// the word after it and L, and nothing after the rebuild.
template <ActionResult (*Act)(RuleMatch&, FinalRebuild&)>
ActionResult WithFinalRebuild(RuleMatch& m) {
  // The roles are read from the match as it stands, before the wrapped action writes anything.
  kit::Roles r = RolesOf(m);
  // The three words listed here are the only ones whose fields a wrapped action may write. An
  // action that edits any other word cannot go through this wrapper.
  FinalRebuild rebuild(r, {r.F, r.F1, r.L});
  // The same rebuild object is passed on, so RebuildAfter can finish it. An action that returns
  // kGeneric returns before RebuildAfter and never calls Finish.
  return Act(m, rebuild);
}

// The actions whose guard is "if L lacks <class>: generic" and whose one test
// is "if F is one of <forms>: <change>".
ActionResult GuardedVerb(RuleMatch& m, FinalRebuild& rebuild, bool guard, const TextList& forms,
                         std::initializer_list<BitStep> change) {
  // A failed guard returns before any change, so F keeps its bits and no rebuild runs.
  if (!guard) return ActionResult::kGeneric;
  // Only F is changed, by the given steps in order. For example, PanAPerson with F "panned" and a
  // person as L applies +kSpeech and +kBad to F.
  if (Is(m.first_word, forms)) ChangeBits(m.first_word, change);
  // Once the guard holds, the rebuild runs even when F is none of the forms.
  return RebuildAfter(m, rebuild);
}

ActionResult PersonObject(RuleMatch& m, FinalRebuild& rebuild) {  // 138
  // No bits change here. The only difference from the generic replacement is a rebuild when L is a
  // person.
  if (!Has(m.last_word, kPerson)) return ActionResult::kGeneric;
  return RebuildAfter(m, rebuild);
}
ActionResult PanAPerson(RuleMatch& m, FinalRebuild& rebuild) {  // 139
  return GuardedVerb(m, rebuild, Has(m.last_word, kPerson), "pan|panned|pans", {+kSpeech, +kBad});
}
ActionResult MugAPerson(RuleMatch& m, FinalRebuild& rebuild) {  // 143
  return GuardedVerb(m, rebuild, Has(m.last_word, kPerson), "mug|mugged|mugs", {+kContainer});
}
ActionResult BearAPerson(RuleMatch& m, FinalRebuild& rebuild) {  // 144
  // There is no guard, so this action never returns kGeneric. It rebuilds whether or not F was
  // retagged 'M'.
  if (Has(m.last_word, kPerson)) m.first_word->tag = 'M';
  return RebuildAfter(m, rebuild);
}
ActionResult MugUpAScience(RuleMatch& m, FinalRebuild& rebuild) {  // 145
  return GuardedVerb(m, rebuild, Has(m.last_word, kScience), "mug|mugged|mugs", {+kEducation});
}
ActionResult MugUpALanguage(RuleMatch& m, FinalRebuild& rebuild) {  // 146
  return GuardedVerb(m, rebuild, Has(m.last_word, kLanguage), "mug|mugged|mugs", {+kEducation});
}
ActionResult SubjectAndParticiple(RuleMatch& m, FinalRebuild& rebuild) {  // 147
  in_word* f = m.first_word;
  in_word* l = m.last_word;
  // In this action F is the subject and L the participle. The four tests are independent and all
  // write L.
  if (Food(f) != 0 && Is(l, "bloated")) {
    m.last_word->tag = 'C';
    ChangeBits(m.last_word, {+kGetting, +kVariantA});
  }
  // "the boss fired" gives L -kWeapon, +kTaking and +kVariantA. "sacked" gets the same reading,
  // with kContainer cleared instead.
  if (Has(f, kPerson) && Is(l, "fired")) ChangeBits(m.last_word, {-kWeapon, +kTaking, +kVariantA});
  if (Has(f, kPerson) && Is(l, "sacked")) ChangeBits(m.last_word, {-kContainer, +kTaking, +kVariantA});
  if (Has(f, kSport) && Is(l, "court")) ChangeBits(m.last_word, {-kBuilding, -kGroup, -kLaw, +kRegion});
  return RebuildAfter(m, rebuild);
}
ActionResult RaiseOrEatDates(RuleMatch& m, FinalRebuild& rebuild) {  // 148
  W l = m.last_word;
  // The first test reads F's text, and the second reads F's class against L's text.
  if (Is(m.first_word, "raise|raised|raises") &&
      (Has(l, kInsect) || Has(l, kBird) || Has(l, kAnimal) || Has(l, kPerson)))
    ChangeBits(m.first_word, {-kIncrease, +kEducation});
  if (Has(m.first_word, kEating) && Is(l, "date|dates")) ChangeBits(m.last_word, {-kTime, +kFruit});
  return RebuildAfter(m, rebuild);
}
ActionResult BroilFood(RuleMatch& m, FinalRebuild& rebuild) {  // 149
  if (Food(m.last_word) != 0 && Is(m.first_word, "broil|broiled|broils")) {
    // F's own food field in egram is set to 0 before kCooking is added.
    SetFieldValue(m.first_word->egram, kFood, 0);
    ChangeBits(m.first_word, {+kCooking});
  }
  return RebuildAfter(m, rebuild);
}
ActionResult CareerAndAct(RuleMatch& m, FinalRebuild& rebuild) {  // 150
  W f = m.first_word;
  // A word tagged 'R' passes the career test even when it is not a person.
  if ((f->tag == 'R' || Has(f, kPerson)) && Is(m.last_word, "career")) ChangeBits(m.last_word, {-kMovement});
  if ((Has(f, kPoverty) || Has(f, kGroup)) && Is(m.last_word, "act")) ChangeBits(m.last_word, {+kLaw});
  return RebuildAfter(m, rebuild);
}
ActionResult AdjectiveNoun(RuleMatch& m, FinalRebuild& rebuild) {  // 151
  object_sense::ApplyRows(object_sense::AdjectiveNounRows(), m.first_word, m.last_word);
  return RebuildAfter(m, rebuild);
}
ActionResult CheckAnApparatus(RuleMatch& m, FinalRebuild& rebuild) {  // 153
  return GuardedVerb(m, rebuild, Has(m.last_word, kApparatus), "check|checked|checks", {+kSeeing});
}
ActionResult DrinkPurl(RuleMatch& m, FinalRebuild& rebuild) {  // 154
  // The guard is on F, the drink, not on L.
  if (!Has(m.first_word, kDrink)) return ActionResult::kGeneric;
  if (Is(m.last_word, "purl")) ChangeBits(m.last_word, {-kSound});
  return RebuildAfter(m, rebuild);
}
ActionResult ConfineACriminal(RuleMatch& m, FinalRebuild& rebuild) {  // 155
  W l = m.last_word;
  // The guard passes when L is a person or a crime. "confine" needs only the guard; "confined"
  // needs both classes. So "confined" with a person who is no crime rebuilds without a change.
  if (!Has(l, kPerson) && !Has(l, kCrime)) return ActionResult::kGeneric;
  if (Is(m.first_word, "confine") || (Is(m.first_word, "confined") && Has(l, kPerson) && Has(l, kCrime)))
    ChangeBits(m.first_word, {+kBuilding, +kCrime});
  return RebuildAfter(m, rebuild);
}
ActionResult CrunchFood(RuleMatch& m, FinalRebuild& rebuild) {  // 156
  W f = m.first_word;
  // The two tests split on tense 1. "gobble" matches in either tense; "crunch" and "crunches" only
  // outside tense 1; "gobbled" only in tense 1. "crunched" never matches.
  if (f->tense != 1 && Food(m.last_word) != 0 && Is(f, "crunch|crunches|gobble"))
    ChangeBits(m.first_word, {-kSound});
  if (f->tense == 1 && Food(m.last_word) != 0 && Is(f, "gobble|gobbled")) ChangeBits(m.first_word, {-kSound});
  return RebuildAfter(m, rebuild);
}
ActionResult BloatWithFood(RuleMatch& m, FinalRebuild& rebuild) {  // 157
  // The same change applies for any food object; kBad and kIncrease are cleared.
  if (Food(m.last_word) != 0 && Is(m.first_word, "bloat|bloated|bloats"))
    ChangeBits(m.first_word, {-kBad, -kIncrease, +kCooking, +kGetting, +kVariantA});
  return RebuildAfter(m, rebuild);
}
ActionResult FerretAnAnimal(RuleMatch& m, FinalRebuild& rebuild) {  // 158
  W l = m.last_word;
  // Any one of bird, fish or animal on L is enough.
  if ((Has(l, kBird) || Has(l, kFish) || Has(l, kAnimal)) && Is(m.first_word, "ferret|ferreted|ferrets"))
    ChangeBits(m.first_word, {-kAnimal, -kMaterial, -kSeeing, +kSpeed, +kMovement});
  return RebuildAfter(m, rebuild);
}
ActionResult FounderOfAnimals(RuleMatch& m, FinalRebuild& rebuild) {  // 159
  // These two tests are mirror images. The first tests "founder" as F with an animal L; the second
  // tests "founder" as L after an animal or organ F. Each test changes the word that reads
  // "founder".
  if (Has(m.last_word, kAnimal) && Is(m.first_word, "founder"))
    ChangeBits(m.first_word, {-kDecrease, +kIllness});
  if ((Has(m.first_word, kAnimal) || Has(m.first_word, kOrgan)) && Is(m.last_word, "founder"))
    ChangeBits(m.last_word, {-kDecrease, +kIllness});
  return RebuildAfter(m, rebuild);
}
ActionResult DustFurniture(RuleMatch& m, FinalRebuild& rebuild) {  // 160
  if (Has(m.last_word, kFurniture) && Is(m.first_word, "dust|dusted|dusts"))
    ChangeBits(m.first_word, {+kCleaning});
  return RebuildAfter(m, rebuild);
}
ActionResult GrowCreatures(RuleMatch& m, FinalRebuild& rebuild) {  // 161
  W l = m.last_word;
  // This is the same change as GrowPlants, reached by a creature object instead of a plant. Only
  // "grow" and "grows" are tested, not "grew" or "grown".
  if ((Has(l, kInsect) || Has(l, kBird) || Has(l, kAnimal) || Has(l, kPerson)) &&
      Is(m.first_word, "grow|grows")) {
    ChangeBits(m.first_word, {-kIncrease});
    SetFieldValue(m.first_word->egram, kVegetation, 1);
  }
  return RebuildAfter(m, rebuild);
}
ActionResult GrowPlants(RuleMatch& m, FinalRebuild& rebuild) {  // 162
  // This test takes any nonzero Plant value. JugAPlant and StewAPlant guard on Plant == 1, so a
  // Plant value of 2 passes here but sends those two to the generic replacement.
  if (Plant(m.last_word) != 0 && Is(m.first_word, "grow|grows")) {
    ChangeBits(m.first_word, {-kIncrease});
    SetFieldValue(m.first_word->egram, kVegetation, 1);
  }
  return RebuildAfter(m, rebuild);
}
ActionResult HailFireSackAPerson(RuleMatch& m, FinalRebuild& rebuild) {  // 163
  // The three form lists share no text, so at most one of these changes applies to F.
  if (Has(m.last_word, kPerson)) {
    if (Is(m.first_word, "hail|hailed|hails")) ChangeBits(m.first_word, {+kGood});
    if (Is(m.first_word, "fire|fired|fires")) ChangeBits(m.first_word, {-kWeapon, +kTaking, +kVariantA});
    if (Is(m.first_word, "sack|sacked|sacks")) ChangeBits(m.first_word, {-kContainer, +kTaking, +kVariantA});
  }
  return RebuildAfter(m, rebuild);
}
ActionResult HangAPerson(RuleMatch& m, FinalRebuild& rebuild) {  // 164
  return GuardedVerb(m, rebuild, Has(m.last_word, kPerson), "hang|hanged", {+kKilling});
}
ActionResult JugAPlant(RuleMatch& m, FinalRebuild& rebuild) {  // 165
  return GuardedVerb(m, rebuild, Plant(m.last_word) == 1, "jug|jugged|jugs", {-kContainer});
}
ActionResult LapADrink(RuleMatch& m, FinalRebuild& rebuild) {  // 166
  return GuardedVerb(m, rebuild, Has(m.last_word, kDrink), "lap|lapped|laps", {-kCover, +kDrink});
}
ActionResult MasterALanguage(RuleMatch& m, FinalRebuild& rebuild) {  // 167
  return GuardedVerb(m, rebuild, Has(m.last_word, kLanguage), "master|mastered|masters",
                     {-kManagement, +kEducation});
}
ActionResult PersonsNoun(RuleMatch& m, FinalRebuild& rebuild) {  // 168
  W f = m.first_word;
  W l = m.last_word;
  if (!Has(f, kPerson)) return ActionResult::kGeneric;
  // Each test below changes L, except the last. L "pansy" after a person has its vegetation field
  // set to 0 and gains kFemale and kBad.
  if (Is(l, "pansy")) {
    SetFieldValue(m.last_word->egram, kVegetation, 0);
    ChangeBits(m.last_word, {+kFemale, +kBad});
  }
  if (Is(l, "tope")) ChangeBits(m.last_word, {-kBuilding, -kReligion, +kBad});
  // The suffix tests catch compounds of the listed endings, on animal or organ nouns only.
  if (Has(l, kAnimal) && EndsIn(l, "wine")) ChangeBits(m.last_word, {+kBad});
  if (Has(l, kOrgan) && (EndsIn(l, "ss") || EndsIn(l, "rse"))) ChangeBits(m.last_word, {+kBad});
  // This test changes F, not L: a person F reading "date" before a time L loses kTree.
  if (Has(l, kTime) && Is(f, "date")) ChangeBits(m.first_word, {-kTree});
  return RebuildAfter(m, rebuild);
}
// Codes 169 and 170 only rebuild when the verb is one of theirs.
ActionResult ScaldFood(RuleMatch& m) {  // 169
  // Only Food == 1 passes, not any nonzero value as in BroilFood. Once past the guard, the scan
  // goes to the end whether or not the verb matched.
  if (Food(m.last_word) != 1) return ActionResult::kGeneric;
  // This calls the parser's rebuild directly, without a FinalRebuild, and only for the scald
  // forms.
  if (Is(m.first_word, "scald|scalded|scalds")) m.parser.RebuildWords();
  return word_actions::ToEnd(m);
}
ActionResult SeizeATown(RuleMatch& m) {  // 170
  if (!Has(m.last_word, kTown)) return ActionResult::kGeneric;
  if (Is(m.first_word, "seize|seized")) m.parser.RebuildWords();
  return word_actions::ToEnd(m);
}
ActionResult StewAPlant(RuleMatch& m, FinalRebuild& rebuild) {  // 171
  return GuardedVerb(m, rebuild, Plant(m.last_word) == 1, "stew|stewed|stews", {-kBad, -kFeeling});
}
ActionResult PrepositionAndNoun(RuleMatch& m, FinalRebuild& rebuild) {  // 174
  W f = m.first_word;
  W l = m.last_word;
  W after_l = Next(l, 1);
  // Once inside, all four tests run, and each writes all three classes, so the last one that holds
  // decides. "on the … of" first gives +kThought, then "of" turns it to +kTaking.
  if (Has(l, kThought) && Has(l, kHoliday) && Has(l, kTaking)) {
    if (Is(f, "on") && Is(Next(f, 1), "the")) ChangeBits(m.last_word, {+kThought, -kHoliday, -kTaking});
    if (Has(after_l, kTime)) ChangeBits(m.last_word, {-kThought, +kHoliday, -kTaking});
    if (Is(f, "on") && Is(after_l, "that")) ChangeBits(m.last_word, {+kThought, -kHoliday, -kTaking});
    if (Is(after_l, "of")) ChangeBits(m.last_word, {-kThought, -kHoliday, +kTaking});
  }
  // The word after F ("air") is changed, not L. That is allowed because it is one of the three
  // rebuilt words.
  if (Is(f, "by") && Is(Next(f, 1), "air")) ChangeBits(kit::Next(m.first_word), {-kGas});
  if (Is(l, "charge") && Is(f, "in|of|without")) ChangeBits(m.last_word, {-kAttack});
  // The suffix leaves off the first letter, so both "convention" and "Convention" match.
  // "nniversary" and "irthday" below work the same way.
  if (Is(f, "at") && EndsIn(l, "onvention")) ChangeBits(m.last_word, {-kAgreement, +kGroup, +kGathering});
  return RebuildAfter(m, rebuild);
}
ActionResult VerbAndItsGain(RuleMatch& m, FinalRebuild& rebuild) {  // 175
  W f = m.first_word;
  // "earn" needs no class, but "earned" also needs kMoney on F. Any verb already carrying kTaking
  // or kGetting gets the flag too.
  if (Has(f, kTaking) || Has(f, kGetting) || Is(f, "inherit|inherited|inherits|win|won|earn") ||
      (Is(f, "earned") && Has(f, kMoney)))
    RuleFlag(*m.first_word, flags::kAcquiringVerb) = 1;
  // "date" with an object that is not a person loses kSeeing; with a person it keeps it.
  if (!Has(m.last_word, kPerson) && Is(f, "date|dated|dating|dates")) ChangeBits(m.first_word, {-kSeeing});
  if (Is(f, "fire|fired|firing|fires") &&
      (EndsIn(m.last_word, "nniversary") || EndsIn(m.last_word, "irthday")))
    ChangeBits(m.first_word, {-kWeapon, +kGood, +kVariantA});
  return RebuildAfter(m, rebuild);
}
ActionResult AdjectiveAfterDeterminer(RuleMatch& m, FinalRebuild& rebuild) {  // 176
  // The word after F is retagged 'A' when its translation holds an 'A'. That word is in the
  // rebuild list, so the new tag reaches the array.
  in_word* next = kit::Next(m.first_word);
  if (TranHas(next, 'A')) next->tag = 'A';
  return RebuildAfter(m, rebuild);
}
// The "else" of the bat test belongs to the bat verbs: bat an eyelid moves,
// bat anything else hits.
ActionResult BatPaveAndPrepare(RuleMatch& m) {  // 191, no rebuild
  W f = m.first_word;
  W l = m.last_word;
  // One step is chosen by L. "batted an eyelid" with an organ as L gets +kMovement; "bat the ball"
  // gets +kHit. Only a word tagged 'V' is changed.
  if (f->tag == 'V' && Is(f, "bat|batted|bats"))
    ChangeBits(m.first_word, {Has(l, kOrgan) ? +kMovement : +kHit});
  if (Is(f, "pave|paved|paving|paves") && Is(l, "way")) ChangeBits(m.last_word, {-kRoad, +kExpectation});
  if (Is(f, "prepare|prepared|preparing|prepares") && Is(l, "ground"))
    ChangeBits(m.last_word, {-kRegion, +kExpectation});
  return word_actions::ToEnd(m);
}
ActionResult VerbObjectLexicon(RuleMatch& m) {  // 206, no rebuild
  // The drop setting of the parser goes with the rows. No rebuild follows, unlike the noun-phrase
  // rows of code 207.
  object_sense::ApplyRows(object_sense::VerbObjectRows(), m.first_word, m.last_word,
                          sense::DropFor(m.parser));
  return word_actions::ToEnd(m);
}
ActionResult NounPhraseLexicon(RuleMatch& m, FinalRebuild& rebuild) {  // 207
  // These rows differ from code 151 in passing the parser's drop setting.
  object_sense::ApplyRows(object_sense::NounPhraseRows(), m.first_word, m.last_word,
                          sense::DropFor(m.parser));
  return RebuildAfter(m, rebuild);
}
ActionResult FastAndLast(RuleMatch& m, FinalRebuild& rebuild) {  // 244
  W f = m.first_word;
  // "fast" as an adjective before a word that is not a time reads as speed; before a time word
  // ("fast day") it keeps kEating.
  if (f->tag == 'A' && Is(f, "fast") && !Has(m.last_word, kTime))
    ChangeBits(m.first_word, {-kEating, +kSpeed});
  // "last" as an adjective loses kMeasure and kConstancy whatever L is.
  if (f->tag == 'A' && Is(f, "last")) ChangeBits(m.first_word, {-kMeasure, -kConstancy});
  return RebuildAfter(m, rebuild);
}

// Each row binds a rule code to its action. Codes 169, 170, 191 and 206 are bound directly and
// handle their rebuild, or skip it, themselves; every other code goes through WithFinalRebuild.
constexpr ActionRow kRows[] = {
    {RuleTable::kWord, 138, "verb with a person object", WithFinalRebuild<PersonObject>},
    {RuleTable::kWord, 139, "pan a person", WithFinalRebuild<PanAPerson>},
    {RuleTable::kWord, 143, "mug a person", WithFinalRebuild<MugAPerson>},
    {RuleTable::kWord, 144, "bear a person", WithFinalRebuild<BearAPerson>},
    {RuleTable::kWord, 145, "mug up a science", WithFinalRebuild<MugUpAScience>},
    {RuleTable::kWord, 146, "mug up a language", WithFinalRebuild<MugUpALanguage>},
    {RuleTable::kWord, 147, "subject and participle", WithFinalRebuild<SubjectAndParticiple>},
    {RuleTable::kWord, 148, "raise creatures, eat dates", WithFinalRebuild<RaiseOrEatDates>},
    {RuleTable::kWord, 149, "broil food", WithFinalRebuild<BroilFood>},
    {RuleTable::kWord, 150, "career and act", WithFinalRebuild<CareerAndAct>},
    {RuleTable::kWord, 151, "adjective and noun", WithFinalRebuild<AdjectiveNoun>},
    {RuleTable::kWord, 153, "check an apparatus", WithFinalRebuild<CheckAnApparatus>},
    {RuleTable::kWord, 154, "drink purl", WithFinalRebuild<DrinkPurl>},
    {RuleTable::kWord, 155, "confine a criminal", WithFinalRebuild<ConfineACriminal>},
    {RuleTable::kWord, 156, "crunch food", WithFinalRebuild<CrunchFood>},
    {RuleTable::kWord, 157, "bloat with food", WithFinalRebuild<BloatWithFood>},
    {RuleTable::kWord, 158, "ferret an animal", WithFinalRebuild<FerretAnAnimal>},
    {RuleTable::kWord, 159, "founder of animals", WithFinalRebuild<FounderOfAnimals>},
    {RuleTable::kWord, 160, "dust furniture", WithFinalRebuild<DustFurniture>},
    {RuleTable::kWord, 161, "grow creatures", WithFinalRebuild<GrowCreatures>},
    {RuleTable::kWord, 162, "grow plants", WithFinalRebuild<GrowPlants>},
    {RuleTable::kWord, 163, "hail, fire, sack a person", WithFinalRebuild<HailFireSackAPerson>},
    {RuleTable::kWord, 164, "hang a person", WithFinalRebuild<HangAPerson>},
    {RuleTable::kWord, 165, "jug a plant", WithFinalRebuild<JugAPlant>},
    {RuleTable::kWord, 166, "lap a drink", WithFinalRebuild<LapADrink>},
    {RuleTable::kWord, 167, "master a language", WithFinalRebuild<MasterALanguage>},
    {RuleTable::kWord, 168, "a person's noun", WithFinalRebuild<PersonsNoun>},
    {RuleTable::kWord, 169, "scald food", ScaldFood},
    {RuleTable::kWord, 170, "seize a town", SeizeATown},
    {RuleTable::kWord, 171, "stew a plant", WithFinalRebuild<StewAPlant>},
    {RuleTable::kWord, 174, "preposition and noun", WithFinalRebuild<PrepositionAndNoun>},
    {RuleTable::kWord, 175, "verb and its gain", WithFinalRebuild<VerbAndItsGain>},
    {RuleTable::kWord, 176, "adjective after a determiner", WithFinalRebuild<AdjectiveAfterDeterminer>},
    {RuleTable::kWord, 191, "bat, pave, prepare", BatPaveAndPrepare},
    {RuleTable::kWord, 206, "verb-object lexicon", VerbObjectLexicon},
    {RuleTable::kWord, 207, "noun-phrase lexicon", WithFinalRebuild<NounPhraseLexicon>},
    {RuleTable::kWord, 244, "fast and last", WithFinalRebuild<FastAndLast>},
};

}  // namespace

// The span views the static array, so it stays valid for the life of the program.
std::span<const ActionRow> ObjectSenseActions() { return kRows; }

}  // namespace qx::rules
