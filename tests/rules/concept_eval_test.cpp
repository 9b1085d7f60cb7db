// The interpreter on word records built here: word-list rows under the rule
// flags and forms, exclusions, tests on the following word, class rows, the
// printed line, and conditions that do not compile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "concept_test_util.h"

namespace qx::concepts {
namespace {

using testing::Concepts;
using testing::Count;
using testing::MakeWord;
using testing::SetBits;
using Strings = std::vector<std::string>;

// Builds a verb record for the -ing cases: rule flag 14 is stored at byte 13, since flag N is byte
// N-1, and number and person are narrowed to byte fields, so callers pass small values such as 0,
// 1 or 3.
in_word IngWord(const char* text, bool flag14, int number, int person) {
  in_word w = MakeWord(text, 'V');
  w.rule_flags[13] = flag14 ? 1 : 0;
  w.number = static_cast<uint8_t>(number);
  w.person = static_cast<uint8_t>(person);
  return w;
}

// "gripe" must give at least two lines, and the test checks both what the first line prints and
// that "objection" comes before "complain" in the concept list.
TEST(ConceptLines, GripePrintsObjectionWithItsBlankThenComplain) {
  in_word w = MakeWord("gripe");
  auto lines = ConceptLinesFor(w, nullptr);
  ASSERT_GE(lines.size(), 2u);
  // This is the plain form seen in LineFormats ("\word\=> concept"), with one extra blank at the
  // front of the line.
  EXPECT_EQ(FormatConceptLine(lines[0], w, nullptr), " \\gripe\\=> objection\n");
  auto c = Concepts(w);
  EXPECT_EQ(Count(c, "complain"), 1);
  // std::find returns end() for a missing text. "complain" is already known to be present, and
  // "objection" is the first line, so this comparison tests only their order.
  EXPECT_LT(std::find(c.begin(), c.end(), "objection"), std::find(c.begin(), c.end(), "complain"));
}

TEST(ConceptLines, EndingsAreCaseSensitiveAndWholeWordsAreNot) {
  for (const char* word : {"Objections", "objection", "Remonstration", "counterobjection", "EXPOSTULATION"}) {
    SCOPED_TRACE(word);
    // The other four spellings contain the ending in lower-case letters and match whatever their
    // capitals. "EXPOSTULATION" has only upper-case letters, so a case-sensitive ending cannot
    // match it.
    bool expected = std::string(word) != "EXPOSTULATION";  // the ending "xpostulation" is lower case
    EXPECT_EQ(Count(Concepts(MakeWord(word)), "objection"), expected ? 1 : 0);
  }
  EXPECT_EQ(Count(Concepts(MakeWord("demonstration")), "objection"), 0);  // excluded
  EXPECT_EQ(Count(Concepts(MakeWord("GRIPE")), "objection"), 1);          // a whole word, any case
  EXPECT_EQ(Count(Concepts(MakeWord("Thankful")), "thankful"), 1);
}

TEST(ConceptLines, AnEndingOfTwoWordsMeetsANameTypedWithCapitals) {
  // The words after the ending's first blank are compared in any case; its
  // first word stays exact.
  for (const char* word :
       {"water spring", "Water Spring", "Hot water SPRING", "WATER SPRING", "Waterspring"}) {
    SCOPED_TRACE(word);
    // Trace: "Hot water SPRING" ends in "ater" exactly, followed by "SPRING" compared in any case,
    // so it holds. "WATER SPRING" fails on the exact first word, and "Waterspring" has no blank at
    // all.
    const bool expected = std::string(word) != "WATER SPRING" && std::string(word) != "Waterspring";
    Condition c;
    std::string error;
    // The condition is compiled inside the loop, so each case starts from a fresh Condition. The
    // "e:" item is the ending test that the comment above describes.
    ASSERT_TRUE(CompileCondition("e:ater spring", &c, &error)) << error;
    EXPECT_EQ(ConditionHolds(c, MakeWord(word), nullptr), expected);
  }
  // Through the shipped table, a name typed in capitals still reaches its concepts: "well" from
  // "Water Spring" and "amenity" from "Public Utilities".
  EXPECT_EQ(Count(Concepts(MakeWord("Water Spring")), "well"), 1);
  EXPECT_EQ(Count(Concepts(MakeWord("Public Utilities")), "amenity"), 1);
}

TEST(ConceptLines, VerbFormsUnderTheRuleFlags) {
  // caught: "catch" and, from an entry further on, "capture", in table order.
  auto caught = Concepts(MakeWord("caught", 'V'));
  // Both concepts must be present before their positions are compared, because an absent one would
  // return end() and make the order check meaningless.
  auto at_catch = std::find(caught.begin(), caught.end(), "catch");
  auto at_capture = std::find(caught.begin(), caught.end(), "capture");
  ASSERT_NE(at_catch, caught.end());
  ASSERT_NE(at_capture, caught.end());
  EXPECT_LT(at_catch, at_capture);

  // Each case gives a word, whether rule flag 14 is set, the number and person to store, the
  // concept text, and how many times that concept must appear.
  struct Case {
    const char* word;
    bool flag14;
    int number, person;
    const char* expected;
    int times;
  };
  for (const Case& c : {
           // Trace for "catching": with flag 14 set it gives "catch" once and never "capture".
           // With flag 14 clear it gives "capture" instead, so the flag chooses between the
           // standard row and its variant.
           Case{"catching", true, 0, 3, "catch", 1},     // -ing row 2
           Case{"catching", false, 0, 3, "catch", 0},    // a bare -ing word: no standard row
           Case{"catching", false, 0, 3, "capture", 1},  // the variant of -ing row 2
           Case{"catching", true, 0, 3, "capture", 0},
           Case{"thriving", false, 1, 3, "flourish", 1},  // -ing row 1
           Case{"thriving", false, 0, 1, "flourish", 1},
           Case{"thriving", true, 1, 3, "flourish", 0},
           Case{"painting", false, 0, 3, "paint", 0},
       }) {
    SCOPED_TRACE(std::string(c.word) + " " + c.expected);
    EXPECT_EQ(Count(Concepts(IngWord(c.word, c.flag14, c.number, c.person)), c.expected), c.times);
  }
  // As a verb "painting" gives no "paint" (the last case above). Retagging the same record as 'N'
  // gives one "paint".
  in_word painting = IngWord("painting", false, 0, 3);
  painting.tag = 'N';  // the noun variant of -ing row 1
  EXPECT_EQ(Count(Concepts(painting), "paint"), 1);

  in_word swum = MakeWord("swum", 'V');
  EXPECT_EQ(Count(Concepts(swum), "swim"), 0);
  // rule_flags[10] is flag 11. "swum" reaches "swim" only with it, while "floated" gives exactly
  // one "swim" with or without it, so the flag never adds a second line.
  swum.rule_flags[10] = 1;
  EXPECT_EQ(Count(Concepts(swum), "swim"), 1);
  in_word floated = MakeWord("floated", 'V');
  EXPECT_EQ(Count(Concepts(floated), "swim"), 1);
  floated.rule_flags[10] = 1;
  EXPECT_EQ(Count(Concepts(floated), "swim"), 1);

  // Both spellings must reach "rent" exactly once. The loop streams the word into the failure
  // message.
  for (const char* w : {"let", "lets"}) EXPECT_EQ(Count(Concepts(MakeWord(w, 'V')), "rent"), 1) << w;
  EXPECT_EQ(Count(Concepts(MakeWord("spoilt", 'V')), "spoil"), 1);
}

TEST(ConceptLines, ExclusionsVetoTheirRow) {
  struct Case {
    const char* word;
    const char* expected;
    int times;
  };
  // Exclusions veto by the word's text. "Moment" and "second" give "moment", but "loment" and
  // "Xroment" do not. Likewise "well" and "Fontaine" give "well", while "dwell", "farewell" and
  // "Cromwell" give nothing.
  for (const Case& c : {Case{"second", "moment", 1}, Case{"Moment", "moment", 1}, Case{"loment", "moment", 0},
                        Case{"Xroment", "moment", 0}, Case{"well", "well", 1}, Case{"Fontaine", "well", 1},
                        Case{"dwell", "well", 0}, Case{"farewell", "well", 0}, Case{"Cromwell", "well", 0}}) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(Count(Concepts(MakeWord(c.word)), c.expected), c.times);
  }
  in_word named_well = MakeWord("well");
  // A class bit can also veto: bit 11 of word 4 takes "well" away from the word "well" itself.
  SetBits(&named_well, {{4, 11}});
  EXPECT_EQ(Count(Concepts(named_well), "well"), 0);

