// The topic offer: one question per topic class of a noun, in row order, the
// closing yes/no dialogue after the where-is answers and a word's meanings,
// and the shorter offer of the phrase answer, which never reads a reply.
#include "rules/answers/topic_offer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/rules/recording_answer_io.h"

namespace {

using namespace qx::rules;
using namespace qx::rules::classes;
using qx::test::RecordingAnswerIo;
using qx::test::TestWord;
using Events = std::vector<std::string>;

// The closing dialogue that follows the questions in the two copies that read a reply. It names
// "bank", so every test that uses it builds its word with TestWord("bank").
const char kClosing[] = "Do you have another question about bank?\nPlease, answer with Yes or No: ";

// Gives OfferTopics a fresh console fed with `reply` and returns only the printed text, not the
// read or pause events. With the default "no\n", the dialogue ends with the plain "next question"
// line.
std::string Offer(const in_word& w, OfferCopy copy, const std::string& reply = "no\n") {
  RecordingAnswerIo io(reply);
  OfferTopics(io, &w, copy);
  return io.out();
}

// Transcription guard: the offer table's rows and the marked ones.
TEST(TopicOffer, TableHasItsRowsAndThePhraseAnswerItsMarkedOnes) {
  // in_phrase counts the rows the phrase answer also asks. worded_otherwise counts those whose
  // phrase wording differs from the main question; the && keeps strcmp away from rows whose
  // phrase_question is null.
  int in_phrase = 0, worded_otherwise = 0;
  for (const TopicRow& row : TopicRows()) {
    in_phrase += row.phrase_question != nullptr;
    worded_otherwise += row.phrase_question != nullptr && std::strcmp(row.phrase_question, row.question) != 0;
  }
  // The one row worded otherwise is the military row, as
  // MilitaryIsWordedDifferentlyInThePhraseAnswer shows.
  EXPECT_EQ(TopicRows().size(), 27u);
  EXPECT_EQ(in_phrase, 20);
  EXPECT_EQ(worded_otherwise, 1);
}

// Each class alone on a noun asks its own question; the last column is
// whether the phrase answer asks it too.
TEST(TopicOffer, EachClassAsksItsQuestion) {
  // kWriting and kBook expect the same question text, so two class bits can lead to one wording.
  struct Case {
    ClassBit bit;
    const char* question;
    bool in_phrase;
  } cases[] = {
      {kTown, "Do you want to know about other towns?\n", true},
      {kVehicle, "Do you want to know about other vehicles?\n", true},
      {kMountain, "Do you want to know more about mountains?\n", true},
      {kReligion, "Do you want to know more about religion?\n", true},
      {kEducation, "Do you want to know more about education?\n", true},
      {kWeapon, "Do you want to know more about weapons?\n", true},
      {kScience, "Do you want to know more about science?\n", true},
      {kMoney, "Do you want to know more about money?\n", true},
      {kWriting, "Do you want to know more about written materials?\n", true},
      {kBook, "Do you want to know more about written materials?\n", true},
      {kBird, "Do you want to know about other birds?\n", true},
      {kColour, "Do you want to know more about colours?\n", false},
      {kTree, "Do you want to know more about trees?\n", false},
      {kIllness, "Do you want to know more about illnesses?\n", false},
      {kSport, "Do you want to know more about sport?\n", false},
      {kHumanCharacter, "Do you want to know more about human characters?\n", false},
      {kMusicalInstrument, "Do you want to know more about musical instruments?\n", false},
      {kChemical, "Do you want to know more about chemicals?\n", false},
      {kInsect, "Do you want to know more about insects?\n", true},
      {kAnimal, "Do you want to know about other animals?\n", true},
      {kClothes, "Do you want to know more about clothes?\n", true},
      {kFish, "Do you want to know about other fishes?\n", true},
      {kPerson, "Do you want to know about other people?\n", true},
      {kBuilding, "Do you want to know about other buildings?\n", true},
      {kCountry, "Do you want to know about other countries?\n", true},
  };
  // Each case starts from a new word, so exactly one class bit is set. With the default "no"
  // reply, the where-is copy gives the question, the closing dialogue and the plain last line. The
  // phrase copy gives the bare question or nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    in_word w = TestWord("bank");
    Set(w.egram, c.bit);
    EXPECT_EQ(Offer(w, OfferCopy::kAfterWhereIs),
              c.question + std::string(kClosing) + "I want to read your next question.\n");
    EXPECT_EQ(Offer(w, OfferCopy::kPhraseAnswer), c.in_phrase ? c.question : "");
  }
}

// Food and vegetation are multi-bit fields, not single bits. Values 2 and 3 still set bits but ask
// nothing, so the whole field must equal 1. When both hold 1, food is asked before vegetation.
TEST(TopicOffer, FoodAndVegetationAreFieldsHoldingOne) {
  for (unsigned value : {1u, 2u, 3u}) {
    in_word w = TestWord("bank");
    SetFieldValue(w.egram, kFood, value);
    SetFieldValue(w.egram, kVegetation, value);
    EXPECT_EQ(Offer(w, OfferCopy::kPhraseAnswer), value == 1 ? "Do you want to know more about food?\n"
                                                               "Do you want to know more about vegetation?\n"
                                                             : "")
        << value;
  }
}

TEST(TopicOffer, MilitaryIsWordedDifferentlyInThePhraseAnswer) {
  in_word w = TestWord("bank");
  Set(w.egram, kMilitary);
  EXPECT_EQ(Offer(w, OfferCopy::kAfterMeaning), "Do you want to know more about military?\n" +
                                                    std::string(kClosing) +
                                                    "I want to read your next question.\n");
  EXPECT_EQ(Offer(w, OfferCopy::kPhraseAnswer), "Do you want to know more about the military?\n");
}

