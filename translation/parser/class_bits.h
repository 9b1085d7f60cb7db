// The meaning of the semantic class bits and of the rule flags of a word.
//
// Words 1 to 6 of a word's egram record carry, beside its grammar bits, one
// bit per semantic class. The dictionary's grammar codes set them when the
// word is looked up; the sentence rules' actions set and clear them to fit
// the word's reading, and the answers test them. How a bit reads depends on
// the word: on a noun it names a class of things, on a noun that also has
// kPerson a kind of person, on a verb a class of actions. kGood, kBad and the
// three variant marks narrow another class (speech with kVariantA is ask,
// with kVariantB refuse, with kVariantC answer, with kBad quarrel). A word
// may carry several classes at once.
//
// The rules also set or test bits that have no class name: word 1 bits 15,
// 17, 18; word 2 bit 19; word 4 bit 4; word 5 bit 27; word 6 bits 7, 8, 10,
// 12, 14, 21, 23, 25, 27, 28. Those that code tests are named below by their
// use.
//
// Rule flags are one-byte marks of a word, numbered 1 to 32, 0 when the word
// is made and set by the sentence rules; flag N is rule_flags[N - 1].
#pragma once

#include <array>
#include <cstdint>

#include "kernel/gram_record.h"
#include "kernel/word.h"