  struct ClassCase {
    const char* word;
    int bit_word, bit, number;
    const char* expected;
    int times;
  };
  // With the same class bit set, "bicycle" gets neither "car" nor "vehicle" while "lorry" gets
  // both. At number 1, "leads" is kept from "metal" but "irons" is not.
  for (const ClassCase& c :
       {ClassCase{"bicycle", 5, 26, 0, "car", 0}, ClassCase{"bicycle", 5, 26, 0, "vehicle", 0},
        ClassCase{"lorry", 5, 26, 0, "car", 1}, ClassCase{"lorry", 5, 26, 0, "vehicle", 1},
        ClassCase{"leads", 6, 3, 1, "metal", 0}, ClassCase{"irons", 6, 3, 1, "metal", 1}}) {
    SCOPED_TRACE(std::string(c.word) + " " + c.expected);
    in_word w = MakeWord(c.word);
    w.number = static_cast<uint8_t>(c.number);
    SetBits(&w, {{c.bit_word, c.bit}});
    EXPECT_EQ(Count(Concepts(w), c.expected), c.times);
  }
}

// The same word, with the same bit, changes only its pause by number: 1500 ms at number 0 and 1700
// ms at number 1. There is exactly one "construction" line each time.
TEST(ConceptLines, ConstructionPausesByNumber) {
  in_word w = MakeWord("bridge");
  SetBits(&w, {{4, 22}});
  std::vector<int> pauses;
  for (const auto& l : ConceptLinesFor(w, nullptr)) {
    // The text is checked for null first, because a line can be a pause alone with no text, as
    // "firm" shows below.
    if (l.text != nullptr && std::string(l.text) == "construction") pauses.push_back(l.pause_ms);
  }
  EXPECT_EQ(pauses, std::vector<int>{1500});
  w.number = 1;
  pauses.clear();
  for (const auto& l : ConceptLinesFor(w, nullptr)) {
    if (l.text != nullptr && std::string(l.text) == "construction") pauses.push_back(l.pause_ms);
  }
  EXPECT_EQ(pauses, std::vector<int>{1700});
}

// A synonym that is mostly a noun stands for the verb only when tagged as one.
TEST(ConceptLines, ANounSynonymCountsOnlyAsAVerb) {
  // "speed" gives "hurry" only when tagged as a verb, while "rush" gives it even when tagged as a
  // noun.
  EXPECT_EQ(Count(Concepts(MakeWord("speed", 'N')), "hurry"), 0);
  EXPECT_EQ(Count(Concepts(MakeWord("speed", 'V')), "hurry"), 1);
  EXPECT_EQ(Count(Concepts(MakeWord("rush", 'N')), "hurry"), 1);  // mostly a verb: any reading
}

TEST(ConceptLines, RingingWaitsBeforeItsLine) {
  in_word w = IngWord("ringing", true, 0, 3);
  int ring_lines = 0;
  // Exactly one "ring" line may appear, and it must carry a 1200 ms pause.
  for (const auto& line : ConceptLinesFor(w, nullptr)) {
    if (line.text != nullptr && std::string(line.text) == "ring") {
      EXPECT_EQ(line.pause_ms, 1200);
      ++ring_lines;
    }
  }
  EXPECT_EQ(ring_lines, 1);
  // "firm" pauses alone in segment 1, then prints from its entry of segment 3.
  auto firm = ConceptLinesFor(MakeWord("firm"), nullptr);
  ASSERT_FALSE(firm.empty());
  // A pause-only line has null text and formats to an empty string, so nothing is printed for it.
  EXPECT_EQ(firm[0].text, nullptr);
  EXPECT_EQ(firm[0].pause_ms, 1100);
  EXPECT_EQ(FormatConceptLine(firm[0], MakeWord("firm"), nullptr), "");
}

TEST(ConceptLines, BoardFollowsThePhrasalVerbFlag) {
  in_word board = MakeWord("board", 'V');
  auto plain = Concepts(board);
  EXPECT_EQ(Count(plain, "live"), 1);
  EXPECT_EQ(Count(plain, "get"), 0);
  // rule_flags[19] is flag 20. Setting it swaps "live" for "get", so the two readings never appear
  // together.
  board.rule_flags[19] = 1;
  auto flagged = Concepts(board);
  EXPECT_EQ(Count(flagged, "live"), 0);
  EXPECT_EQ(Count(flagged, "get"), 1);
}

TEST(ConceptLines, HeadLeadsUnlessForFollows) {
  in_word head = MakeWord("head");
  in_word for_word = MakeWord("for", 'P');
  in_word question = MakeWord("?", '?');
  question.kind = 'D';
  // A following "for" blocks "lead". A following '?' record of kind 'D' allows it, after "head".
  // With no following record, "lead" is also blocked.
  EXPECT_EQ(Count(Concepts(head, &for_word), "lead"), 0);
  auto c = Concepts(head, &question);
  ASSERT_EQ(Count(c, "lead"), 1);
  EXPECT_LT(std::find(c.begin(), c.end(), "head"), std::find(c.begin(), c.end(), "lead"));
  EXPECT_EQ(Count(Concepts(head, nullptr), "lead"), 0);  // no following record: the test is false
}

TEST(ConceptLines, AWordInNoEntryPrintsNothing) {
  // A word that no entry names, or an empty text, yields an empty concept list rather than an
  // error.
  EXPECT_TRUE(Concepts(MakeWord("zzyzxq", '#')).empty());
  EXPECT_TRUE(Concepts(MakeWord("", '#')).empty());
}

TEST(ConceptLines, PersonNouns) {
  in_word lawyer = MakeWord("advocate");
  // Bit 10 of word 1 together with bit 17 of word 2 gives "lawyer" at number 0 and at number 1. At
  // number 2, bit 7 of word 1 must also be set.
  SetBits(&lawyer, {{1, 10}, {2, 17}});
  EXPECT_EQ(Count(Concepts(lawyer), "lawyer"), 1);
  lawyer.number = 1;
  EXPECT_EQ(Count(Concepts(lawyer), "lawyer"), 1);
  lawyer.number = 2;
  SetBits(&lawyer, {{1, 7}});
  EXPECT_EQ(Count(Concepts(lawyer), "lawyer"), 1);
  in_word plural = MakeWord("things");
  plural.number = 2;
  // "things" has number 2 and bit 7 of word 1 but not the other two bits, so "lawyer" must not
  // appear.
  SetBits(&plural, {{1, 7}});
  EXPECT_EQ(Count(Concepts(plural), "lawyer"), 0);

  in_word man = MakeWord("fellow");
  SetBits(&man, {{1, 0}, {1, 10}});
  EXPECT_EQ(Count(Concepts(man), "man"), 1);
  // Bit 29 of word 5 turns the "man" line into "soldier": "man" no longer appears.
  SetBits(&man, {{5, 29}});
  auto soldier = Concepts(man);
  EXPECT_EQ(Count(soldier, "soldier"), 1);
  EXPECT_EQ(Count(soldier, "man"), 0);

  in_word named = MakeWord("Mary");
  SetBits(&named, {{1, 10}, {1, 1}, {4, 11}});
  auto lines = ConceptLinesFor(named, nullptr);
  int names = 0, blank = 0;
  for (const auto& l : lines) {
    if (l.text && std::string(l.text) == "name") {
      ++names;
      // The comparison adds 0 or 1, so "blank" counts the kBlankBefore lines among the "name"
      // lines. Two names, with one of them blank-before, are expected.
      blank += l.format == LineFormat::kBlankBefore;
    }
  }
  EXPECT_EQ(names, 2);
  EXPECT_EQ(blank, 1);
  EXPECT_GE(Count(Concepts(named), "woman"), 1);
}

TEST(ConceptLines, PaymentPluralNeedsItsBitAndNotTheOthers) {
  in_word w = MakeWord("fees");
  w.number = 1;
  // "fees" needs number 1 and bit 0 of word 3 for "payment". Zeroing egram.w[3] afterwards removes
  // the line again.
  SetBits(&w, {{3, 0}});
  EXPECT_EQ(Count(Concepts(w), "payment"), 1);
  w.egram.w[3] = 0;
  EXPECT_EQ(Count(Concepts(w), "payment"), 0);
}

// The verb rows of segment 5 only (a noun class of segment 2 such as "talk"
// prints for any word with its bit).
Strings VerbConcepts(const in_word& w, const in_word* next) {
  Strings out;
  for (const auto& line : ConceptLinesFor(w, next)) {
    // line.row indexes ConceptRows(), which keeps only segment 5 rows. Pause-only lines, whose
    // text is null, are dropped as well.
    if (ConceptRows()[static_cast<size_t>(line.row)].segment == 5 && line.text != nullptr)
      out.push_back(line.text);
  }
  return out;
}

TEST(ConceptLines, SpeechAndSeeingVerbsChooseByTheFollowingWord) {
  in_word verb = MakeWord("zorbles", 'V');
  SetBits(&verb, {{1, 11}});
  in_word with = MakeWord("with", 'P');
  in_word to = MakeWord("to", 'P');
  in_word him = MakeWord("him", 'O');
  in_word dot = MakeWord(".", '.');
  struct Case {
    in_word* next;
    const char* expected;
  };
  // The following word picks exactly one of the four speech verbs: "with" gives speak, "to" gives
  // talk, "him" gives tell, and "." gives say. The other three must each count zero.
  for (const Case& c : {Case{&with, "speak"}, Case{&to, "talk"}, Case{&him, "tell"}, Case{&dot, "say"}}) {
    SCOPED_TRACE(c.expected);
    auto got = VerbConcepts(verb, c.next);
    for (const char* other : {"speak", "talk", "tell", "say"}) {
      EXPECT_EQ(Count(got, other), std::string(other) == c.expected ? 1 : 0) << other;
    }
  }
  in_word see = MakeWord("zorbles", 'V');
  SetBits(&see, {{2, 20}});
  // For the seeing class, "to" leaves only "look" and "him" leaves only "see", compared as whole
  // lists.
  EXPECT_EQ(VerbConcepts(see, &to), Strings{"look"});
  EXPECT_EQ(VerbConcepts(see, &him), Strings{"see"});
}

TEST(ConceptLines, BreakInTheThirdPersonPrintsTwice) {
  in_word w = MakeWord("shatters", 'V');
  SetBits(&w, {{2, 9}, {2, 12}});
  // "break" appears twice as the record changes from the present, to past tense and person 1, and
  // then to flag 11 set.
  EXPECT_EQ(Count(Concepts(w), "break"), 2);
  w.tense = 1;
  w.person = 1;
  EXPECT_EQ(Count(Concepts(w), "break"), 2);  // one-row entry, then the past row
  w.rule_flags[10] = 1;
  EXPECT_EQ(Count(Concepts(w), "break"), 2);  // one-row entry, then the participle row
}

TEST(ConceptLines, NumeralsAndTheTranslationTests) {
  EXPECT_EQ(Count(Concepts(MakeWord("7", 'H')), "number"), 1);
  EXPECT_EQ(Count(Concepts(MakeWord("seven", 'I')), "number"), 1);

  in_word sport = MakeWord("tennis");
  SetBits(&sport, {{4, 13}});
  // tran_buf holds the translation text checked by the row. "golf" fails, yet setting tran to null
  // brings the "sport" line back while tran_buf still holds "golf".
  std::strcpy(sport.tran_buf, "tennis");
  EXPECT_EQ(Count(Concepts(sport), "sport"), 1);
  std::strcpy(sport.tran_buf, "golf");
  EXPECT_EQ(Count(Concepts(sport), "sport"), 0);  // the singular row wants no 'f'
  sport.tran = nullptr;
  EXPECT_EQ(Count(Concepts(sport), "sport"), 1);

  in_word songs = MakeWord("ballads");
  SetBits(&songs, {{3, 26}});
  std::strcpy(songs.tran_buf, "ballads");
  EXPECT_EQ(Count(Concepts(songs), "song"), 1);
  std::strcpy(songs.tran_buf, "lied");
  EXPECT_EQ(Count(Concepts(songs), "song"), 0);
}

TEST(ConceptLines, ArtificialIntelligenceLine) {
  in_word w = MakeWord("Turing");
  SetBits(&w, {{1, 10}, {5, 12}});
  in_word next = MakeWord("machine");
  in_word star = MakeWord("*", '*');
  bool found = false;
  for (const auto& l : ConceptLinesFor(w, &next)) {
    if (l.format == LineFormat::kArtificialIntelligence) {
      // The AI line prints its fixed words, then the following word's text, then a full stop. With
      // "*" as the following word, the line does not appear.
      EXPECT_EQ(FormatConceptLine(l, w, &next), "Artificial Intelligence machine.\n");
      found = true;
    }
  }
  EXPECT_TRUE(found);
  EXPECT_EQ(Count(Concepts(w, &next), "scientist"), 1);
  EXPECT_EQ(Count(Concepts(w, &star), "Artificial Intelligence"), 0);
}

TEST(ConceptLines, LineFormats) {
  in_word w = MakeWord("Bad");
  ConceptLine plain{0, 0, "evil", LineFormat::kPlain};
  ConceptLine two{0, 0, "bad", LineFormat::kTwoBlanks};
  // Both formats keep the word's own capitals inside the backslashes. kTwoBlanks differs from
  // kPlain only by a second blank after "=>".
  EXPECT_EQ(FormatConceptLine(plain, w, nullptr), "\\Bad\\=> evil\n");
  EXPECT_EQ(FormatConceptLine(two, w, nullptr), "\\Bad\\=>  bad\n");
}

TEST(Conditions, MalformedTextsAreRefused) {
  for (const char* text : {"", "x:1", "w:", "b:3", "b:11.1", "b:1.32", "rf:0=1", "rf:33=1", "num:", "w:a;",
                           "w:a,", "catch", "f:1.2=4", "t:"}) {
    Condition c;
    std::string error;
    EXPECT_FALSE(CompileCondition(text, &c, &error)) << text;
    EXPECT_FALSE(error.empty());
  }
}

TEST(Conditions, BareItemsRepeatKindAndNegation) {
  Condition c;
  std::string error;
  // Trace: in "!nt:*,,", the bare "," after "*" repeats the kind and the '!', giving two negated
  // items. ';' splits the text into three clauses, "a b" keeps its inner blank, and "t:H,I" yields
  // 'I' as its second value.
  ASSERT_TRUE(CompileCondition("!nt:*,,;w:a b,c-d;t:H,I", &c, &error)) << error;
  ASSERT_EQ(c.clauses.size(), 3u);
  ASSERT_EQ(c.clauses[0].size(), 2u);
  EXPECT_TRUE(c.clauses[0][1].negate);
  EXPECT_EQ(c.clauses[0][1].value, ',');
  EXPECT_EQ(c.clauses[1][0].text, "a b");
  EXPECT_EQ(c.clauses[1][1].kind, ConditionItem::kWord);
  EXPECT_EQ(c.clauses[2][1].value, 'I');
}

}  // namespace
}  // namespace qx::concepts