// The bits are set building first, yet money is asked first, so output follows table row order.
// The questions and the closing come as one text event, then a read. "Yes." makes the last line
// name the noun.
TEST(TopicOffer, BuildingAndMoneyNounGetsBothRowsInOrderThenTheDialogue) {
  in_word bank = TestWord("bank");
  Set(bank.egram, kBuilding);
  Set(bank.egram, kMoney);
  RecordingAnswerIo io("Yes.\n");
  OfferTopics(io, &bank, OfferCopy::kAfterWhereIs);
  EXPECT_EQ(io.events(), (Events{"text:Do you want to know more about money?\n"
                                 "Do you want to know about other buildings?\n"
                                 "Do you have another question about bank?\n"
                                 "Please, answer with Yes or No: ",
                                 "read", "text:I want to read your next question about bank.\n"}));
}

// By these cases, a yes is "yes" or "Yes" with at most one period. Leading blanks and tabs are
// skipped, and text after that first word does not matter. "\nYes.\n" fails because only its empty
// first line is read.
TEST(TopicOffer, OnlyAnExactYesTakesTheNounIntoTheNextQuestion) {
  struct {
    const char* reply;
    bool yes;
  } cases[] = {{"yes", true},      {"Yes", true}, {"yes.", true}, {"Yes.", true},   {"YES", false},
               {"Yes!", false},    {"y", false},  {"no", false},  {"Yes.!", false}, {" \tYes. I do\n", true},
               {"\nYes.\n", false}};  // an empty line is an empty reply
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    in_word w = TestWord("bank");
    std::string out = Offer(w, OfferCopy::kAfterMeaning, c.reply);
    EXPECT_EQ(out, std::string(kClosing) + (c.yes ? "I want to read your next question about bank.\n"
                                                  : "I want to read your next question.\n"));
  }
}

// An empty input means end of input. The decision then rests on whatever g_reply_buffer already
// holds, which is why each call sets it first.
TEST(TopicOffer, EndOfInputDecidesOnTheLastReply) {
  in_word w = TestWord("bank");
  std::strcpy(g_reply_buffer, "Yes.");
  EXPECT_EQ(Offer(w, OfferCopy::kAfterWhereIs, ""),
            std::string(kClosing) + "I want to read your next question about bank.\n");
  std::strcpy(g_reply_buffer, "no");
  EXPECT_EQ(Offer(w, OfferCopy::kAfterWhereIs, ""),
            std::string(kClosing) + "I want to read your next question.\n");
}

// With both vehicle and bird bits set, only the bird question is asked.
TEST(TopicOffer, BirdsVetoVehicles) {
  in_word w = TestWord("bank");
  Set(w.egram, kVehicle);
  Set(w.egram, kBird);
  EXPECT_EQ(Offer(w, OfferCopy::kPhraseAnswer), "Do you want to know about other birds?\n");
}

// The tree question is dropped for a time noun only in the copy that follows a word's meanings.
// The where-is copy still asks it.
TEST(TopicOffer, TreesThatAreTimeNounsAreLeftOutOnlyAfterAWordsMeanings) {
  in_word w = TestWord("bank");
  Set(w.egram, kTree);
  Set(w.egram, kTime);
  const std::string rest = std::string(kClosing) + "I want to read your next question.\n";
  EXPECT_EQ(Offer(w, OfferCopy::kAfterWhereIs), "Do you want to know more about trees?\n" + rest);
  EXPECT_EQ(Offer(w, OfferCopy::kAfterMeaning), rest);
}

// For any non-noun tag, and for a null word, none of the three copies prints or reads anything,
// even with a "Yes." reply waiting.
TEST(TopicOffer, AWordThatIsNoNounGetsNothingAndNothingIsRead) {
  for (unsigned char tag : {'R', 'n', 'Z', 'V', '#'}) {
    in_word w = TestWord("bank", tag);
    Set(w.egram, kBuilding);
    for (OfferCopy copy : {OfferCopy::kAfterWhereIs, OfferCopy::kAfterMeaning, OfferCopy::kPhraseAnswer}) {
      RecordingAnswerIo io("Yes.\n");
      OfferTopics(io, &w, copy);
      EXPECT_TRUE(io.events().empty()) << tag;
    }
  }
  RecordingAnswerIo io("Yes.\n");
  OfferTopics(io, nullptr, OfferCopy::kAfterWhereIs);
  EXPECT_TRUE(io.events().empty());
}

// The phrase copy gives one text event and no read, although "Yes.\n" is waiting as input.
TEST(TopicOffer, ThePhraseAnswerNeverReadsAReply) {
  in_word w = TestWord("bank");
  Set(w.egram, kBuilding);
  RecordingAnswerIo io("Yes.\n");
  OfferTopics(io, &w, OfferCopy::kPhraseAnswer);
  EXPECT_EQ(io.events(), (Events{"text:Do you want to know about other buildings?\n"}));
}

// The noun's text appears literally in both lines, so its % sequences are printed rather than
// taken as format conversions.
TEST(TopicOffer, NounWithAPercentSignIsPrintedAsItIs) {
  in_word w = TestWord("%s%n");
  RecordingAnswerIo io("yes\n");
  OfferTopics(io, &w, OfferCopy::kAfterWhereIs);
  EXPECT_EQ(io.out(),
            "Do you have another question about %s%n?\nPlease, answer with Yes or No: "
            "I want to read your next question about %s%n.\n");
}

}  // namespace
