// The lexicons of the verb-object and noun-phrase senses. Texts keep their
// collected spelling, slips included ("dispatcheds", "breaked", "brayes").
#include "rules/tables/object_sense_data.h"

#include "rules/answers/answer_output.h"
#include "rules/driver/class_bits.h"
#include "rules/tag_sense/sense_effects.h"

namespace qx::rules::object_sense {

namespace {

using namespace sense;  // the word tests the rows are written in
using W = const in_word*;

// Shorthand for Next(w, 1), the neighbour one step on from w. The rows use it to read the word
// after F or after L, such as the "of" in "school of" or the clause mark after an "-ies" noun.
W Nx(W w) { return Next(w, 1); }
// A bird, an animal or a person.
bool Creature(W w) { return Has(w, classes::kBird) || Has(w, classes::kAnimal) || Has(w, classes::kPerson); }
// A word counts as bitter if it has the bad class, ends in "itter" (for example "bitter"), or is
// exactly "sour".
bool Bitter(W f) { return Has(f, classes::kBad) || EndsIn(f, "itter") || Is(f, "sour"); }

// An alternation for Is, with the choices separated by '|'. Adjacent literals join at compile
// time, so each piece must keep its trailing '|'. Here "prawning|" and "trawling" join into
// "prawning|trawling".
constexpr const char kFishing[] =
    "fish|angle|prawn|trawl|fished|angled|prawned|trawled|fishes|angles|prawns|trawls|fishing|angling|"
    "prawning|"
    "trawling";
// The verb or the word after it speaks of fishing, eating or cooking.
bool FishingOrEating(W f) {
  // n is the word after the verb. It counts too, so a cooking or eating word, or a fishing "-ing"
  // word, after F is enough.
  W n = Nx(f);
  // The ending tests also take compounds that the exact list lacks. For example, a verb ending in
  // "fished" passes through EndsIn(f, "fished") even though it is not in kFishing.
  return Has(f, classes::kEating) || Has(f, classes::kCooking) || Has(n, classes::kCooking) ||
         Has(n, classes::kEating) || Is(f, kFishing) || EndsIn(f, "fish") || EndsIn(f, "fished") ||
         EndsIn(f, "fishes") || EndsIn(f, "fishing") || Is(n, "fishing|angling|prawning|trawling") ||
         EndsIn(n, "fishing");
}

// Adjective-noun rows: F is the word in front and L the noun. ApplyRows tests every row, not just
// the first that holds, so one pair can take several changes. For example, a bitter word before a
// fruit that is also an organ gets both Bitter rows.
const Row kAdjectiveNounRows[] = {
    {[](W f, W l) { return Has(l, classes::kSpeech) && Is(f, "caustic"); }, "+E3:5"},
    {[](W f, W l) { return Is(f, "lip") && Is(l, "service"); }, "-E3:9 -E2:22 +E3:18"},
    {[](W f, W l) { return Is(f, "wild") && Is(l, "game"); }, "L -E3:27"},
    {[](W f, W l) { return Has(f, classes::kManagement) && Is(l, "arms"); }, "L -E3:9 +E4:29"},
    {[](W f, W l) { return Has(f, classes::kMountain) && Is(l, "stream|streams"); },
     "tag=A L tag=N -E5:7 +E1:21"},
    {[](W f, W l) { return Bitter(f) && ((Food(l) == 1) || (Plant(l) == 1) || Has(l, classes::kFruit)); },
     "flag29"},
    {[](W f, W l) {
       // This is the second Bitter row. It is tested after the food, plant and fruit row, so an L
       // in both groups takes "flag29" first and then this change.
       return Bitter(f) && (Has(l, classes::kSpeech) || Has(l, classes::kOrgan) || Is(l, "face"));
     },
     "+E3:5 +E2:11"},
    {[](W f, W l) { return Has(f, classes::kMountain) && Is(l, "pass|passes"); },
     "tag=A L tag=N -E5:7 +E5:17"},
    {[](W f, W l) {
       // F must carry tag 'O' or 'M', and L must have the end class and end in "oal" or "oals".
       // For example, "goals" passes by its ending alone, with no exact-text test.
       return (Tag(f, 'O') || Tag(f, 'M')) && Has(l, classes::kEnd) &&
              (EndsIn(l, "oal") || EndsIn(l, "oals"));
     },
     "L -E2:6 +E3:21"},
    {[](W f, W l) { return Is(f, "last") && EndsIn(l, "traw"); }, "tag=A L +E2:6"},
    {[](W f, W l) { return Is(f, "blue") && Has(l, classes::kOrgan) && EndsIn(l, "lood"); },
     "-E5:4 +E4:10 L -E3:9 +E1:10"},
    {[](W f, W l) { return Has(f, classes::kMetal) && Is(l, "mine"); }, "tag=A L tag=N -E4:29 +E4:22"},
    {[](W f, W l) { return Tag(f, 'K') && TranHas(l, 'V') && Tag(Nx(l), '*'); }, "L tag=V"},
    {[](W f, W l) { return Is(f, "very") && TranHas(l, 'V') && Tag(Nx(l), '*'); }, "L tag=D"},
    {[](W f, W l) { return Tag(f, 'B') && TranHas(l, 'N'); }, "L tag=V"},
    {[](W f, W l) { return (Tag(f, 'd') || Tag(f, 'D')) && TranHas(l, 'A'); }, "L tag=A"},
    // An adjective, noun or possible adjective before a word in "-ies" that
    // ends the clause: the "-ies" word is a plural noun, not a verb. (The
    // ending and the clause end bind every alternative for F: a noun before
    // any verb is no adjective.)
    {[](W f, W l) {
       return (Tag(f, 'A') || Tag(f, 'N') || TranHas(f, 'A')) && EndsIn(l, "ies") &&
              (Tag(Nx(l), ';') || Tag(Nx(l), ',') || Tag(Nx(l), '*'));
     },
     "tag=A L tag=N"},
};

// Verb-object rows: F is the verb and L its object. Is compares whole texts, so each verb is
// listed in every form the row should take: base, "-s", "-ing" and past.
const Row kVerbObjectRows[] = {
    {[](W f, W l) {
       // The "with|of" alternative reads only the word after the verb and ignores L. So a speech
       // verb followed by "with" holds whatever the object is.
       return Has(f, classes::kSpeech) && (Has(l, classes::kLanguage) || Is(Nx(f), "with|of"));
     },
     "vf=1"},
    {[](W f, W l) { return Has(f, classes::kThrow) && Is(l, "spell|spells"); }, "L flag20"},
    {[](W f, W l) { return Is(f, "spell") || (Is(f, "spells") && Is(l, "word|letter|check")); }, "+E3:31"},
    {[](W f, W l) {
       // The object is tested first here. "present" or "gift" after a delivery or getting verb
       // holds.
       return Is(l, "present|gift") && (Has(f, classes::kDelivery) || Has(f, classes::kGetting));
     },
     "L vf=1"},
    {[](W, W l) { return Is(l, "still|stills"); }, "L flag20"},
    {[](W f, W l) {
       // Creature(l) adds birds, animals and persons to the building, country, vehicle, ship,
       // name, town and region classes.
       return Is(f,
                 "save|salvage|redeem|rescue|saves|salvages|redeems|rescues|saving|salvaging|redeeming|"
                 "rescuing|"
                 "saved|salvaged|redeemed|rescued") &&
              (Has(l, classes::kBuilding) || Has(l, classes::kCountry) || Has(l, classes::kVehicle) ||
               Has(l, classes::kShip) || Has(l, classes::kName) || Has(l, classes::kTown) ||
               Has(l, classes::kRegion) || Creature(l));
     },
     "vf=1"},
    {[](W f, W l) {
       // Only a creature object holds here, so "raise" before a non-creature object is left to the
       // other rows.
       return Is(f,
                 "raise|rear|parent|raises|rears|raising|rearing|parenting|parents|raised|reared|parented") &&
              Creature(l);
     },
     "vf=1"},
    {[](W f, W l) { return Is(f, "top|topped|topping|tops") && (Has(l, classes::kTree) || (Plant(l) == 1)); },
     "-E1:12 +E2:14"},
    {[](W f, W l) {
       // All four tests must hold. L must be in both the law and the writing classes and end in
       // "aw" (for example "law"), and the verb list includes "broke" and "broken".
       return Has(l, classes::kLaw) && Has(l, classes::kWriting) && EndsIn(l, "aw") &&
              Is(f, "break|breaks|broke|broken|breaking");
     },
     "-E2:9 -E2:12 -E3:29 +E2:31 L -E2:17 -E3:31 +E3:22"},
    {[](W f, W l) {
       // The verb forms of "dump" and "deck" share one row, taking an animal or person object.
       return Is(f, "dump|dumped|dumps|dumping|deck|decked|decks|decking") &&
              (Has(l, classes::kAnimal) || Has(l, classes::kPerson));
     },
     "-E3:27 +E2:22"},
    {[](W f, W l) {
       // Fish are named apart because Creature covers only birds, animals and persons.
       return Is(f, "dispatch|dispatched|dispatcheds|dispatching") && (Has(l, classes::kFish) || Creature(l));
     },
     "-E1:30 +E3:13"},
    {[](W f, W) { return Is(Nx(f), "on|to|for|towards") && Is(f, "head|headed|heading|heads"); },
     "-E3:11 +E5:7"},
    {[](W f, W l) { return Is(f, "hunt|hunted|hunts") && Is(l, "game|games"); }, "L flag22 -E3:27"},
    {[](W f, W l) { return Is(f, "dunk|dunked|dunks|dunking") && EndsIn(l, "ball"); }, "+E4:29"},
    {[](W f, W l) { return Is(l, "drag|drags") && Is(f, "dress|dressed|dresses|wear|wears|wore"); },
     "L +E5:31"},
    {[](W f, W l) {
       return Is(f, "full|fulled|fulls|fulling") && (Has(l, classes::kMaterial) || Has(l, classes::kClothes));
     },
     "+E5:20"},
    {[](W f, W l) { return Has(l, classes::kPerson) && Is(f, "succeed|succeeds|succeeded|succeeding"); },
     "vf=1"},
    {[](W f, W l) { return Is(f, "entitle|entitles|entitled|entitling") && Creature(l); }, "vf=1"},
    {[](W f, W l) {
       // Plant(l) == 1 counts only the value 1, so any other nonzero result from Plant does not
       // make L a plant here.
       return Is(f, "tail|tailed|tailing|tails") &&
              (Has(l, classes::kTree) || Has(l, classes::kFruit) || (Plant(l) == 1));
     },
     "-E5:7 -E5:3 +E2:14"},
    {[](W f, W l) { return Is(f, "wound|wind|winds|winding") && Creature(l); }, "vf=1"},
    {[](W f, W l) { return Has(l, classes::kSpeech) && Is(f, "snap|snapped|snaps"); },
     "flag20 -E5:21 +E1:11"},
    {[](W f, W l) {
       // "bill" is reached only through the Is alternative. "billed" and "billing" pass either
       // way, and longer words pass by their endings.
       return Has(f, classes::kGetting) && (EndsIn(l, "billing") || EndsIn(l, "billed") ||
                                            EndsIn(l, "bills") || Is(l, "bill|billed|billing"));
     },
     "L vf=1"},
    {[](W f, W l) {
       // EndsIn(l, "lead") already takes "lead", and endings also take longer words such as
       // "misleads". The Is list adds nothing past the endings.
       return Has(f, classes::kMaking) && (EndsIn(l, "leading") || EndsIn(l, "leads") || EndsIn(l, "lead") ||
                                           Is(l, "lead|leads|leading"));
     },
     "L vf=1"},
    {[](W f, W l) {
       // This row follows the "lead" row, so a making verb whose object is both a lead word and a
       // listed class takes both changes, in table order.
       return Has(f, classes::kMaking) &&
              (Has(l, classes::kShip) || Has(l, classes::kBuilding) || Has(l, classes::kConstruction) ||
               Has(l, classes::kVehicle) || Has(l, classes::kTool));
     },
     "vf=1"},
    {[](W f, W l) {
       // The first "acquire" row covers knowledge-like objects. The row after it covers groups and
       // buildings, and an object in both sets takes "+E1:24" and then "vf=1".
       return Is(f, "acquire|acquired|acquires|acquiring") &&
              (Has(l, classes::kScience) || Has(l, classes::kLanguage) || Has(l, classes::kEducation) ||
               Has(l, classes::kKnowledge));
     },
     "+E1:24"},
    {[](W f, W l) {
       // This row has the same verb list as the row before, with a different object set.
       return Is(f, "acquire|acquired|acquires|acquiring") &&
              (Has(l, classes::kGroup) || Has(l, classes::kBuilding));
     },
     "vf=1"},
    {[](W f, W l) {
       // A person object counts as well as groups, unions and military words.
       return Is(f, "join|enlist|joined|enlisted|joins|enlists|joining|enlisting") &&
              (Has(l, classes::kGroup) || Has(l, classes::kUnion) || Has(l, classes::kMilitary) ||
               Has(l, classes::kPerson));
     },
     "vf=1"},
    {[](W f, W l) {
       // Any one listed class holds, as do food (Plant-style value 1 from Food) and the exact text
       // "ball".
       return Is(f, "pass|passed|passes|passing") &&
              (Has(l, classes::kMusicalInstrument) || Has(l, classes::kContainer) ||
               Has(l, classes::kFruit) || Has(l, classes::kDrink) || Has(l, classes::kMoney) ||
               Has(l, classes::kJewellery) || Has(l, classes::kApparatus) || Has(l, classes::kTool) ||
               (Food(l) == 1) || Is(l, "ball"));
     },
     "vf=1"},
    {[](W f, W l) {
       // The verb list here differs from the law-breaking row: it has "breaked" but not "broke" or
       // "broken".
       return Is(f, "break|breaks|breaked|breaking") && (Has(l, classes::kVehicle) || Has(l, classes::kShip));
     },
     "vf=1"},
    {[](W f, W l) {
       // There are two "draw" rows. A vehicle or ship object takes "vf=1" here, and money or
       // "benefit(s)" takes "+E5:21" in the next row.
       return Is(f, "draw|drawn|draws|drew|drawing") && (Has(l, classes::kVehicle) || Has(l, classes::kShip));
     },
     "vf=1"},
    {[](W f, W l) {
       return Is(f, "draw|drawn|draws|drew|drawing") &&
              (Has(l, classes::kMoney) || Is(l, "benefit|benefits"));
     },
     "+E5:21"},
    {[](W f, W l) {
       // Lake or gas objects hold for the forms of "pipe".
       return Is(f, "pipe|pipes|piped|piping") && (Has(l, classes::kLake) || Has(l, classes::kGas));
     },
     "vf=1"},
    {[](W f, W l) {
       // Building or room objects hold for "let", "lets" and "letting".
       return Is(f, "let|lets|letting") && (Has(l, classes::kBuilding) || Has(l, classes::kRoom));
     },
     "vf=1"},
    {[](W f, W l) { return Is(f, "say") && Is(l, "mass"); }, "L vf=1"},
    {[](W f, W l) {
       return Is(f, "service|servicing|services|serviced") &&
              (Has(l, classes::kMusicalInstrument) || Has(l, classes::kVehicle) ||
               Has(l, classes::kApparatus));
     },
     "vf=1"},
    {[](W f, W l) {
       // A holiday or time object sets "vf=1" and also clears E2:16 in the same change.
       return Is(f, "spend|spends|spent|spending") && (Has(l, classes::kHoliday) || Has(l, classes::kTime));
     },
     "vf=1 -E2:16"},
    {[](W f, W l) {
       return Is(f, "board|boarded|boards|boarding") && (Has(l, classes::kVehicle) || Has(l, classes::kShip));
     },
     "flag20"},
    {[](W f, W l) {
       // There are two "hail" rows. Both add +E2:12 and differ in their other change: countries
       // and towns here, vehicles and ships next.
       return Is(f, "hail|hailed|hailing|hails") && (Has(l, classes::kCountry) || Has(l, classes::kTown));
     },
     "+E5:7 +E2:12"},
    {[](W f, W l) {
       return Is(f, "hail|hailed|hailing|hails") && (Has(l, classes::kVehicle) || Has(l, classes::kShip));
     },
     "+E3:2 +E2:12"},
    {[](W f, W l) {
       // There are two "fix" rows. Machines and vehicles take "flag20" here, and constancy, time
       // or agreement objects take "vf=1" next.
       return Is(f, "fix|fixed|fixing|fixes") &&
              (Has(l, classes::kApparatus) || Has(l, classes::kVehicle) || Has(l, classes::kShip));
     },
     "flag20"},
    {[](W f, W l) {
       return Is(f, "fix|fixed|fixing|fixes") &&
              (Has(l, classes::kConstancy) || Has(l, classes::kTime) || Has(l, classes::kAgreement));
     },
     "vf=1"},
    {[](W f, W l) {
       // Vehicle or apparatus objects hold for the forms of "boot".
       return Is(f, "boot|booted|boots|booting") &&
              (Has(l, classes::kVehicle) || Has(l, classes::kApparatus));
     },
     "flag20"},
    {[](W f, W l) {
       // The plant test again requires Plant(l) to be exactly 1.
       return Is(f, "bray|brayes|brays|braying") &&
              ((Plant(l) == 1) || Has(l, classes::kFruit) || Has(l, classes::kSeed));
     },
     "flag20"},
    {[](W f, W l) {
       // Country, union or person objects hold here, the same object set as the next row.
       return Is(f, "fulminate|fulminated|fulminates|fulminating") &&
              (Has(l, classes::kCountry) || Has(l, classes::kUnion) || Has(l, classes::kPerson));
     },
     "flag20"},
    {[](W f, W l) {
       // This verb list has the base, past and "-s" forms only.
       return Is(f, "employ|hire|engage|employed|hired|engaged|employs|hires|engages") &&
              (Has(l, classes::kCountry) || Has(l, classes::kUnion) || Has(l, classes::kPerson));
     },
     "flag20"},
    {[](W f, W l) {
       // "snow" is matched by its text, alongside the medicament and smell classes.
       return Is(f, "snort|snorted|snorting|snorts") &&
              (Has(l, classes::kMedicament) || Has(l, classes::kSmell) || Is(l, "snow"));
     },
     "+E2:1 -E3:2"},
    {[](W f, W l) { return Is(f, "fuss|fussed|fusses|fussing") && Creature(l); }, "+E4:6 -E3:5"},
    {[](W f, W l) { return Is(l, "hash|hashes") && (Has(f, classes::kEating) || Has(f, classes::kCooking)); },
     "L food=1 -E4:25"},
    {[](W f, W l) {
       // Material or clothes objects hold, the same object set as the "full" row above.
       return Is(f, "press|pressed|presses|pressing") &&
              (Has(l, classes::kMaterial) || Has(l, classes::kClothes));
     },
     "flag20"},
    {[](W f, W l) { return Has(l, classes::kRoad) && Is(f, "mince|minced|minces|mincing"); }, "+E5:7 -E2:14"},
    {[](W f, W l) { return Has(l, classes::kFurniture) && Is(f, "resume|resumed|resumes|resuming"); },
     "+E5:21 -E3:12"},
    {[](W f, W l) { return Has(l, classes::kWork) && Is(f, "resume|resumed|resumes|resuming"); },
     "-E5:21 +E3:12"},
    {[](W f, W l) { return Has(l, classes::kChoice) && Is(f, "rig|rigged|rigs|rigging"); }, "-E4:22 +E3:18"},
    {[](W f, W l) {
       // This change ends in "drop". Under sense::Drop::kDrop that step runs, and under kKeep
       // ApplyRows keeps the word.
       return Is(l, "toe|toes") && Is(f, "step|trample|tread|stepped|trampled|treaded|steps|tramples|treads");
     },
     "+E2:11 +E3:5 -E5:7 -E2:24 L drop"},
    {[](W f, W l) {
       // L must have all three classes (fish, voice, animal), and the verb must pass
       // FishingOrEating, which also reads the word after the verb.
       return Has(l, classes::kFish) && Has(l, classes::kVoice) && Has(l, classes::kAnimal) &&
              FishingOrEating(f);
     },
     "L -E1:25 -E3:6 +E3:16"},
    {[](W f, W l) { return Has(l, classes::kFish) && Has(l, classes::kJewellery) && FishingOrEating(f); },
     "L -E5:14 +E3:16"},
    {[](W f, W l) { return Has(f, classes::kMovement) && Has(l, classes::kRoom) && Has(l, classes::kShip); },
     "-E6:0"},
    {[](W f, W l) {
       // The bird rows that follow all test L's bird class together with a second class of L and a
       // class or text of the verb.
       return Has(l, classes::kBird) && (Plant(l) == 1) &&
              (Has(f, classes::kGathering) || Has(f, classes::kEating));
     },
     "-E5:8"},
    {[](W f, W l) {
       // L must be in both the bird and tree classes, with a speed or movement verb.
       return Has(l, classes::kBird) && Has(l, classes::kTree) &&
              (Has(f, classes::kSpeed) || Has(f, classes::kMovement));
     },
     "-E3:10"},
    {[](W f, W l) { return Has(f, classes::kWork) && Has(l, classes::kBird) && Has(l, classes::kTool); },
     "-E5:8"},
    {[](W f, W l) {
       // A work verb with an L in both the bird and construction classes holds here. The row
       // before does the same for the bird and tool classes, with the same change.
       return Has(f, classes::kWork) && Has(l, classes::kBird) && Has(l, classes::kConstruction);
     },
     "-E5:8"},
    {[](W f, W l) {
       // The wearing verb is matched by text and includes "worn".
       return Has(l, classes::kBird) && Has(l, classes::kClothes) && Is(f, "wear|wears|wore|worn|wearing");
     },
     "L -E5:8"},
    {[](W f, W l) {
       // Only the exact text "rock" holds, after a musical-instrument, music or dance word.
       return Is(l, "rock") &&
              (Has(f, classes::kMusicalInstrument) || Has(f, classes::kMusic) || Has(f, classes::kDance));
     },
     "L -E3:25"},
    {[](W f, W l) { return Has(l, classes::kApparatus) && Is(f, "charge|charged|charges"); }, "-E3:14"},
    {[](W f, W l) {
       // There are two "plant" rows, which set plant to 0 and to 1. A word in both sets of classes
       // takes plant=0 first and then plant=1, because rows run in table order.
       return Is(l, "plant|plants") &&
              (Has(f, classes::kEntrance) || Has(f, classes::kConstruction) || Has(f, classes::kMaking));
     },
     "L plant=0 -E1:12"},
    {[](W f, W l) {
       // This row is tested after the plant=0 row, so its plant=1 is applied last when both hold.
       return Is(l, "plant|plants") &&
              (Has(f, classes::kGathering) || Has(f, classes::kSeed) || Has(f, classes::kLake) ||
               Has(f, classes::kIncrease) || Has(f, classes::kEating));
     },
     "L plant=1 -E1:12 -E4:12 -E4:30"},
    {[](W f, W l) { return Has(l, classes::kPosedAsMade) && Is(f, "pose|posed|posing|poses"); },
     "-E1:12 -E1:19 +E2:31"},
    {[](W f, W l) { return Has(l, classes::kSpeech) && Is(f, "pose|posed|posing|poses"); }, "+E1:12 -E1:19"},
    {[](W f, W l) { return Has(l, classes::kPosedAsPut) && Is(f, "pose|posed|posing|poses"); },
     "+E1:12 -E1:19"},
    {[](W f, W l) { return Has(l, classes::kTime) && Is(f, "pose|posed|posing|poses"); },
     "-E1:12 -E1:19 +E2:6 +E2:12"},
    {[](W f, W l) {
       // The six "pose" rows can overlap. "poses as" with a person L takes "+E1:12 … -E1:19" here,
       // and then the next row's "-E1:12 +E1:19" is applied after it.
       return Is(f, "pose|posed|posing|poses") && (Has(l, classes::kPerson) || Has(l, classes::kName));
     },
     "+E1:12 +E2:28 -E1:19"},
    {[](W f, W) { return Is(f, "pose|posed|posing|poses") && Is(Nx(f), "as"); }, "-E1:12 +E1:19"},
    {[](W f, W l) { return Is(f, "score|scored|scoring|scores") && (EndsIn(l, "oals") || EndsIn(l, "oal")); },
     "L -E2:6"},
};

// Noun-phrase rows: F and L are neighbours in one phrase. The first four rows read "tear" both
// ways: as L after a possessive or "full", and as F before "eyes" or "face".
const Row kNounPhraseRows[] = {
    {[](W f, W l) { return Is(f, "his|her|your|my|their") && Is(l, "tear|tears"); }, "L vf=1"},
    {[](W f, W l) { return Is(l, "eyes") && Is(f, "tear|tears"); }, "vf=1"},
    {[](W f, W l) { return Is(l, "face") && Is(f, "tear|tears"); }, "vf=1"},
    {[](W f, W l) { return Is(f, "full") && Is(l, "tear|tears"); }, "L vf=1"},
    {[](W f, W l) { return Is(f, "on") && Is(l, "leave"); }, "L +E4:5 -E2:24"},
    {[](W f, W l) { return Is(f, "on") && Is(l, "lounge"); }, "L -E6:0"},
    {[](W f, W l) { return Is(f, "sour") && Is(l, "face|look"); }, "+E2:11 +E3:5"},
    {[](W f, W l) { return Is(f, "in") && Is(l, "lounge"); }, "L -E6:4"},
    {[](W f, W l) {
       // The change is only "drop", so with sense::Drop::kKeep this row changes nothing.
       return Has(l, classes::kName) && Has(l, classes::kPerson) && Is(f, "miss|misses|mr|mrs|sir");
     },
     "drop"},
    {[](W f, W l) {
       // F must be "school" with "of" right after it, and L a bird, insect or fish.
       return Is(f, "school") && Is(Nx(f), "of") &&
              (Has(l, classes::kBird) || Has(l, classes::kInsect) || Has(l, classes::kFish));
     },
     "flag20 -E4:12 -E2:30"},
    {[](W f, W l) { return Is(f, "in") && Is(l, "nick"); }, "L +E4:12 +E3:22 -E2:14"},
    {[](W f, W l) { return Is(f, "in") && Is(l, "spring"); }, "L flag20 -E3:12"},
    {[](W f, W l) {
       return (Plant(l) == 1) || (Is(f, "spring") && (Is(l, "time|weather") || Has(l, classes::kTime)));
     },
     "flag20 -E3:12"},
    {[](W f, W l) { return Has(f, classes::kLake) && Is(l, "spring"); }, "L flag21 -E3:12 -E3:29"},
    {[](W f, W l) { return Is(f, "game") && (Has(l, classes::kBird) || Has(l, classes::kAnimal)); },
     "flag22 -E3:27"},
    {[](W f, W l) { return Is(f, "wild") && Is(l, "game"); }, "L flag22 -E3:27"},
    {[](W f, W l) { return Is(f, "in") && Is(l, "sentence"); }, "L -E2:17 -E2:27"},
    {[](W f, W l) { return Is(f, "lifelong") && Is(l, "sentence"); }, "L +E2:17 -E3:31"},
    {[](W f, W l) { return Has(f, classes::kVehicle) && Is(l, "overhaul|overhauled|overhauling|overhauls"); },
     "L flag20 -E2:31"},
    {[](W f, W l) { return Is(f, "cold|warm") && Is(l, "spell|spells"); }, "L vf=1"},
    {[](W f, W l) {
       // L must be exactly "plant" or "plants", after a medicament, chemical or metal word, and
       // the change sets plant=0.
       return Is(l, "plant|plants") &&
              (Has(f, classes::kMedicament) || Has(f, classes::kChemical) || Has(f, classes::kMetal));
     },
     "L -E1:12 plant=0 +E4:12"},
    {[](W f, W l) { return Has(f, classes::kPerson) && Is(Nx(f), "of") && Is(l, "means"); }, "L +E4:10"},
    {[](W f, W l) { return Has(l, classes::kMovement) && Is(f, "means") && Is(Nx(f), "of"); }, "+E5:26"},
    {[](W f, W l) { return !Has(l, classes::kMovement) && Is(f, "means") && Is(Nx(f), "of"); }, "+E3:23"},
    {[](W f, W l) {
       // The "means to" pair splits on L's classes. Payment or acquaintance gives +E4:1, while the
       // next row requires movement and excludes both classes, so only one of the two can hold.
       return Is(f, "means") && Is(Nx(f), "to") &&
              (Has(l, classes::kPayment) || Has(l, classes::kAcquaintance));
     },
     "+E4:1"},
    {[](W f, W l) {
       // The explicit negations keep this row off any L that the row before already took. The two
       // "means of" rows above split on movement the same way.
       return Has(l, classes::kMovement) && !Has(l, classes::kAcquaintance) && !Has(l, classes::kPayment) &&
              Is(f, "means") && Is(Nx(f), "to");
     },
     "+E5:26"},
    {[](W f, W l) { return Has(f, classes::kMovement) && Is(l, "means"); }, "L +E5:26"},
    {[](W f, W l) { return Has(f, classes::kTown) && EndsIn(l, "apital"); }, "L -E4:1"},
    {[](W f, W l) { return Is(f, "tank") && (Has(l, classes::kGroup) || Has(l, classes::kMilitary)); },
     "-E4:0"},
    {[](W f, W) { return Is(f, "n501y|d614g|p314l"); }, "+E5:28"},
    {[](W f, W l) {
       // F must be an organ ending in "eart" (for example "heart"), and L a continent, country,
       // region or town.
       return Has(f, classes::kOrgan) && EndsIn(f, "eart") &&
              (Has(l, classes::kContinent) || Has(l, classes::kCountry) || Has(l, classes::kRegion) ||
               Has(l, classes::kTown));
     },
     "-E3:9 tran=center"},
    {[](W f, W l) {
       // "between" must come right after the settlement word, and L must be a country, union or
       // person.
       return Has(f, classes::kTown) && EndsIn(f, "ettlement") && Is(Nx(f), "between") &&
              (Has(l, classes::kCountry) || Has(l, classes::kUnion) || Has(l, classes::kPerson));
     },
     "-E5:30 +E2:26"},
    {[](W f, W l) {
       // "of" must follow "term", and L must be a building or a measure.
       return Is(f, "term") && Is(Nx(f), "of") && (Has(l, classes::kBuilding) || Has(l, classes::kMeasure));
     },
     "-E3:31 +E3:29"},
    {[](W f, W l) { return BeginsUpper(l) && Is(f, "book") && Is(Nx(f), "of") && Is(l, "job"); },
     "L -E4:30 -E2:22 +E4:11"},
};

}  // namespace

// Each accessor returns a span over its whole static table, in declared order, and ApplyRows keeps
// that order.
std::span<const Row> AdjectiveNounRows() { return kAdjectiveNounRows; }
std::span<const Row> VerbObjectRows() { return kVerbObjectRows; }
std::span<const Row> NounPhraseRows() { return kNounPhraseRows; }

// Unlike the place table, where the first holding row answers, this loop applies every row that
// holds. f and l are changed in place, so each later test sees the changes of the rows before it.
void ApplyRows(std::span<const Row> rows, in_word* f, in_word* l, sense::Drop drop) {
  // There is no early exit, so a pair can collect changes from any number of rows.
  for (const Row& row : rows) {
    // sense::After(f) supplies the third word the change acts on, the one the header calls F+.
    // drop is passed on unchanged to every change.
    if (row.holds(f, l)) sense::ApplyChange(row.change, f, sense::After(f), l, drop);
  }
}

}  // namespace qx::rules::object_sense
