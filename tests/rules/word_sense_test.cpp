// The word-sense lexicon: its rows, the plain entries and the context rows,
// and the unknown-word message.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "rules/tables/word_sense_data.h"
#include "rules/tag_sense/sense_effects.h"
#include "tests/rules/word_rule_fixture.h"

namespace qx::test {
namespace {

constexpr int kWordSenseRow = 481;

int CountTexts(const char* list) {
  if (list == nullptr) return 0;
  int n = 1;
  for (const char* p = list; *p != '\0'; ++p) n += *p == '|';
  return n;
}

// Transcription guard: the lexicon's row counts; every change is well formed.
TEST(WordSenseLexicon, HasItsRowsAndWellFormedChanges) {
  auto plain = qx::rules::word_sense::PlainRows();
  auto context = qx::rules::word_sense::ContextRows();
  EXPECT_EQ(plain.size(), 219u);  // the changes of the plain entries
  EXPECT_EQ(context.size(), 124u);
  int texts = 0;
  for (const auto& row : plain) {
    EXPECT_TRUE(qx::rules::sense::ChangeIsValid(row.change)) << row.change;
    texts +=
        CountTexts(row.nouns) + CountTexts(row.verbs) + CountTexts(row.adjectives) + CountTexts(row.any_tag);
  }
  EXPECT_EQ(texts, 1333);
  int messages = 0;
  for (std::size_t i = 0; i < context.size(); ++i) {
    EXPECT_TRUE(qx::rules::sense::ChangeIsValid(context[i].change)) << i;
    if (context[i].unknown_word_message) {
      ++messages;
      EXPECT_EQ(i, 105u);  // after the black Friday row, before b&b and the abbreviations
    }
  }
  EXPECT_EQ(messages, 1);
  EXPECT_EQ(g_word_rules[kWordSenseRow].action, 76);
}

struct SenseCase {
  const char* name;
  std::string words;
  const char* target;
  const char* bits;  // class bits of the target afterwards
};

// A failing case is named by its name, not by its bytes.
void PrintTo(const SenseCase& c, std::ostream* os) { *os << c.name; }

class WordSense : public WordRuleTest, public ::testing::WithParamInterface<SenseCase> {};

TEST_P(WordSense, GivesTheWordItsSense) {
  const SenseCase& c = GetParam();
  Sentence(c.words);
  RunWordRow(kWordSenseRow);
  EXPECT_EQ(Bits(Word(c.target)), c.bits);
}

const SenseCase kSenseCases[] = {
    // Plain entries: the tag and the text decide.
    {"VerbLobbySpeaks", "they/R lobby/V .", "lobby", "E1:11"},
    {"NounLobbyUntouched", "the/T lobby/N .", "lobby", ""},
    {"RiposteWhateverItsTag", "riposte/N .", "riposte", "E1:11 E2:29"},
    {"NounAccentLosesSpeech", "accent/N,+speech .", "accent", ""},
    {"VerbMouthLosesEntrance", "mouth/V,+speech,+entrance .", "mouth", "E1:11"},
    {"GrassCoversAndIsNoPlant", "grass/V,+vegetation .", "grass", "E2:5"},
    {"ConsortAsNounIsAnInstrument", "consort/N,+speech,+agreement .", "consort", "E5:0"},
    {"OnlyTheListedFormApplies", "lobbied/V .", "lobbied", ""},
    {"CaseDoesNotMatter", "LOBBY/V .", "LOBBY", "E1:11"},
    // Context rows.
    {"WouldLikeWants", "would/x like/V .", "like", "E2:10 E3:21"},
    {"InchLosesMeasureWhateverItsTag", "inch/N,+measure .", "inch", ""},
    {"BoreLosesMeasureOnlyAsVerb", "bore/N,+measure .", "bore", "E3:30"},
    {"BoreVerb", "bore/V,+measure .", "bore", ""},
    {"DateFromStarts", "dates/V from/P .", "dates", "E3:12"},
    {"ScoresOf", "scores/N,+making,+group of/P .", "scores", ""},
    {"BrayWithoutFlag20Untouched", "brays/V,+sound .", "brays", "E3:2"},
    {"BrayWithFlag20", "brays/V,+sound,f20 .", "brays", ""},
    {"SnapBreaks", "snapped/E .", "snapped", "E2:9 E2:12"},
    {"CapitalNiceIsTheTown", "Nice/A .", "Nice", "E4:11 E5:30"},
    {"SmallNiceLosesTheTown", "nice/A,+town .", "nice", ""},
    {"WellDisposed", "well/D disposed/A,+variant_mark_a,+taking .", "disposed", ""},
    {"WellUnchanged", "well/D,+good disposed/A .", "well", "E2:10"},
    {"BlackFridayIsReligious", "black/A,+colour Friday/N,+time .", "Friday", "E3:29 E4:16"},
    {"BlackLosesColourBeforeFriday", "black/A,+colour Friday/N,+time .", "black", ""},
    {"BlackHumour", "black/A,+colour humour/N .", "black", "E3:5"},
    {"BandB", "b&b/# .", "b&b", "E1:2 E4:12"},
    {"ArmsRace", "arms/N,+organ race/N,+person,+group .", "race", ""},
    {"VehicleRace", "car/N,+vehicle race/N,+person,+group .", "race", "E4:13"},
    {"TwoGrand", "two/I grand/N .", "grand", "E4:1"},
    {"FiveBucks", "five/I bucks/N,+speech,+animal,+container .", "bucks", "E4:1"},
    {"OmicronVariant", "omicron/N,+writing,+river variant/N .", "omicron", "E5:28"},
    {"TankVerb", "tank/V,+vehicle,+military,+container .", "tank", "E1:12 E3:5"},
};

INSTANTIATE_TEST_SUITE_P(Rows, WordSense, ::testing::ValuesIn(kSenseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// "you" reaches the lexicon only with a tag of the row's set: the shipped
// lexicon tags it 'R', which the row does not visit (here an earlier rule is
// taken to have left it 'N').
TEST_F(WordRuleTest, ContextRowsSetTagsFlagsAndNumbers) {
  Sentence(
      "Nice/A nice/A you/N all/s sleepwalked/E spring/N tasty/A b&b/# u.s.a./# Tuesday/N,+time prize/N .");
  RunWordRow(kWordSenseRow);
  EXPECT_EQ(parser_.words[1]->tag, 'N');
  EXPECT_EQ(parser_.words[2]->prev_tag, 'A');
  EXPECT_EQ(Word("you")->number, 1);
  EXPECT_EQ(qx::rules::RuleFlag(*Word("sleepwalked"), 28), 1);
  EXPECT_EQ(qx::rules::RuleFlag(*Word("spring"), 30), 1);
  EXPECT_EQ(qx::rules::RuleFlag(*Word("tasty"), 29), 1);
  EXPECT_EQ(Word("b&b")->tag, 'A');
  EXPECT_EQ(Word("u.s.a.")->tag, 'N');
  EXPECT_EQ(Bits(Word("u.s.a.")), "E4:26");
  EXPECT_EQ(qx::rules::RuleFlag(*Word("Tuesday"), 31), 1);
  EXPECT_EQ(qx::rules::RuleFlag(*Word("prize"), 32), 1);
  // The rebuild after each word brought the tag string up to date.
  EXPECT_EQ(parser_.tags[1], 'N');
}

TEST_F(WordRuleTest, WellDisposedGivesDisposedReadingA) {
  Sentence("well/D disposed/A .");
  RunWordRow(kWordSenseRow);
  EXPECT_EQ(qx::rules::RuleFlag(*Word("disposed"), 20), 1);
  EXPECT_EQ(qx::rules::RuleFlag(*Word("well"), 20), 0);
}

TEST_F(WordRuleTest, WordAfterAPrepositionBeforeAQuestionWord) {
  Sentence("about/P what/Q .");
  RunWordRow(kWordSenseRow);
  EXPECT_EQ(qx::rules::RuleFlag(*Word("what"), 16), 1);
}

TEST_F(WordRuleTest, CountryNamesGetTheirWorld) {
  Sentence("Mexico/N,+country Poland/N,+country Brazil/N,+country Spain/N .");
  RunWordRow(kWordSenseRow);
  EXPECT_EQ(qx::rules::RuleFlag(*Word("Mexico"), 25), 1);
  EXPECT_EQ(qx::rules::RuleFlag(*Word("Poland"), 26), 1);
  EXPECT_EQ(qx::rules::RuleFlag(*Word("Brazil"), 27), 1);
  EXPECT_EQ(qx::rules::RuleFlag(*Word("Spain"), 25), 0);  // no nation class
}

// Each unknown word gets its line, in order; the voice and its pause come
// once in the sentence, after the first line, and again in the next one.
TEST_F(WordRuleTest, UnknownWordsAreReportedOnceEachInOrder) {
  Sentence("zorgle/? is/X zorgle/# and/C Blix/\211 me/M .");
  RunWordRow(kWordSenseRow);
  const std::vector<std::string> first = {"text:Unknown word: zorgle.\n", "voice:unknown_w.mp3",
                                          "pause:2500"};
  std::vector<std::string> expected = first;
  expected.push_back("text:Unknown word: zorgle.\nUnknown word: Blix.\n");
  EXPECT_EQ(io_.events(), expected);
  Sentence("Blix/\211 .");
  RunWordRow(kWordSenseRow);
  expected.back() += "Unknown word: Blix.\n";  // prints in a row form one event
  expected.insert(expected.end(), {"voice:unknown_w.mp3", "pause:2500"});
  EXPECT_EQ(io_.events(), expected);
}

TEST_F(WordRuleTest, UnknownWordIsReportedBeforeItIsRetagged) {
  Sentence("b&b/? %s%n/# .");
  RunWordRow(kWordSenseRow);
  EXPECT_EQ(io_.out(), "Unknown word: b&b.\nUnknown word: %s%n.\n");
  EXPECT_EQ(Word("b&b")->tag, 'A');
}

TEST_F(WordRuleTest, WordsOfOtherTagsAreNotVisited) {
  // 'M' is not among the row's tags; an empty text matches no entry.
  Sentence("lobby/M /V th/# .");
  RunWordRow(kWordSenseRow);
  EXPECT_EQ(Bits(Word("lobby")), "");
  // "th" ends in "th": it becomes a digit word before the unknown-word row.
  EXPECT_EQ(Word("th")->tag, 'H');
  EXPECT_EQ(io_.out(), "");
}

TEST_F(WordRuleTest, LastWordHasNoNextWordBeyondTheSentence) {
  // would at the end of the sentence: its next word is the closing
  // delimiter, and past that there is none.
  Sentence("would/V .");
  in_word* closing = wrd_from_que(Word("would")->que.next);
  closing->que.next = nullptr;
  RunWordRow(kWordSenseRow);
  EXPECT_EQ(Bits(closing), "");
  EXPECT_EQ(qx::rules::sense::After(closing), nullptr);
}

// The compiled summary of a text list only tells apart words that cannot
// match: every answer is the one of the plain text test.
TEST(SenseTextList, AnswersAsTheTextTest) {
  using qx::rules::sense::TextList;
  static constexpr TextList kLists[] = {
      "dog",
      "dog|dog",
      "Nice|NATO",
      "a||b",
      "|",
      "",
      "strike off|strike out",
      "\351t\351|@",
      "0123456789012345678901234567890123456789012345678901234567890123456789",
      "x|",
      "Dog|cat|cow|pig|hen|ox|Nice||ewe|dog"};  // long enough to be looked up in a set
  const std::string long_text(70, 'x');
  const char* const texts[] = {"dog",
                               "DOG",
                               "dogs",
                               "do",
                               "nice",
                               "nato",
                               "Nato",
                               "",
                               "a",
                               "b",
                               "ab",
                               "@",
                               "\351t\351",
                               "\311T\311",
                               "`",
                               "strike off",
                               "STRIKE OUT",
                               "strike",
                               "x",
                               "0123456789012345678901234567890123456789012345678901234567890123456789",
                               "0123456789012345678901234567890123456789012345678901234567890123456780",
                               long_text.c_str()};
  int held = 0;
  for (const TextList& list : kLists) {
    for (const char* text : texts) {
      in_word w{};
      std::strncpy(w.text, text, sizeof w.text - 1);
      const bool expected = qx::rules::sense::TextIn(&w, list.text());
      EXPECT_EQ(list.Holds(&w), expected) << '"' << list.text() << "\" / \"" << text << '"';
      EXPECT_EQ(qx::rules::sense::Is(&w, list), expected);
      held += expected;
    }
    EXPECT_FALSE(list.Holds(nullptr));
  }
  // dog x2, dog|dog x2, Nice|NATO x3, a||b: "", a, b; "|": ""; "": "";
  // strike x2; e-acute and @ x2 (case folds ASCII only); the long digits; x|: "", x;
  // the long list: dog, DOG, nice, "".
  EXPECT_EQ(held, 23);
}

}  // namespace
}  // namespace qx::test