namespace qx::parser {

// Bit `bit` (0 = lowest) of word `word` of an egram record, read and written
// on the record with Has, Set and Clear (kernel/gram_record.h).
using gram_bits::ClassBit;
using gram_bits::Clear;
using gram_bits::Has;
using gram_bits::Set;

// Bits `shift` and `shift` + 1 of word `word` of an egram record. The food
// and vegetation fields name their class when they hold 1 (not merely when
// they are not 0).
struct ClassField {
  std::uint8_t word;
  std::uint8_t shift;
};

inline unsigned FieldValue(const GRAM_RECORD& g, ClassField f) { return (g.w[f.word] >> f.shift) & 3u; }
inline void SetFieldValue(GRAM_RECORD& g, ClassField f, unsigned value) {
  g.w[f.word] = (g.w[f.word] & ~(3u << f.shift)) | ((value & 3u) << f.shift);
}
// The class of a food or vegetation field: the field holds 1.
inline bool Has(const GRAM_RECORD& g, ClassField f) { return FieldValue(g, f) == 1; }

// The same on a word's egram record; a missing word has no bit, and a write
// to it is dropped.
inline bool Has(const in_word* w, ClassBit c) { return w != nullptr && Has(w->egram, c); }
inline bool Has(const in_word* w, ClassField f) { return w != nullptr && Has(w->egram, f); }
inline void Set(in_word* w, ClassBit c) {
  if (w != nullptr) Set(w->egram, c);
}
inline void Clear(in_word* w, ClassBit c) {
  if (w != nullptr) Clear(w->egram, c);
}

namespace classes {

// Word 1.
// male; as a person: man.
inline constexpr ClassBit kMale{1, 0};
// female; as a person: woman.
inline constexpr ClassBit kFemale{1, 1};
// food; 'more about food' offer (a two-bit field holding 1).
inline constexpr ClassField kFood{1, 2};
// vegetation; on a verb: plant (a two-bit field holding 1).
inline constexpr ClassField kVegetation{1, 4};
// singular.
using gram_bits::kSingular;
// plural.
using gram_bits::kPlural;
// The grammatical person, 1 to 3 (a two-bit field).
inline constexpr ClassField kGrammaticalPerson{1, 8};
// A human being; on such a word the other class bits name kinds of person.
inline constexpr ClassBit kPerson{1, 10};
// speech; as a person: speaker; on a verb: say, tell, speak, talk.
inline constexpr ClassBit kSpeech{1, 11};
// on a verb: put; add, fill, press with the modifiers.
inline constexpr ClassBit kPut{1, 12};
// decoration; on a verb: decorate.
inline constexpr ClassBit kDecoration{1, 13};
// change; on a verb: change.
inline constexpr ClassBit kChange{1, 14};
// power, strength; on a verb: strengthen.
inline constexpr ClassBit kPower{1, 16};
// show; on a verb: show.
inline constexpr ClassBit kShow{1, 19};
// hearing; on a verb: hear.
inline constexpr ClassBit kHearing{1, 20};
// river; place class of the where-is answers.
inline constexpr ClassBit kRiver{1, 21};
// throw; on a verb: throw, chase.
inline constexpr ClassBit kThrow{1, 22};
// as a person: acquaintance; on a verb: live.
inline constexpr ClassBit kAcquaintance{1, 23};
// knowledge; on a verb: know.
inline constexpr ClassBit kKnowledge{1, 24};
// voice.
inline constexpr ClassBit kVoice{1, 25};
// cleverness; as a person: clever person.
inline constexpr ClassBit kCleverness{1, 26};
// trade; shop (with kBuilding).
inline constexpr ClassBit kTrade{1, 27};
// choice; on a verb: choose.
inline constexpr ClassBit kChoice{1, 28};
// particle.
inline constexpr ClassBit kParticle{1, 29};
// transfer; on a verb: send.
inline constexpr ClassBit kTransfer{1, 30};
// blow; on a verb: blow.
inline constexpr ClassBit kBlow{1, 31};
// Not a class: the word keeps its form (a noun no plural, a verb no -ed
// ending); with it or kVerbCodeL a past form may read as a participle.
inline constexpr ClassBit kUninflected{1, 17};
// Not a class the answers name: a thing that "pose" makes (pose a threat);
// with it "pose" reads as making.
inline constexpr ClassBit kPosedAsMade{1, 15};

// Word 2.
// smell; on a verb: smell; aroma (good), stink (bad).
inline constexpr ClassBit kSmell{2, 1};
// meat; with kFood.
inline constexpr ClassBit kMeat{2, 2};
// border.
inline constexpr ClassBit kBorder{2, 3};
// constancy; on a verb: continue.
inline constexpr ClassBit kConstancy{2, 4};
// cover; on a verb: cover.
inline constexpr ClassBit kCover{2, 5};
// end; on a verb: end, stop, close, cancel.
inline constexpr ClassBit kEnd{2, 6};
// nation, nationality; currency and language answers.
inline constexpr ClassBit kNation{2, 7};
// gathering, storage; on a verb: gather, store, join.
inline constexpr ClassBit kGathering{2, 8};
// damage, injury; on a verb: damage, break, destroy, injure.
inline constexpr ClassBit kDamage{2, 9};
// good (modifier); as a person: good person; on a verb: praise.
inline constexpr ClassBit kGood{2, 10};
// feeling, emotion; on a verb: feel; anger (bad).
inline constexpr ClassBit kFeeling{2, 11};
// variant mark A; as a person: doctor; where-is: 'clinic'.
inline constexpr ClassBit kVariantA{2, 12};
// art.
inline constexpr ClassBit kArt{2, 13};
// cut; on a verb: cut, scratch, separate.
inline constexpr ClassBit kCut{2, 14};
// alcohol.
inline constexpr ClassBit kAlcohol{2, 15};
// delivery, sale; on a verb: give, lend, sell.
inline constexpr ClassBit kDelivery{2, 16};
// law, court; as a person: lawyer, judge; on a verb: judge, blame.
inline constexpr ClassBit kLaw{2, 17};
// cooking; on a verb: cook.
inline constexpr ClassBit kCooking{2, 18};
// Not a class the answers name: a thing that "pose" puts forward (pose a
// case); with it "pose" reads as put.
inline constexpr ClassBit kPosedAsPut{2, 19};
// seeing; as a person: witness; on a verb: see, look, find, meet, visit, read, search; where-is: 'on the
// scene'.
inline constexpr ClassBit kSeeing{2, 20};
// union, company; on a verb: unite.
inline constexpr ClassBit kUnion{2, 21};
// hit; on a verb: hit, push, fight, knock, crash.
inline constexpr ClassBit kHit{2, 22};
// dance, manner of moving; on a verb: dance.
inline constexpr ClassBit kDance{2, 23};
// departure; on a verb: leave.
inline constexpr ClassBit kDeparture{2, 24};
// shape.
inline constexpr ClassBit kShape{2, 25};
// agreement, permission; on a verb: agree, allow; date-like nouns of the user-data answers.
inline constexpr ClassBit kAgreement{2, 26};
// thought, memory; on a verb: think, remember.
inline constexpr ClassBit kThought{2, 27};
// variant mark B; fall, buy, refuse, search, join, ...
inline constexpr ClassBit kVariantB{2, 28};
// variant mark C; as a person: police; where-is: 'on patrol'.
inline constexpr ClassBit kVariantC{2, 29};
// education; as a person: student; on a verb: educate; school (with kBuilding).
inline constexpr ClassBit kEducation{2, 30};
// making; on a verb: make, force, repair.
inline constexpr ClassBit kMaking{2, 31};

// Word 3.
// payment, expenditure; on a verb: pay.
inline constexpr ClassBit kPayment{3, 0};
// increase, growth; on a verb: increase, grow, raise, swell, climb.
inline constexpr ClassBit kIncrease{3, 1};
// sound; on a verb: sound, call, cry.
inline constexpr ClassBit kSound{3, 2};
// getting, income; on a verb: get, keep.
inline constexpr ClassBit kGetting{3, 3};
// insect.
inline constexpr ClassBit kInsect{3, 4};
// bad, harmful (modifier); as a person: bad person; where-is: 'in hiding'.
inline constexpr ClassBit kBad{3, 5};
// animal; pet, dog (with kVariantA), predator (with kBad).
inline constexpr ClassBit kAnimal{3, 6};
// ship; where-is: 'at sea'.
inline constexpr ClassBit kShip{3, 7};
// element.
inline constexpr ClassBit kElement{3, 8};
// organ (of the body).
inline constexpr ClassBit kOrgan{3, 9};
// tree; forest (with kVegetation).
inline constexpr ClassBit kTree{3, 10};
// management; as a person: chief; on a verb: manage; where-is: 'in his office'.
inline constexpr ClassBit kManagement{3, 11};
// start; on a verb: start.
inline constexpr ClassBit kStart{3, 12};
// killing, death; as a person: killer; on a verb: kill, die; where-is: 'in prison'.
inline constexpr ClassBit kKilling{3, 13};
// attack; as a person: aggressor; on a verb: attack.
inline constexpr ClassBit kAttack{3, 14};
// doctrine, method; as a person: doctrinaire.
inline constexpr ClassBit kDoctrine{3, 15};
// fish.
inline constexpr ClassBit kFish{3, 16};
// planet, sky.
inline constexpr ClassBit kPlanet{3, 17};
// lie, untruth; as a person: liar; on a verb: cheat.
inline constexpr ClassBit kLie{3, 18};
// entrance, lock; on a verb: open.
inline constexpr ClassBit kEntrance{3, 19};
// region, place; guard of the where-is answers.
inline constexpr ClassBit kRegion{3, 20};
// desire; on a verb: want.
inline constexpr ClassBit kDesire{3, 21};
// crime; as a person: criminal; on a verb: violate, steal; where-is: 'in prison'.
inline constexpr ClassBit kCrime{3, 22};
// tool, device.
inline constexpr ClassBit kTool{3, 23};
// stone, rock.
inline constexpr ClassBit kStone{3, 25};
// music, song; on a verb: sing.
inline constexpr ClassBit kMusic{3, 26};
// game; on a verb: play.
inline constexpr ClassBit kGame{3, 27};
// gas.
inline constexpr ClassBit kGas{3, 28};
// time (hour, day, period).
inline constexpr ClassBit kTime{3, 29};
// measure, value; on a verb: measure, count, calculate.
inline constexpr ClassBit kMeasure{3, 30};
// writing, written material; as a person: writer; on a verb: write.
inline constexpr ClassBit kWriting{3, 31};

// Word 4.
// container, glass; on a verb: contain.
inline constexpr ClassBit kContainer{4, 0};
// money; on a verb: lend, borrow.
inline constexpr ClassBit kMoney{4, 1};
// fruit; 'Perhaps in the orchard.'
inline constexpr ClassBit kFruit{4, 2};
// chemical.
inline constexpr ClassBit kChemical{4, 3};
// holiday; on a verb: holiday.
inline constexpr ClassBit kHoliday{4, 5};
// help; as a person: assistant; on a verb: help.
inline constexpr ClassBit kHelp{4, 6};
// mountain.
inline constexpr ClassBit kMountain{4, 7};
// term.
inline constexpr ClassBit kTerm{4, 8};
// lake, water.
inline constexpr ClassBit kLake{4, 9};
// wealth; as a person: rich person; on a verb: enrich.
inline constexpr ClassBit kWealth{4, 10};
// name, addressee; as a person: named person; a person-like word after a speech verb.
using gram_bits::kName;
// building, house; on a verb: house.
inline constexpr ClassBit kBuilding{4, 12};
// sport; as a person: sportsman; on a verb: play (a sport).
inline constexpr ClassBit kSport{4, 13};
// martial art.
inline constexpr ClassBit kMartialArt{4, 14};
// book.
inline constexpr ClassBit kBook{4, 15};
// religion; as a person: priest, nun.
inline constexpr ClassBit kReligion{4, 16};
// Europe; where-is answers.
inline constexpr ClassBit kEurope{4, 18};
// America; where-is answers.
inline constexpr ClassBit kAmerica{4, 19};
// Australia; where-is answers.
inline constexpr ClassBit kAustralia{4, 20};
// Africa; where-is answers.
inline constexpr ClassBit kAfrica{4, 21};
// construction.
inline constexpr ClassBit kConstruction{4, 22};
// joy; as a person: happy person; on a verb: rejoice.
inline constexpr ClassBit kJoy{4, 24};
// medicament, drug; on a verb: drug.
inline constexpr ClassBit kMedicament{4, 25};
// country.
inline constexpr ClassBit kCountry{4, 26};
// date; birthday answers.
inline constexpr ClassBit kDate{4, 27};
// weapon; on a verb: shoot.
inline constexpr ClassBit kWeapon{4, 29};
// work; as a person: worker; on a verb: work; where-is: 'at work'.
inline constexpr ClassBit kWork{4, 30};
// connection; as a person: relative; on a verb: connect.
inline constexpr ClassBit kConnection{4, 31};

// Word 5.
// musical instrument; as a person: musician; on a verb: play music.
inline constexpr ClassBit kMusicalInstrument{5, 0};
// poverty; as a person: poor person; on a verb: impoverish.
inline constexpr ClassBit kPoverty{5, 1};
// island.
inline constexpr ClassBit kIsland{5, 2};
// speed; on a verb: speed, follow.
inline constexpr ClassBit kSpeed{5, 3};
// colour; on a verb: colour.
inline constexpr ClassBit kColour{5, 4};
// gem.
inline constexpr ClassBit kGem{5, 5};
// material, cloth.
inline constexpr ClassBit kMaterial{5, 6};
// movement; on a verb: move, come, enter, climb.
inline constexpr ClassBit kMovement{5, 7};
// bird; poultry (with kVariantA).
inline constexpr ClassBit kBird{5, 8};
// continent.
inline constexpr ClassBit kContinent{5, 9};
// gauge.
inline constexpr ClassBit kGauge{5, 10};
// group, collective; as a person: people; army, team, crowd, jury.
inline constexpr ClassBit kGroup{5, 11};
// science; as a person: scientist; on a verb: study.
inline constexpr ClassBit kScience{5, 12};
// language.
inline constexpr ClassBit kLanguage{5, 13};
// jewellery.
inline constexpr ClassBit kJewellery{5, 14};
// drink, water; on a verb: drink, wet, soak, pour.
inline constexpr ClassBit kDrink{5, 15};
// spirit, deity.
inline constexpr ClassBit kSpirit{5, 16};
// road.
inline constexpr ClassBit kRoad{5, 17};
// eating; on a verb: eat, feed, bite.
inline constexpr ClassBit kEating{5, 18};
// freeing; on a verb: free.
inline constexpr ClassBit kFreeing{5, 19};
// cleaning; on a verb: clean, wash.
inline constexpr ClassBit kCleaning{5, 20};
// taking; on a verb: take, buy, steal, bring, remove.
inline constexpr ClassBit kTaking{5, 21};
// decrease; on a verb: decrease, fall, sink.
inline constexpr ClassBit kDecrease{5, 22};
// seed; on a verb: sow.
inline constexpr ClassBit kSeed{5, 23};
// apparatus.
inline constexpr ClassBit kApparatus{5, 25};
// vehicle; as a person: driver; on a verb: drive.
inline constexpr ClassBit kVehicle{5, 26};
// illness; as a person: ill person; on a verb: fall ill.
inline constexpr ClassBit kIllness{5, 28};
// military; as a person: soldier.
inline constexpr ClassBit kMilitary{5, 29};
// town.
inline constexpr ClassBit kTown{5, 30};
// clothes; on a verb: dress.
inline constexpr ClassBit kClothes{5, 31};

// Word 6.
// room; 'in the building'.
inline constexpr ClassBit kRoom{6, 0};
// human character.
inline constexpr ClassBit kHumanCharacter{6, 1};
// punctuation mark.
inline constexpr ClassBit kPunctuationMark{6, 2};
// metal.
inline constexpr ClassBit kMetal{6, 3};
// furniture; 'in the room'.
inline constexpr ClassBit kFurniture{6, 4};
// explosion; on a verb: explode.
inline constexpr ClassBit kExplosion{6, 11};
// expectation; on a verb: expect.
inline constexpr ClassBit kExpectation{6, 13};

}  // namespace classes

// One class row: its name, word, lowest bit and width (1, or 2 for a field).
struct ClassRow {
  const char* name;
  std::uint8_t word;
  std::uint8_t bit;
  std::uint8_t width;
};

// Every named class with its meaning, by word and bit.
inline constexpr std::array<ClassRow, 152> kClassRows = {{
    {"male", 1, 0, 1},
    {"female", 1, 1, 1},
    {"food", 1, 2, 2},
    {"vegetation", 1, 4, 2},
    {"singular", 1, 6, 1},
    {"plural", 1, 7, 1},
    {"grammatical person", 1, 8, 2},
    {"person", 1, 10, 1},
    {"speech", 1, 11, 1},
    {"put", 1, 12, 1},
    {"decoration", 1, 13, 1},
    {"change", 1, 14, 1},
    {"power, strength", 1, 16, 1},
    {"show", 1, 19, 1},
    {"hearing", 1, 20, 1},
    {"river", 1, 21, 1},
    {"throw", 1, 22, 1},
    {"acquaintance", 1, 23, 1},
    {"knowledge", 1, 24, 1},
    {"voice", 1, 25, 1},
    {"cleverness", 1, 26, 1},
    {"trade", 1, 27, 1},
    {"choice", 1, 28, 1},
    {"particle", 1, 29, 1},
    {"transfer", 1, 30, 1},
    {"blow", 1, 31, 1},
    {"smell", 2, 1, 1},
    {"meat", 2, 2, 1},
    {"border", 2, 3, 1},
    {"constancy", 2, 4, 1},
    {"cover", 2, 5, 1},
    {"end", 2, 6, 1},
    {"nation, nationality", 2, 7, 1},
    {"gathering, storage", 2, 8, 1},
    {"damage, injury", 2, 9, 1},
    {"good (modifier)", 2, 10, 1},
    {"feeling, emotion", 2, 11, 1},
    {"variant mark A", 2, 12, 1},
    {"art", 2, 13, 1},
    {"cut", 2, 14, 1},
    {"alcohol", 2, 15, 1},
    {"delivery, sale", 2, 16, 1},
    {"law, court", 2, 17, 1},
    {"cooking", 2, 18, 1},
    {"seeing", 2, 20, 1},
    {"union, company", 2, 21, 1},
    {"hit", 2, 22, 1},
    {"dance, manner of moving", 2, 23, 1},
    {"departure", 2, 24, 1},
    {"shape", 2, 25, 1},
    {"agreement, permission", 2, 26, 1},
    {"thought, memory", 2, 27, 1},
    {"variant mark B", 2, 28, 1},
    {"variant mark C", 2, 29, 1},
    {"education", 2, 30, 1},
    {"making", 2, 31, 1},
    {"payment, expenditure", 3, 0, 1},
    {"increase, growth", 3, 1, 1},
    {"sound", 3, 2, 1},
    {"getting, income", 3, 3, 1},
    {"insect", 3, 4, 1},
    {"bad, harmful (modifier)", 3, 5, 1},
    {"animal", 3, 6, 1},
    {"ship", 3, 7, 1},
    {"element", 3, 8, 1},
    {"organ (of the body)", 3, 9, 1},
    {"tree", 3, 10, 1},
    {"management", 3, 11, 1},
    {"start", 3, 12, 1},
    {"killing, death", 3, 13, 1},
    {"attack", 3, 14, 1},
    {"doctrine, method", 3, 15, 1},
    {"fish", 3, 16, 1},
    {"planet, sky", 3, 17, 1},
    {"lie, untruth", 3, 18, 1},
    {"entrance, lock", 3, 19, 1},
    {"region, place", 3, 20, 1},
    {"desire", 3, 21, 1},
    {"crime", 3, 22, 1},
    {"tool, device", 3, 23, 1},
    {"stone, rock", 3, 25, 1},
    {"music, song", 3, 26, 1},
    {"game", 3, 27, 1},
    {"gas", 3, 28, 1},
    {"time (hour, day, period)", 3, 29, 1},
    {"measure, value", 3, 30, 1},
    {"writing, written material", 3, 31, 1},
    {"container, glass", 4, 0, 1},
    {"money", 4, 1, 1},
    {"fruit", 4, 2, 1},
    {"chemical", 4, 3, 1},
    {"holiday", 4, 5, 1},
    {"help", 4, 6, 1},
    {"mountain", 4, 7, 1},
    {"term", 4, 8, 1},
    {"lake, water", 4, 9, 1},
    {"wealth", 4, 10, 1},
    {"name, addressee", 4, 11, 1},
    {"building, house", 4, 12, 1},
    {"sport", 4, 13, 1},
    {"martial art", 4, 14, 1},
    {"book", 4, 15, 1},
    {"religion", 4, 16, 1},
    {"Europe", 4, 18, 1},
    {"America", 4, 19, 1},
    {"Australia", 4, 20, 1},
    {"Africa", 4, 21, 1},
    {"construction", 4, 22, 1},
    {"joy", 4, 24, 1},
    {"medicament, drug", 4, 25, 1},
    {"country", 4, 26, 1},
    {"date", 4, 27, 1},
    {"weapon", 4, 29, 1},
    {"work", 4, 30, 1},
    {"connection", 4, 31, 1},
    {"musical instrument", 5, 0, 1},
    {"poverty", 5, 1, 1},
    {"island", 5, 2, 1},
    {"speed", 5, 3, 1},
    {"colour", 5, 4, 1},
    {"gem", 5, 5, 1},
    {"material, cloth", 5, 6, 1},
    {"movement", 5, 7, 1},
    {"bird", 5, 8, 1},
    {"continent", 5, 9, 1},
    {"gauge", 5, 10, 1},
    {"group, collective", 5, 11, 1},
    {"science", 5, 12, 1},
    {"language", 5, 13, 1},
    {"jewellery", 5, 14, 1},
    {"drink, water", 5, 15, 1},
    {"spirit, deity", 5, 16, 1},
    {"road", 5, 17, 1},
    {"eating", 5, 18, 1},
    {"freeing", 5, 19, 1},
    {"cleaning", 5, 20, 1},
    {"taking", 5, 21, 1},
    {"decrease", 5, 22, 1},
    {"seed", 5, 23, 1},
    {"apparatus", 5, 25, 1},
    {"vehicle", 5, 26, 1},
    {"illness", 5, 28, 1},
    {"military", 5, 29, 1},
    {"town", 5, 30, 1},
    {"clothes", 5, 31, 1},
    {"room", 6, 0, 1},
    {"human character", 6, 1, 1},
    {"punctuation mark", 6, 2, 1},
    {"metal", 6, 3, 1},
    {"furniture", 6, 4, 1},
    {"explosion", 6, 11, 1},
    {"expectation", 6, 13, 1},
}};

namespace flags {

// Set by one phrasal-verb block; nothing reads it.
inline constexpr int kPhrasalVerbMark = 1;
// Never set, so always 0; some tests read it.
inline constexpr int kNeverSet2 = 2;
// Never set, so always 0; some tests read it.
inline constexpr int kNeverSet3 = 3;
// An animate noun: insect, bird, animal or person.
inline constexpr int kAnimateNoun = 4;
// Never set, so always 0; some tests read it.
inline constexpr int kNeverSet5 = 5;
// Never set, so always 0; some tests read it.
inline constexpr int kNeverSet6 = 6;
// A verb of acquiring: get, take, earn, inherit, win.
inline constexpr int kAcquiringVerb = 7;
// Never set, so always 0; some tests read it.
inline constexpr int kNeverSet8 = 8;
// Never set, so always 0; some tests read it.
inline constexpr int kNeverSet9 = 9;
// A second mark of an -ing word after its subject; nothing reads it.
inline constexpr int kIngAfterSubjectAgain = 10;
// The past participle reading of a verb form.
inline constexpr int kPastParticiple = 11;
// Set by the correction pass when it makes a word a noun.
inline constexpr int kCorrectedToNoun = 12;
// Set by the correction pass when it makes a word a verb.
inline constexpr int kCorrectedToVerb = 13;
// An -ing word after its subject (gerund or progressive reading).
inline constexpr int kIngAfterSubject = 14;
// An adjective reading ('sole' before a noun; a word whose alternatives hold an adjective).
inline constexpr int kAdjectiveReading = 15;
// A conjunction or question word right after a preposition.
inline constexpr int kAfterPreposition = 16;
// An insect noun.
inline constexpr int kInsectNoun = 17;
// A person, animal, fish or bird noun.
inline constexpr int kLivingBeingNoun = 18;
// A ship, room or building noun.
inline constexpr int kShipRoomOrBuildingNoun = 19;
// Reading A of a homonym or contraction (''s' as has; 'spring' as season).
inline constexpr int kReadingA = 20;
// Reading B (''s' as is before an -ing word; ''d' as could; 'spring' as source).
inline constexpr int kReadingB = 21;
// Reading C ('game' as hunted animals; the American country).
inline constexpr int kReadingC = 22;
// The word a question asks about that the factual answers must not answer on.
inline constexpr int kDoNotAnswer = 23;
// The first word of the sentence.
inline constexpr int kFirstWord = 24;
// A country or nationality of the Spanish-speaking world.
inline constexpr int kSpanishWorld = 25;
// A country or nationality of the Slavic-speaking world.
inline constexpr int kSlavicWorld = 26;
// A country or nationality of the Portuguese-speaking world.
inline constexpr int kPortugueseWorld = 27;
// A verb of walking (walk, stroll, limp, ...).
inline constexpr int kWalkingVerb = 28;
// A taste word (tasty, spicy, sour, ...).
inline constexpr int kTasteWord = 29;
// A season word (spring, summer, autumn, winter, season).
inline constexpr int kSeasonWord = 30;
// A day or week word among the time nouns.
inline constexpr int kDayOrWeekWord = 31;
// A competition word (championship, tournament, contest, award, prize).
inline constexpr int kCompetitionWord = 32;

}  // namespace flags

// The byte of rule flag `flag` (1 to 32) of a word.
inline std::uint8_t& RuleFlag(in_word& w, int flag) { return w.rule_flags[flag - 1]; }
inline std::uint8_t RuleFlag(const in_word& w, int flag) { return w.rule_flags[flag - 1]; }

struct RuleFlagRow {
  const char* name;
  int flag;
};

// Every rule flag with the name of its constant.
inline constexpr std::array<RuleFlagRow, 32> kRuleFlagRows = {{
    {"kPhrasalVerbMark", flags::kPhrasalVerbMark},
    {"kNeverSet2", flags::kNeverSet2},
    {"kNeverSet3", flags::kNeverSet3},
    {"kAnimateNoun", flags::kAnimateNoun},
    {"kNeverSet5", flags::kNeverSet5},
    {"kNeverSet6", flags::kNeverSet6},
    {"kAcquiringVerb", flags::kAcquiringVerb},
    {"kNeverSet8", flags::kNeverSet8},
    {"kNeverSet9", flags::kNeverSet9},
    {"kIngAfterSubjectAgain", flags::kIngAfterSubjectAgain},
    {"kPastParticiple", flags::kPastParticiple},
    {"kCorrectedToNoun", flags::kCorrectedToNoun},
    {"kCorrectedToVerb", flags::kCorrectedToVerb},
    {"kIngAfterSubject", flags::kIngAfterSubject},
    {"kAdjectiveReading", flags::kAdjectiveReading},
    {"kAfterPreposition", flags::kAfterPreposition},
    {"kInsectNoun", flags::kInsectNoun},
    {"kLivingBeingNoun", flags::kLivingBeingNoun},
    {"kShipRoomOrBuildingNoun", flags::kShipRoomOrBuildingNoun},
    {"kReadingA", flags::kReadingA},
    {"kReadingB", flags::kReadingB},
    {"kReadingC", flags::kReadingC},
    {"kDoNotAnswer", flags::kDoNotAnswer},
    {"kFirstWord", flags::kFirstWord},
    {"kSpanishWorld", flags::kSpanishWorld},
    {"kSlavicWorld", flags::kSlavicWorld},
    {"kPortugueseWorld", flags::kPortugueseWorld},
    {"kWalkingVerb", flags::kWalkingVerb},
    {"kTasteWord", flags::kTasteWord},
    {"kSeasonWord", flags::kSeasonWord},
    {"kDayOrWeekWord", flags::kDayOrWeekWord},
    {"kCompetitionWord", flags::kCompetitionWord},
}};

}  // namespace qx::parser
