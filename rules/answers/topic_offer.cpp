/*
 * Topic questions are offered about a noun. Each TopicRow names classes that the word's egram must
 * or must not carry, and OfferTopics prints the question of every row that matches the last word,
 * in the wording chosen by the copy mode. Rows with no wording for that mode are skipped. Except
 * in phrase-answer mode, it then asks whether the user has another question about the word, reads
 * a yes/no reply and acknowledges it. TopicRows exposes the table.
 */
#include "rules/answers/topic_offer.h"

#include <array>
#include <cstring>

namespace qx::rules {

namespace {

// A word of 0 makes Holds return false, so an unused slot neither lets a row through nor blocks
// it.
constexpr TopicClass kNone{0, 0, 0};

// Width 1 marks a single class bit and width 2 a ClassField at that shift; Holds chooses the test
// from this width.
constexpr TopicClass Bit(ClassBit c) { return {c.word, c.bit, 1}; }
constexpr TopicClass Field(ClassField f) { return {f.word, f.shift, 2}; }

using namespace classes;

// clang-format off
constexpr std::array<TopicRow, 27> kTopicRows = {{
    {Bit(kTown), kNone, kNone, kNone,
     "Do you want to know about other towns?\n", "Do you want to know about other towns?\n"},
    {Bit(kVehicle), kNone, Bit(kBird), kNone,
     "Do you want to know about other vehicles?\n", "Do you want to know about other vehicles?\n"},
    {Field(kFood), kNone, kNone, kNone,
     "Do you want to know more about food?\n", "Do you want to know more about food?\n"},
    {Bit(kMilitary), kNone, kNone, kNone,
     "Do you want to know more about military?\n", "Do you want to know more about the military?\n"},
    {Bit(kMountain), kNone, kNone, kNone,
     "Do you want to know more about mountains?\n", "Do you want to know more about mountains?\n"},
    {Bit(kReligion), kNone, kNone, kNone,
     "Do you want to know more about religion?\n", "Do you want to know more about religion?\n"},
    {Bit(kEducation), kNone, kNone, kNone,
     "Do you want to know more about education?\n", "Do you want to know more about education?\n"},
    {Bit(kWeapon), kNone, kNone, kNone,
     "Do you want to know more about weapons?\n", "Do you want to know more about weapons?\n"},
    {Field(kVegetation), kNone, kNone, kNone,
     "Do you want to know more about vegetation?\n", "Do you want to know more about vegetation?\n"},
    {Bit(kScience), kNone, kNone, kNone,
     "Do you want to know more about science?\n", "Do you want to know more about science?\n"},
    {Bit(kMoney), kNone, kNone, kNone,
     "Do you want to know more about money?\n", "Do you want to know more about money?\n"},
    {Bit(kWriting), Bit(kBook), kNone, kNone,
     "Do you want to know more about written materials?\n",
     "Do you want to know more about written materials?\n"},
    {Bit(kBird), kNone, kNone, kNone,
     "Do you want to know about other birds?\n", "Do you want to know about other birds?\n"},
    {Bit(kColour), kNone, kNone, kNone,
     "Do you want to know more about colours?\n", nullptr},
    {Bit(kTree), kNone, kNone, Bit(kTime),
     "Do you want to know more about trees?\n", nullptr},
    {Bit(kIllness), kNone, kNone, kNone,
     "Do you want to know more about illnesses?\n", nullptr},
    {Bit(kSport), kNone, kNone, kNone,
     "Do you want to know more about sport?\n", nullptr},
    {Bit(kHumanCharacter), kNone, kNone, kNone,
     "Do you want to know more about human characters?\n", nullptr},
    {Bit(kMusicalInstrument), kNone, kNone, kNone,
     "Do you want to know more about musical instruments?\n", nullptr},
    {Bit(kChemical), kNone, kNone, kNone,
     "Do you want to know more about chemicals?\n", nullptr},
    {Bit(kInsect), kNone, kNone, kNone,
     "Do you want to know more about insects?\n", "Do you want to know more about insects?\n"},
    {Bit(kAnimal), kNone, kNone, kNone,
     "Do you want to know about other animals?\n", "Do you want to know about other animals?\n"},
    {Bit(kClothes), kNone, kNone, kNone,
     "Do you want to know more about clothes?\n", "Do you want to know more about clothes?\n"},
    {Bit(kFish), kNone, kNone, kNone,
     "Do you want to know about other fishes?\n", "Do you want to know about other fishes?\n"},
    {Bit(kPerson), kNone, kNone, kNone,
     "Do you want to know about other people?\n", "Do you want to know about other people?\n"},
    {Bit(kBuilding), kNone, kNone, kNone,
     "Do you want to know about other buildings?\n", "Do you want to know about other buildings?\n"},
    {Bit(kCountry), kNone, kNone, kNone,
     "Do you want to know about other countries?\n", "Do you want to know about other countries?\n"},
}};
// clang-format on

bool Holds(const in_word& w, TopicClass c) {
  // Holds returns false for an empty slot before any bit is read.
  if (c.word == 0) return false;
  if (c.width == 2) return Has(w.egram, ClassField{c.word, c.bit});
  return Has(w.egram, ClassBit{c.word, c.bit});
}

bool IsYes(const char* reply) {
  // Only these four spellings count as yes, so "YES", "yes!" or a leading space are treated as no.
  for (const char* yes : {"yes", "Yes", "yes.", "Yes."}) {
    if (std::strcmp(reply, yes) == 0) return true;
  }
  return false;
}

}  // namespace

std::span<const TopicRow> TopicRows() { return kTopicRows; }

void OfferTopics(AnswerIo& io, const in_word* last_word, OfferCopy copy) {
  // Only a noun-tagged last word gets offers. For any other word nothing is printed and no reply
  // is read.
  if (!TagIs(last_word, 'N')) return;
  const in_word& w = *last_word;
  for (const TopicRow& row : kTopicRows) {
    const char* question = copy == OfferCopy::kPhraseAnswer ? row.phrase_question : row.question;
    if (question == nullptr) continue;
    // A row needs its any or also class and must not carry unless. A word holding both the town
    // and country classes gets both offers.
    if (!Holds(w, row.any) && !Holds(w, row.also)) continue;
    if (Holds(w, row.unless)) continue;
    // unless_after_meaning applies only in kAfterMeaning mode, so in this mode a tree word with
    // the time class is not offered trees.
    if (copy == OfferCopy::kAfterMeaning && Holds(w, row.unless_after_meaning)) continue;
    PrintPiece(io, question);
  }
  // The phrase-answer mode stops after the offers; the other modes go on to the yes/no exchange.
  if (copy == OfferCopy::kPhraseAnswer) return;
  PrintPiece(io, "Do you have another question about ");
  PrintPiece(io, "%s?\n", w);
  ReadReply(io, "Please, answer with Yes or No: ");
  // The test reads g_reply_buffer after ReadReply. Any reply other than the four yes spellings
  // takes the plain "next question" line.
  if (IsYes(g_reply_buffer)) {
    PrintPiece(io, "I want to read your next question about ");
    PrintPiece(io, "%s.\n", w);
  } else {
    PrintPiece(io, "I want to read your next question.\n");
  }
}

}  // namespace qx::rules
