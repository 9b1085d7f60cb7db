// Line handling, output assembly, the writers and the code-page dispatch on
// an engine started as the program starts it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/engine_limits.h"
#include "kernel/queue.h"
#include "kernel/word.h"
#include "tests/engine/open_engine_fixture.h"

namespace {

using qxtest::OpenEngine;

// Hand-made word queues for the output assembly.
class Assembly : public OpenEngine {
 protected:
  void TearDown() override {
    clrtrans(&queue_);
    OpenEngine::TearDown();
  }
  in_word* Bound(short capitals = 0) {
    in_word* w = enque_dlm(&queue_, '*', '*');
    w->que.did = capitals;
    return w;
  }
  // A word found in the dictionary with tag N and the given translation.
  in_word* Found(const char* text, const char* tran) {
    in_word* w = enque_word(&queue_, '?', text);
    w->tag = 'N';
    w->status = 2;
    std::strcpy(w->tran_buf, tran);
    return w;
  }
  std::string Assemble() {
    char out[kTextBufferSize] = {};
    engine().AssembleOutput(&queue_, out, 0);
    return out;
  }

  QUE_HEAD queue_{nullptr, reinterpret_cast<QUE*>(&queue_)};
};

TEST_F(Assembly, TranslatedWordsAndACommaDelimiter) {
  Bound();
  Found("first", "erste");
  Found("second", "zweite");
  enque_dlm(&queue_, ',', 0);
  Bound();
  EXPECT_EQ(Assemble(), " erste zweite,");
  EXPECT_EQ(engine().unknown_flag, 0);
}

TEST_F(Assembly, UnknownWordsKeepTheirTextAndAreCountedUnlessUntranslatedByDesign) {
  Bound();
  enque_word(&queue_, '?', "blorp");
  enque_word(&queue_, '#', "X1");
  enque_word(&queue_, 'H', "42");
  Bound();
  EXPECT_EQ(Assemble(), " blorp X1 42");
  EXPECT_EQ(+settings().run_counters.unknown_words, 1);
  EXPECT_EQ(engine().unknown_flag, 1);
}

TEST_F(Assembly, CapitalsOfTheSentencesFirstWordAndOfOtherWords) {
  Bound(4);
  Found("NASA", "nasa");
  Found("Moon", "mond");
  Found("UFO", "ufo");
  Bound();
  EXPECT_EQ(Assemble(), " NASA Mond UFO");
}

TEST_F(Assembly, AlternativesBetweenTheMarks) {
  settings().multi_meanings = 1;
  Bound();
  in_word* w = Found("house", "Haus");
  in_word* alt = enque_word(nullptr, 'N', "heim");
  alt->alts = enque_word(nullptr, 'N', "Wzu GEHEN #hause# mehr");
  w->alts = alt;
  Bound();
  // The word-model alternative: capitals become blanks, the text ends after
  // its first group; each alternative takes the translation's first capital.
  EXPECT_EQ(Assemble(), " Haus{Heim;Zu" + std::string(8, ' ') + "hause}");
  EXPECT_EQ(engine().unknown_flag, 1);
}

TEST_F(Assembly, LeadingCommaDroppedAfterTheOpeningBoundAndHeldCharactersKept) {
  Bound();
  in_word* w = Found("and", ", und");
  std::strcpy(w->pre_out, "<");
  std::strcpy(w->post_out, ">");
  Bound();
  EXPECT_EQ(Assemble(), "<und>");
}

TEST_F(Assembly, TheOutputTextIsBoundedByItsBuffer) {
  Bound();
  std::string long_tran(200, 'w');
  for (int i = 0; i < 30; ++i) Found("word", long_tran.c_str());
  Bound();
  EXPECT_EQ(Assemble().size(), kTextBufferSize - 1);
}

class LineHandling : public OpenEngine {};

TEST_F(LineHandling, ASentenceSpanningTwoLinesKeepsTheLineFeed) {
  Lines({"zorb blick\n", "flum grob.\n"});
  EXPECT_STREQ(engine().sentence_text, "zorb blick\nflum grob");
  EXPECT_EQ(+settings().run_counters.sentences, 1);
  EXPECT_EQ(engine().line_count, 0);
}

TEST_F(LineHandling, TheRestOfALineStartsTheNextSentence) {
  Lines({"Stop now! Then  go.\n"});
  EXPECT_EQ(+settings().run_counters.sentences, 2);
  EXPECT_STREQ(engine().sentence_text, "Then  go");
  EXPECT_STREQ(engine().sentence_end_text, ".\n");
  // The second sentence came from the rest of the line, at its first token.
  EXPECT_EQ(engine().line_table[0].first_token, 1);
  EXPECT_EQ(engine().continuation, 0);
}

TEST_F(LineHandling, ALineWithoutAnEndIsHeldAndABlankLineFlushesIt) {
  Lines({"zorb blick\n"});
  EXPECT_EQ(engine().line_count, 1);
  EXPECT_EQ(+settings().run_counters.sentences, 0);
  Lines({"\n"});
  EXPECT_EQ(engine().line_count, 0);
  EXPECT_EQ(+settings().run_counters.sentences, 1);
  // Without the layout only the blank line is written.
  EXPECT_EQ(Written(), "\n");
}

TEST_F(LineHandling, WithoutTheLayoutTheOutputTextIsOnlyPrepared) {
  Lines({"  Zorb blick.\n"});
  EXPECT_STREQ(engine().output_text, "   Zorb blick.\n");
  EXPECT_EQ(Written(), "");
}

TEST_F(LineHandling, MarkerAndOptionLines) {
  Lines({"{~\\n\n"});
  EXPECT_EQ(settings().line_mode, 1);
  Lines({"{~\\.\n"});
  EXPECT_EQ(settings().line_mode, 0);
  Lines({"{~-WI -MM\n"});
  EXPECT_EQ(settings().source_echo, 1);
  EXPECT_EQ(settings().multi_meanings, 1);
  // Options that name a file or directory are refused in the text.
  const std::string output_path = settings().output_path;
  const std::string library = settings().library_dir;
  Lines({"{~-O out.txt\n", "{~-D /tmp\n", "{~-I@opts.txt\n", "{~-LH100\n"});
  EXPECT_EQ(settings().output_path, output_path);
  EXPECT_EQ(settings().library_dir, library);
  EXPECT_EQ(settings().max_lines, 20);
  EXPECT_EQ(Written(), "");
}

TEST_F(LineHandling, LineModeTranslatesEachLineAlone) {
  Lines({"{~\\n\n", "zorb blick\n", "flum grob.\n"});
  EXPECT_EQ(+settings().run_counters.sentences, 2);
  EXPECT_EQ(engine().line_count, 0);
  // The sentence's '.' is taken off and its line end written after it.
  EXPECT_STREQ(engine().sentence_text, "flum grob\n");
  EXPECT_EQ(Written(), "\n");
}

TEST_F(LineHandling, TheJoinedSentenceTextNeverOutgrowsItsBuffer) {
  const std::string line = std::string(1500, 'z') + "\n";
  Lines({line, line});
  // The second line would overflow the sentence text: the first is
  // translated alone.
  EXPECT_EQ(+settings().run_counters.sentences, 1);
  EXPECT_EQ(engine().line_count, 1);
  EXPECT_EQ(std::strlen(engine().sentence_text), 1501u);
}

TEST_F(LineHandling, ThePreviousLinePrefixIsBoundedTo512Bytes) {
  Lines({std::string(600, ' ') + "Zorb. Blick flum\n"});
  EXPECT_EQ(+settings().run_counters.sentences, 1);
  EXPECT_EQ(engine().continuation, 1);
  EXPECT_EQ(std::strlen(engine().line_prefix), 600u);
  EXPECT_EQ(std::strlen(engine().prev_line_prefix), kPrefixBufferSize - 1);
}

TEST_F(LineHandling, TheLineTableStaysInsideItsRowsWhenAnOptionLineResizesIt) {
  Lines({"{~-LH5\n"});
  EXPECT_EQ(settings().max_lines, 5);
  for (int i = 0; i < 12; ++i) Lines({"zorb\n"});
  EXPECT_LE(engine().line_count, 5);
  EXPECT_EQ(+settings().run_counters.sentences, 2);
  Lines({"{~-LH25\n"});
  for (int i = 0; i < 60; ++i) Lines({"zorb\n"});
  EXPECT_LE(engine().line_count, 25);
}

TEST_F(LineHandling, TheBulletCheckLeavesHeldBackCharactersAlone) {
  settings().input_code_page = 1;
  Lines({"zorb \x1f\n", "\n"});
  EXPECT_EQ(+settings().run_counters.sentences, 1);
  // The control character stays where it was: after the last word, held.
  EXPECT_STREQ(engine().output_text, " zorb\n");
  EXPECT_STREQ(engine().held_back, "\x1f");
}

TEST_F(LineHandling, ATableMadeSmallerByAnOptionLineIsFlushedWhole) {
  for (int i = 0; i < 10; ++i) Lines({"zorb\n"});
  Lines({"{~-LH5\n", "flum\n"});
  EXPECT_EQ(+settings().run_counters.sentences, 1);
  std::string ten;
  for (int i = 0; i < 10; ++i) ten += "zorb\n";
  EXPECT_EQ(engine().sentence_text, ten);
  EXPECT_EQ(engine().line_count, 1);
}

TEST_F(LineHandling, NoTranslateBlocksAreWrittenAsTheyStandOrTransliterated) {
  Lines({"{~\n", "  Keep   this. \n", "~}\n", "{~=\n", "hello\n", "~}\n"});
  EXPECT_EQ(Written(), "  Keep   this. \n\345\245\253\253\256\n");
  EXPECT_EQ(+settings().run_counters.sentences, 0);
}

TEST_F(LineHandling, TheTransliterationOfALongLineIsBoundedByTheOutputText) {
  Lines({"{~=\n", std::string(2000, 'x') + "\n"});
  // Every x gives two letters: the text is cut at the buffer's size.
  EXPECT_EQ(Written().size(), kTextBufferSize - 1);
}

class Writers : public OpenEngine {};

TEST_F(Writers, PutTextAnsiConvertsFromTheWindowsCodePage) {
  struct Case {
    short code_page;
    const char* expected;
  };
  // "Pr" in Windows-1251, then a blank and a Latin letter.
  const Case cases[] = {
      {0, "\217\340 a"},  // CP866
      {1, "\317\360 a"},  // unchanged
      {2, "\217\360 a"},  // Mac Cyrillic
      {3, "\360\322 a"},  // KOI8-R
      {4, "\317\360 a"},  // unchanged
  };
  std::string expected;
  for (const Case& c : cases) {
    settings().output_code_page = c.code_page;
    engine().PutTextAnsi("\317\360 a");
    expected += c.expected;
    EXPECT_EQ(Written(), expected) << c.code_page;
  }
}

TEST_F(Writers, RussianStatisticsAreWrittenInTheInternalCodeUnchanged) {
  settings().message_language = 1;
  settings().show_banner = 1;
  engine().ShowStatistics("", "");
  EXPECT_EQ(Written().substr(0, 9), "\n\n\221\342\340\256\252: ");
  // In another output code page they leave through the Russian tables.
  settings().output_code_page = 1;
  engine().ShowStatistics("", "");
  EXPECT_EQ(Written().substr(Written().size() / 2, 9), "\n\n\321\362\360\356\352: ");
}

TEST_F(Writers, LatinOutputTransliteratesWithoutOverrun) {
  settings().latin_output = 1;
  engine().PutText(std::string(1500, '\350').c_str());  // Russian sha: "SH"
  std::string expected;
  for (int i = 0; i < 1500; ++i) expected += "SH";
  EXPECT_EQ(Written(), expected);
}

class CodePages : public OpenEngine {};

TEST_F(CodePages, InputConversionBySourceLanguage) {
  struct Case {
    short code_page;
    const char* pair;
    const char* in;
    const char* expected;
  };
  const Case cases[] = {
      {1, "DEEN", "\344", "\204"},          // Windows-1252 to CP850
      {1, "RUEN", "\317\360", "\217\340"},  // Windows-1251 to CP866
      {2, "DEEN", "\212", "\212"},          // Mac to the internal code
      {3, "DEEN", "\360\322", "\360\322"},  // KOI8-R only for Russian
      {3, "RUEN", "\360\322", "\217\340"},
      {4, "DEEN", "\277\340", "\277\340"},  // ISO 8859-5 only for Russian
      {4, "RUEN", "\277\340", "\217\340"},
      {5, "DEEN", "Ghbdtn", "\217\340\250\242\245\342"},  // keys of the other layout
      {6, "DEEN", "<b>", "<b>"},
  };
  for (const Case& c : cases) {
    settings().input_code_page = c.code_page;
    std::memcpy(settings().language_pair, c.pair, 4);
    std::string text = c.in;
    engine().ConvertInput(text.c_str(), text.data());
    EXPECT_EQ(text, c.expected) << c.code_page << " " << c.pair;
  }
}

}  // namespace
