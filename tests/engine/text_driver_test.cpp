// Line handling, output assembly, the writers and the code-page dispatch on
// an engine started as the program starts it.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine_limits.h"
#include "kernel/charclass.h"
#include "kernel/codepage.h"
#include "kernel/queue.h"
#include "kernel/translit.h"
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

TEST_F(Assembly, WhatTheOutputTextCannotHoldGoesOnInTheOverflow) {
  Bound();
  const std::string long_tran(200, 'w');
  for (int i = 0; i < 30; ++i) Found("word", long_tran.c_str());
  Bound();
  engine().output_overflow.clear();
  engine().output_text[0] = '\0';
  engine().AssembleOutput(&queue_, engine().output_text, 0);
  std::string expected;
  for (int i = 0; i < 30; ++i) expected += " " + long_tran;
  EXPECT_EQ(std::strlen(engine().output_text), kTextBufferSize - 1);
  EXPECT_EQ(engine().output_text + engine().output_overflow, expected);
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

TEST_F(LineHandling, ALongLineFinishesTheSentenceBeforeItWhenItsFirstSentenceFits) {
  // Only the new line's text up to its sentence end joins the sentence: the
  // pieces of a long line continue the sentence the piece before began.
  const std::string first = "Zorb " + std::string(1200, 'z') + "\n";
  Lines({first, "flum. Grob " + std::string(1500, 'b') + "\n"});
  EXPECT_EQ(+settings().run_counters.sentences, 1);
  EXPECT_EQ(engine().sentence_text, first + "flum");
  EXPECT_EQ(engine().line_count, 1);
  EXPECT_EQ(std::string(engine().line_table[0].text), " Grob " + std::string(1500, 'b') + "\n");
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

// The bullet check of a line: its result, the line's token count and where
// the line's text begins.
struct LineStart {
  short rc;
  short token_count;
  short current;
  bool operator==(const LineStart&) const = default;
};

std::ostream& operator<<(std::ostream& out, const LineStart& s) {
  return out << "{rc " << s.rc << ", tokens " << s.token_count << ", current " << s.current << "}";
}

class BulletCheck : public OpenEngine {
 protected:
  // The check, with its count completed as a later line that reads the
  // count completes it; cut_ tells whether the check stopped counting.
  LineStart Check(std::string line) {
    engine().line_count = 0;
    const short rc = engine().CheckLineStart(static_cast<short>(line.size()), line.data());
    LINE_ITEM& item = engine().line_table[0];
    cut_ = item.count_cut;
    cut_count_ = item.token_count;
    if (item.count_cut) {
      std::memcpy(item.text, line.c_str(), line.size() + 1);
      engine().FinishTokenCount(item);
      EXPECT_FALSE(item.count_cut);
      EXPECT_EQ(engine().token_queue.head, nullptr);
    }
    return {rc, item.token_count, item.current};
  }
  bool cut_ = false;
  short cut_count_ = 0;
  // The same check with every record of the line queued and handed to the
  // bullet detection.
  LineStart CheckOnWholeQueue(std::string line) {
    QUE_HEAD queue{nullptr, reinterpret_cast<QUE*>(&queue)};
    char held[sizeof(engine().held_back)];
    std::memcpy(held, engine().held_back, sizeof(held));
    engine().Tokenize(line.data(), &queue, '=');
    std::memcpy(engine().held_back, held, sizeof(held));
    const short count = queue.head != nullptr ? queue.tail->seq : 0;
    short current = static_cast<short>(line.find_first_not_of(" \t"));
    short rc = 0;
    if (settings().article_text_off != 'S' && settings().article_text_off != 'M') {
      rc = engine().ParseBullets(reinterpret_cast<QUE**>(&queue), &current);
    }
    clrtrans(&queue);
    return {rc, count, current};
  }
};

// Bullets and numbers before sentences of many tokens, words that split at
// separators, words of the not-words and changes buffers, no-translate
// markers, a word split at the line end and a token too long for a record.
const char* const kBulletLines[] = {
    "1. The licensee shall keep every copy of the work intact.\n",
    "  2) Permission is granted, free of charge, to any person.\n",
    "(ii) the name of the author may not be used, without permission.\n",
    "(iii) the well-known colour of xyz stays and/or goes\n",
    "a) first item of the list, with more words to count here\n",
    "-- a dashed line of words that goes on and on and on\n",
    "// comment words: one, two, three; four (five) [six]\n",
    "* starred line with plenty of words after the star.\n",
    "... three dots do not make a bullet of this line\n",
    "3.5 million words, 12,000 lines; 7 days\n",
    "A. Capital letter enumeration with a long tail\n",
    "Section 4 of this text names the licence-\n",
    "words {~kept as they stand~} then more words\n",
    "{~~}\n",
    "short line\n",
    "x\n",
    "ab) a word of two letters is no enumeration letter\n",
    "AbcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzA\n",
    // A token longer than a record's text, on a line without its line end.
    "AbcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzAb",
    "Abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz.",
    "one two three four five six seven eight nine ten eleven twelve\n",
    "two tokens\t \n",
    // Lines that begin with a word and lines that only look as if they did:
    // words of one and two letters with and without their period, a word
    // of the not-words buffer, capitals, a word the changes buffer respells,
    // marks after the word, markers, a word too long for a record.
    "of the work\n",
    "ab. one two three four five six\n",
    "a. one two\n",
    "xyz and so on\n",
    "xyz, and so on\n",
    "xyz) and so on\n",
    "GNU) General Public License\n",
    "GNU General Public License\n",
    "colour of the sky\n",
    "word) after the mark\n",
    "word). after the mark\n",
    "word, a comma\n",
    "word- at the line end\n",
    "word-\n",
    "word_ and more\n",
    "word{~ kept ~}\n",
    "word~} after a closing marker\n",
    "Abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxy.\n",
    "Abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwx.\n",
    " \rword on a line with a CR first\n",
    "word\rnext\n",
};

TEST_F(BulletCheck, GivesWhatTheDetectionGivesOnTheWholeLine) {
  for (const char article_text_off : {'\0', 'S'}) {
    settings().article_text_off = article_text_off;
    for (const short indent_limit : {0, 4}) {
      settings().indent_limit = indent_limit;
      for (const char* line : kBulletLines) {
        for (const int16_t caps : {0, 1}) {
          settings().caps_untranslated = caps;
          const LineStart whole = CheckOnWholeQueue(line);
          EXPECT_EQ(Check(line), whole)
              << line << " with -" << article_text_off << ", limit " << indent_limit << ", capitals " << caps;
          EXPECT_EQ(engine().token_queue.head, nullptr);
          // With an indent limit the count is read at once and made whole;
          // without one the count may stop short: at a line that begins with
          // a plain word before any record, else past every record the
          // detection reads.
          if (cut_) {
            EXPECT_EQ(indent_limit, 0) << line;
            if (cut_count_ == 0) {
              // Nothing read: the line begins with a word, which makes a record.
              EXPECT_GT(whole.token_count, 0) << line;
            } else {
              EXPECT_GE(cut_count_, article_text_off == 'S' ? 1 : 5) << line;
              EXPECT_LT(cut_count_, whole.token_count) << line;
            }
          }
        }
      }
    }
  }
  settings().caps_untranslated = 0;
  // The line split at its end counts the word joined across it (a line
  // that begins with a plain word is not cut into tokens at all).
  settings().article_text_off = '\0';
  settings().indent_limit = 0;
  const std::string split = "1 two three four five six seven-\reight nine\n";
  EXPECT_EQ(Check(split), CheckOnWholeQueue(split));
  EXPECT_FALSE(cut_);
}

TEST_F(BulletCheck, BulletsOfLongLinesAndTheirCounts) {
  // "1", "." and ten words, the last one with its period.
  EXPECT_EQ(Check("1. The licensee shall keep every copy of the work intact.\n"), (LineStart{2, 12, 3}));
  // The text after "(ii)" begins at "the".
  EXPECT_EQ(Check("(ii) the name of the author may not be used, without permission.\n"),
            (LineStart{2, 15, 5}));
  // No bullet: the token count still counts every record.
  EXPECT_EQ(Check("one two three four five six seven eight nine ten eleven twelve\n"), (LineStart{0, 12, 0}));
  EXPECT_EQ(Check("words {~kept as they stand~} then more words\n"), (LineStart{0, 8, 0}));
}

TEST_F(BulletCheck, AnsiInputKeepsItsHeldCharactersInEveryRecord) {
  settings().input_code_page = 1;
  const std::string line = "1. one two \x1f three four five six \x1f seven eight\n";
  EXPECT_EQ(Check(line), CheckOnWholeQueue(line));
}

// A line joins the one before it only when that one has more records than
// the indent limit; a limit set by an option line between the two reads the
// whole count of the first line, which the bullet check cut short.
TEST_F(LineHandling, AnIndentLimitSetBetweenTwoLinesReadsTheWholeCountOfTheFirst) {
  struct Case {
    const char* option;
    short lines_held;
  } cases[] = {{"{~-EW:6\n", 2}, {"{~-EW:7\n", 2}, {"{~-EW:8\n", 1}, {"{~-EW:20\n", 1}};
  for (const Case& c : cases) {
    engine().ResetLines();
    settings().indent_limit = 0;
    // Eight records: more than the five the bullet check queues.
    Lines({"one two three four five six seven eight\n", c.option, "nine ten\n"});
    EXPECT_EQ(engine().line_count, c.lines_held) << c.option;
  }
  // An option line that also changes what the tokenizer makes of the first
  // line: the count is the one under the options the line was read with,
  // eight records (seven as ANSI input, which holds the control character
  // back).
  engine().ResetLines();
  settings().indent_limit = 0;
  Lines({"one two three four five six \x1f seven\n", "{~-FI:ansi -EW:7\n", "nine ten\n"});
  EXPECT_EQ(settings().input_code_page, 1);
  EXPECT_EQ(engine().line_count, 2);
  // A limit set through the settings between two lines, as a program that
  // drives the engine may set it, reads the whole count too.
  engine().ResetLines();
  settings().input_code_page = 0;
  settings().indent_limit = 0;
  Lines({"one two three four five six seven eight\n"});
  settings().indent_limit = 7;
  Lines({"nine ten\n"});
  EXPECT_EQ(engine().line_count, 2);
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
  engine().messages_utf8 = false;  // a locale of another character set
  settings().message_language = 1;
  settings().show_banner = 1;
  engine().ShowStatistics("", "");
  EXPECT_EQ(Written().substr(0, 9), "\n\n\221\342\340\256\252: ");
  // In another output code page they leave through the Russian tables.
  settings().output_code_page = 1;
  engine().ShowStatistics("", "");
  EXPECT_EQ(Written().substr(Written().size() / 2, 9), "\n\n\321\362\360\356\352: ");
}

// Under a UTF-8 locale the engine's own texts leave in UTF-8: every
// Russian letter of the internal code, known bytes in and out; ASCII stays
// and any other byte becomes '?'. In any other locale they keep their bytes.
TEST_F(Writers, UnderAUtf8LocaleTheEnginesTextsAreUtf8) {
  std::string cp866;
  for (int c = 0x80; c <= 0xAF; ++c) cp866 += static_cast<char>(c);
  for (int c = 0xE0; c <= 0xF1; ++c) cp866 += static_cast<char>(c);
  const std::string utf8 =
      "\u0410\u0411\u0412\u0413\u0414\u0415\u0416\u0417\u0418\u0419\u041a\u041b\u041c\u041d\u041e\u041f"
      "\u0420\u0421\u0422\u0423\u0424\u0425\u0426\u0427\u0428\u0429\u042a\u042b\u042c\u042d\u042e\u042f"
      "\u0430\u0431\u0432\u0433\u0434\u0435\u0436\u0437\u0438\u0439\u043a\u043b\u043c\u043d\u043e\u043f"
      "\u0440\u0441\u0442\u0443\u0444\u0445\u0446\u0447\u0448\u0449\u044a\u044b\u044c\u044d\u044e\u044f"
      "\u0401\u0451";
  engine().messages_utf8 = true;
  EXPECT_EQ(engine().ConsoleText(cp866.c_str()), utf8);
  EXPECT_EQ(engine().ConsoleText("Lines: 2 \263\n"), "Lines: 2 ?\n");  // a line of the box drawing
  engine().messages_utf8 = false;
  EXPECT_EQ(engine().ConsoleText(cp866.c_str()), cp866);
  // The statistics, in the internal output code page only: another one
  // chosen with -FO keeps its bytes.
  engine().messages_utf8 = true;
  settings().message_language = 1;
  settings().show_banner = 1;
  engine().ShowStatistics("", "");
  EXPECT_EQ(Written().substr(0, 14), "\n\n\u0421\u0442\u0440\u043e\u043a: ");
  const size_t first = Written().size();
  settings().output_code_page = 1;
  engine().ShowStatistics("", "");
  EXPECT_EQ(Written().substr(first, 9), "\n\n\321\362\360\356\352: ");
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

// The code-page converters and the classifier family on known bytes. The
// sample holds "a", Latin and Cyrillic letters of the code pages concerned,
// and bytes that are letters in one of them only.
constexpr char kSample[] = "a\204\217\233\317\344\360\322\277\340";

class Dispatch : public OpenEngine {
 protected:
  void UsePair(const char* pair) {
    std::memcpy(settings().language_pair, pair, 4);
    std::memcpy(settings().direction, pair, 4);
  }
};

// Bytes as C octal escapes, so that a failed row shows its text as written.
std::string Escaped(const std::string& text) {
  std::string out;
  char buffer[8];
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"') {
      out += static_cast<char>(c);
    } else {
      std::snprintf(buffer, sizeof buffer, "\\%03o", c);
      out += buffer;
    }
  }
  return out;
}

TEST_F(Dispatch, ConvertersByCodePageAndLanguageSide) {
  using Member = char* (CEngine::*)(const char*, char*);
  struct Row {
    const char* name;
    Member member;
    short code_page;
    const char* pair;
    const char* expected;
  };
  // clang-format off
  const Row rows[] = {
      {"ConvertInput", &CEngine::ConvertInput, 1, "DEEN", "a\042\217\233\330\204\360\322\277\205"},
      {"ConvertInput", &CEngine::ConvertInput, 1, "RUDE", "a\042\217\233\217\244\340\222\277\240"},
      {"ConvertInput", &CEngine::ConvertInput, 1, "ENDE", "a\042\217\233\217\244\340\222\277\240"},
      {"ConvertInput", &CEngine::ConvertInput, 2, "DEEN", "a\204\217\233\317\244\340\322\277\240"},
      {"ConvertInput", &CEngine::ConvertInput, 2, "RUDE", "a\204\217\233\317\244\340\322\277\240"},
      {"ConvertInput", &CEngine::ConvertInput, 3, "DEEN", "a\204\217\233\317\344\360\322\277\340"},
      {"ConvertInput", &CEngine::ConvertInput, 3, "RUDE", "a\204\217\233\256\204\217\340\277\236"},
      {"ConvertInput", &CEngine::ConvertInput, 4, "DEEN", "a\204\217\233\317\344\360\322\277\340"},
      {"ConvertInput", &CEngine::ConvertInput, 4, "RUDE", "a\204\217\233\237\344\360\242\217\340"},
      {"ConvertInput", &CEngine::ConvertInput, 5, "DEEN", "\344\204\217\233\317\344\360\322\277\340"},
      {"ConvertInput", &CEngine::ConvertInput, 6, "DEEN", "a\204\217\233\317\344\360\322\277\340"},
      {"ConvertOutput", &CEngine::ConvertOutput, 0, "RUDE", "a\204\217\233\317\344\360\322\277\340"},
      {"ConvertOutput", &CEngine::ConvertOutput, 1, "DEEN", "a\344\217\233+\344\360\312+\340"},
      {"ConvertOutput", &CEngine::ConvertOutput, 1, "RUDE", "a\304\317\333+\364\250++\360"},
      {"ConvertOutput", &CEngine::ConvertOutput, 1, "ENDE", "a\304\317\333+\364\250++\360"},
      {"ConvertOutput", &CEngine::ConvertOutput, 2, "DEEN", "a\204\217\233\317\364\335\322\277\360"},
      {"ConvertOutput", &CEngine::ConvertOutput, 2, "RUDE", "a\204\217\233\317\364\335\322\277\360"},
      {"ConvertOutput", &CEngine::ConvertOutput, 3, "DEEN", "a\344\360\371\317\306\263\322\277\322"},
      {"ConvertOutput", &CEngine::ConvertOutput, 4, "DEEN", "a\264\277\313\317\344\241\322\277\340"},
      {"ConvertOutput", &CEngine::ConvertOutput, 5, "DEEN", "aLGS\317a~\322\277h"},
      {"ConvertOutput", &CEngine::ConvertOutput, 6, "DEEN", "a\204\217\233\317\344\360\322\277\340"},
      {"ConvertOutputTarget", &CEngine::ConvertOutputTarget, 1, "DEDE", "a\344\217\233+\344\360\312+\340"},
      {"ConvertOutputTarget", &CEngine::ConvertOutputTarget, 1, "DERU", "a\304\317\333+\364\250++\360"},
      {"ConvertOutputTarget", &CEngine::ConvertOutputTarget, 2, "RUDE", "a\204\217\233\317\364\335\322\277\360"},
      {"ConvertOutputTarget", &CEngine::ConvertOutputTarget, 2, "DERU", "a\204\217\233\317\364\335\322\277\360"},
      {"ConvertMessageOutput", &CEngine::ConvertMessageOutput, 1, "DEDE", "a\304\317\333+\364\250++\360"},
      {"ConvertMessageOutput", &CEngine::ConvertMessageOutput, 2, "DEDE", "a\204\217\233\317\364\335\322\277\360"},
      {"ConvertOutputToAnsi", &CEngine::ConvertOutputToAnsi, 0, "DEDE", "a\344\217\233+\344\360\312+\340"},
      {"ConvertOutputToAnsi", &CEngine::ConvertOutputToAnsi, 0, "DERU", "a\304\317\333+\364\250++\360"},
      {"ConvertOutputToAnsi", &CEngine::ConvertOutputToAnsi, 0, "DEEN", "a\304\317\333+\364\250++\360"},
      {"ConvertOutputToAnsi", &CEngine::ConvertOutputToAnsi, 1, "DERU", "a\204\217\233\317\344\360\322\277\340"},
      {"ConvertOutputToAnsi", &CEngine::ConvertOutputToAnsi, 2, "DEDE", "a\344\217\233+\244\340\312+\240"},
      {"ConvertOutputToAnsi", &CEngine::ConvertOutputToAnsi, 2, "DERU", "a\304\317\333+\344\360++\340"},
      {"ConvertOutputToAnsi", &CEngine::ConvertOutputToAnsi, 3, "DEDE", "a\344\217\233+\344\360\312+\340"},
      {"ConvertOutputToAnsi", &CEngine::ConvertOutputToAnsi, 3, "DERU", "a\204\217\233\356\304\317\360+\336"},
      {"ConvertOutputToAnsi", &CEngine::ConvertOutputToAnsi, 4, "DEDE", "a\344\217\233+\344\360\312+\340"},
      {"ConvertOutputToAnsi", &CEngine::ConvertOutputToAnsi, 4, "DERU", "a\204\217\233\337\364\360\342\317\360"},
      {"ConvertOutputToAnsi", &CEngine::ConvertOutputToAnsi, 5, "DERU", "a\204\217\233\317\344\360\322\277\340"},
      {"ConvertAnsiOutput", &CEngine::ConvertAnsiOutput, 0, "DEDE", "a\042\217\233\330\204\360\322\277\205"},
      {"ConvertAnsiOutput", &CEngine::ConvertAnsiOutput, 0, "DERU", "a\042\217\233\217\244\340\222\277\240"},
      {"ConvertAnsiOutput", &CEngine::ConvertAnsiOutput, 0, "DEEN", "a\042\217\233\217\244\340\222\277\240"},
      {"ConvertAnsiOutput", &CEngine::ConvertAnsiOutput, 1, "DERU", "a\204\217\233\317\344\360\322\277\340"},
      {"ConvertAnsiOutput", &CEngine::ConvertAnsiOutput, 2, "DEDE", "a\042\217\233\330\204\335\322\277\205"},
      {"ConvertAnsiOutput", &CEngine::ConvertAnsiOutput, 2, "DERU", "a\042\217\233\217\344\360\222\277\340"},
      {"ConvertAnsiOutput", &CEngine::ConvertAnsiOutput, 3, "DEDE", "a\042\217\233\330\204\360\322\277\205"},
      {"ConvertAnsiOutput", &CEngine::ConvertAnsiOutput, 3, "DERU", "a\042\217\233\360\304\322\364\277\301"},
      {"ConvertAnsiOutput", &CEngine::ConvertAnsiOutput, 4, "DEDE", "a\042\217\233\330\204\360\322\277\205"},
      {"ConvertAnsiOutput", &CEngine::ConvertAnsiOutput, 4, "DERU", "a\042\217\233\277\324\340\302\277\320"},
      {"ConvertAnsiOutput", &CEngine::ConvertAnsiOutput, 5, "DERU", "a\204\217\233\317\344\360\322\277\340"},
      {"ConvertAnsiOutput", &CEngine::ConvertAnsiOutput, 6, "DERU", "a\204\217\233\317\344\360\322\277\340"},
      {"ConvertAnsiOutputSource", &CEngine::ConvertAnsiOutputSource, 0, "RUDE", "a\042\217\233\217\244\340\222\277\240"},
      {"ConvertAnsiOutputSource", &CEngine::ConvertAnsiOutputSource, 0, "DEDE", "a\042\217\233\330\204\360\322\277\205"},
      {"ConvertAnsiOutputSource", &CEngine::ConvertAnsiOutputSource, 2, "RUDE", "a\042\217\233\217\344\360\222\277\340"},
      {"ConvertAnsiOutputSource", &CEngine::ConvertAnsiOutputSource, 5, "DEDE", "\344\204\217\233\317\344\360\322\277\340"},
  };
  // clang-format on
  for (const Row& row : rows) {
    UsePair(row.pair);
    settings().input_code_page = settings().output_code_page = row.code_page;
    std::string out(sizeof kSample, '\0');
    (engine().*row.member)(kSample, out.data());
    out.resize(std::strlen(out.c_str()));
    EXPECT_EQ(Escaped(out), Escaped(row.expected))
        << row.name << " code page " << row.code_page << " " << row.pair;
  }
}

TEST_F(Dispatch, TheFamilyOfClassifiersAndConvertersBySide) {
  // Each byte of the sample through a classifier gives '1' (yes) or '0'
  // (no); through a character case change, the changed byte.
  using Test = short (CEngine::*)(unsigned char) const;
  using Case = char* (CEngine::*)(char*) const;
  using Conversion = char* (CEngine::*)(const char*, char*) const;
  struct Row {
    const char* name;
    Test test;
    Case change;
    Conversion conversion;
    const char* pair;
    const char* expected;
  };
  // clang-format off
  const Row rows[] = {
      {"IsSourceAlpha", &CEngine::IsSourceAlpha, nullptr, nullptr, "RUDE", "0111011001"},
      {"IsSourceAlpha", &CEngine::IsSourceAlpha, nullptr, nullptr, "DEFR", "1100000100"},
      {"IsTargetAlpha", &CEngine::IsTargetAlpha, nullptr, nullptr, "DERU", "0111011001"},
      {"IsTargetAlpha", &CEngine::IsTargetAlpha, nullptr, nullptr, "DEFR", "1100000100"},
      {"IsSourceLower", &CEngine::IsSourceLower, nullptr, nullptr, "RUDE", "0000011001"},
      {"IsSourceLower", &CEngine::IsSourceLower, nullptr, nullptr, "DEFR", "1100000000"},
      {"IsTargetLower", &CEngine::IsTargetLower, nullptr, nullptr, "DERU", "0000011001"},
      {"IsTargetLower", &CEngine::IsTargetLower, nullptr, nullptr, "DEFR", "1100000000"},
      {"IsSourceUpper", &CEngine::IsSourceUpper, nullptr, nullptr, "RUDE", "0111001000"},
      {"IsSourceUpper", &CEngine::IsSourceUpper, nullptr, nullptr, "DEFR", "0000000100"},
      {"IsTargetUpper", &CEngine::IsTargetUpper, nullptr, nullptr, "DERU", "0111001000"},
      {"IsTargetUpper", &CEngine::IsTargetUpper, nullptr, nullptr, "DEFR", "0000000100"},
      {"ToSourceUpper", &CEngine::ToSourceUpper, nullptr, nullptr, "RUDE", "a\204\217\233\317\224\360\322\277\220"},
      {"ToSourceUpper", &CEngine::ToSourceUpper, nullptr, nullptr, "DEFR", "A\216\217\233\317\344\360\322\277\340"},
      {"ToTargetUpper", &CEngine::ToTargetUpper, nullptr, nullptr, "DERU", "a\204\217\233\317\224\360\322\277\220"},
      {"ToTargetUpper", &CEngine::ToTargetUpper, nullptr, nullptr, "DEFR", "A\216\217\233\317\344\360\322\277\340"},
      {"ToSourceLower", &CEngine::ToSourceLower, nullptr, nullptr, "RUDE", "a\244\257\353\317\344\361\322\277\340"},
      {"ToSourceLower", &CEngine::ToSourceLower, nullptr, nullptr, "DEFR", "a\204\217\233\317\344\360\210\277\340"},
      {"ToTargetLower", &CEngine::ToTargetLower, nullptr, nullptr, "DERU", "a\244\257\353\317\344\361\322\277\340"},
      {"ToTargetLower", &CEngine::ToTargetLower, nullptr, nullptr, "DEFR", "a\204\217\233\317\344\360\210\277\340"},
      {"SourceStrUpr", nullptr, &CEngine::SourceStrUpr, nullptr, "RUDE", "a\204\217\233\317\224\360\322\277\220"},
      {"SourceStrUpr", nullptr, &CEngine::SourceStrUpr, nullptr, "DEFR", "A\216\217\233\317\344\360\322\277\340"},
      {"TargetStrUpr", nullptr, &CEngine::TargetStrUpr, nullptr, "DERU", "a\204\217\233\317\224\360\322\277\220"},
      {"TargetStrUpr", nullptr, &CEngine::TargetStrUpr, nullptr, "DEFR", "A\216\217\233\317\344\360\322\277\340"},
      {"SourceStrLwr", nullptr, &CEngine::SourceStrLwr, nullptr, "RUDE", "a\244\257\353\317\344\361\322\277\340"},
      {"SourceStrLwr", nullptr, &CEngine::SourceStrLwr, nullptr, "DEFR", "a\204\217\233\317\344\360\210\277\340"},
      {"TargetStrLwr", nullptr, &CEngine::TargetStrLwr, nullptr, "DERU", "a\244\257\353\317\344\361\322\277\340"},
      {"TargetStrLwr", nullptr, &CEngine::TargetStrLwr, nullptr, "DEFR", "a\204\217\233\317\344\360\210\277\340"},
      {"SourceAnsiStrUpr", nullptr, &CEngine::SourceAnsiStrUpr, nullptr, "RUDE", "A\204\217\233\317\304\320\322\277\300"},
      {"SourceAnsiStrUpr", nullptr, &CEngine::SourceAnsiStrUpr, nullptr, "DEFR", "A\204\217\233\317\304\320\322\277\300"},
      {"TargetAnsiStrUpr", nullptr, &CEngine::TargetAnsiStrUpr, nullptr, "DERU", "A\204\217\233\317\304\320\322\277\300"},
      {"TargetAnsiStrUpr", nullptr, &CEngine::TargetAnsiStrUpr, nullptr, "DEFR", "A\204\217\233\317\304\320\322\277\300"},
      {"SourceAnsiStrLwr", nullptr, &CEngine::SourceAnsiStrLwr, nullptr, "RUDE", "a\204\217\233\357\344\360\362\277\340"},
      {"SourceAnsiStrLwr", nullptr, &CEngine::SourceAnsiStrLwr, nullptr, "DEFR", "a\204\217\233\357\344\360\362\277\340"},
      {"TargetAnsiStrLwr", nullptr, &CEngine::TargetAnsiStrLwr, nullptr, "DERU", "a\204\217\233\357\344\360\362\277\340"},
      {"TargetAnsiStrLwr", nullptr, &CEngine::TargetAnsiStrLwr, nullptr, "DEFR", "a\204\217\233\357\344\360\362\277\340"},
      {"SourceAnsiToOem", nullptr, nullptr, &CEngine::SourceAnsiToOem, "RUDE", "a\042\217\233\217\244\340\222\277\240"},
      {"SourceAnsiToOem", nullptr, nullptr, &CEngine::SourceAnsiToOem, "DEFR", "a\042\217\233\330\204\360\322\277\205"},
      {"SourceAnsiToOem", nullptr, nullptr, &CEngine::SourceAnsiToOem, "ENDE", "a\042\217\233\217\244\340\222\277\240"},
      {"TargetAnsiToOem", nullptr, nullptr, &CEngine::TargetAnsiToOem, "DERU", "a\042\217\233\217\244\340\222\277\240"},
      {"TargetAnsiToOem", nullptr, nullptr, &CEngine::TargetAnsiToOem, "DEFR", "a\042\217\233\330\204\360\322\277\205"},
      {"TargetAnsiToOem", nullptr, nullptr, &CEngine::TargetAnsiToOem, "DEEN", "a\042\217\233\217\244\340\222\277\240"},
      {"SourceOemToAnsi", nullptr, nullptr, &CEngine::SourceOemToAnsi, "RUDE", "a\304\317\333+\364\250++\360"},
      {"SourceOemToAnsi", nullptr, nullptr, &CEngine::SourceOemToAnsi, "DEFR", "a\344\217\233+\344\360\312+\340"},
      {"SourceOemToAnsi", nullptr, nullptr, &CEngine::SourceOemToAnsi, "ENDE", "a\304\317\333+\364\250++\360"},
      {"TargetOemToAnsi", nullptr, nullptr, &CEngine::TargetOemToAnsi, "DERU", "a\304\317\333+\364\250++\360"},
      {"TargetOemToAnsi", nullptr, nullptr, &CEngine::TargetOemToAnsi, "DEFR", "a\344\217\233+\344\360\312+\340"},
      {"TargetOemToAnsi", nullptr, nullptr, &CEngine::TargetOemToAnsi, "DEEN", "a\304\317\333+\364\250++\360"},
      {"PairAnsiToOem", nullptr, nullptr, &CEngine::PairAnsiToOem, "RUDE", "a\042\217\233\217\244\340\222\277\240"},
      {"PairAnsiToOem", nullptr, nullptr, &CEngine::PairAnsiToOem, "ENDE", "a\042\217\233\217\244\340\222\277\240"},
      {"PairAnsiToOem", nullptr, nullptr, &CEngine::PairAnsiToOem, "DEFR", "a\042\217\233\330\204\360\322\277\205"},
      {"PairOemToAnsi", nullptr, nullptr, &CEngine::PairOemToAnsi, "RUDE", "a\304\317\333+\364\250++\360"},
      {"PairOemToAnsi", nullptr, nullptr, &CEngine::PairOemToAnsi, "ENDE", "a\304\317\333+\364\250++\360"},
      {"PairOemToAnsi", nullptr, nullptr, &CEngine::PairOemToAnsi, "DEFR", "a\344\217\233+\344\360\312+\340"},
      {"SourceMacToOem", nullptr, nullptr, &CEngine::SourceMacToOem, "RUDE", "a\204\217\233\317\244\340\322\277\240"},
      {"SourceMacToOem", nullptr, nullptr, &CEngine::SourceMacToOem, "DEFR", "a\204\217\233\317\244\340\322\277\240"},
      {"SourceOemToMac", nullptr, nullptr, &CEngine::SourceOemToMac, "RUDE", "a\204\217\233\317\364\335\322\277\360"},
      {"SourceOemToMac", nullptr, nullptr, &CEngine::SourceOemToMac, "DEFR", "a\204\217\233\317\364\335\322\277\360"},
      {"TargetOemToMac", nullptr, nullptr, &CEngine::TargetOemToMac, "DERU", "a\204\217\233\317\364\335\322\277\360"},
      {"TargetOemToMac", nullptr, nullptr, &CEngine::TargetOemToMac, "DEFR", "a\204\217\233\317\364\335\322\277\360"},
      {"SourceAnsiToMac", nullptr, nullptr, &CEngine::SourceAnsiToMac, "RUDE", "a\042\217\233\217\344\360\222\277\340"},
      {"SourceAnsiToMac", nullptr, nullptr, &CEngine::SourceAnsiToMac, "DEFR", "a\042\217\233\330\204\335\322\277\205"},
      {"TargetAnsiToMac", nullptr, nullptr, &CEngine::TargetAnsiToMac, "DERU", "a\042\217\233\217\344\360\222\277\340"},
      {"TargetAnsiToMac", nullptr, nullptr, &CEngine::TargetAnsiToMac, "DEFR", "a\042\217\233\330\204\335\322\277\205"},
      {"TargetMacToAnsi", nullptr, nullptr, &CEngine::TargetMacToAnsi, "DERU", "a\304\317\333+\344\360++\340"},
      {"TargetMacToAnsi", nullptr, nullptr, &CEngine::TargetMacToAnsi, "DEFR", "a\344\217\233+\244\340\312+\240"},
      {"SourceKoi8ToAnsi", nullptr, nullptr, &CEngine::SourceKoi8ToAnsi, "RUDE", "a\204\217\233\356\304\317\360+\336"},
      {"SourceKoi8ToAnsi", nullptr, nullptr, &CEngine::SourceKoi8ToAnsi, "DEFR", "a\344\217\233+\344\360\312+\340"},
      {"TargetKoi8ToAnsi", nullptr, nullptr, &CEngine::TargetKoi8ToAnsi, "DERU", "a\204\217\233\356\304\317\360+\336"},
      {"TargetKoi8ToAnsi", nullptr, nullptr, &CEngine::TargetKoi8ToAnsi, "DEFR", "a\344\217\233+\344\360\312+\340"},
      {"SourceKoi8ToOem", nullptr, nullptr, &CEngine::SourceKoi8ToOem, "RUDE", "a\204\217\233\256\204\217\340\277\236"},
      {"SourceKoi8ToOem", nullptr, nullptr, &CEngine::SourceKoi8ToOem, "DEFR", "a\204\217\233\317\344\360\322\277\340"},
      {"SourceAnsiToKoi8", nullptr, nullptr, &CEngine::SourceAnsiToKoi8, "RUDE", "a\042\217\233\360\304\322\364\277\301"},
      {"SourceAnsiToKoi8", nullptr, nullptr, &CEngine::SourceAnsiToKoi8, "DEFR", "a\042\217\233\330\204\360\322\277\205"},
      {"TargetAnsiToKoi8", nullptr, nullptr, &CEngine::TargetAnsiToKoi8, "DERU", "a\042\217\233\360\304\322\364\277\301"},
      {"TargetAnsiToKoi8", nullptr, nullptr, &CEngine::TargetAnsiToKoi8, "DEFR", "a\042\217\233\330\204\360\322\277\205"},
      {"SourceOemToKoi8", nullptr, nullptr, &CEngine::SourceOemToKoi8, "RUDE", "a\344\360\371\317\306\263\322\277\322"},
      {"SourceOemToKoi8", nullptr, nullptr, &CEngine::SourceOemToKoi8, "DEFR", "a\344\360\371\317\306\263\322\277\322"},
      {"TargetOemToKoi8", nullptr, nullptr, &CEngine::TargetOemToKoi8, "DERU", "a\344\360\371\317\306\263\322\277\322"},
      {"TargetOemToKoi8", nullptr, nullptr, &CEngine::TargetOemToKoi8, "DEFR", "a\344\360\371\317\306\263\322\277\322"},
      {"SourceIsoToAnsi", nullptr, nullptr, &CEngine::SourceIsoToAnsi, "RUDE", "a\204\217\233\337\364\360\342\317\360"},
      {"SourceIsoToAnsi", nullptr, nullptr, &CEngine::SourceIsoToAnsi, "DEFR", "a\344\217\233+\344\360\312+\340"},
      {"TargetIsoToAnsi", nullptr, nullptr, &CEngine::TargetIsoToAnsi, "DERU", "a\204\217\233\337\364\360\342\317\360"},
      {"TargetIsoToAnsi", nullptr, nullptr, &CEngine::TargetIsoToAnsi, "DEFR", "a\344\217\233+\344\360\312+\340"},
      {"SourceIsoToOem", nullptr, nullptr, &CEngine::SourceIsoToOem, "RUDE", "a\204\217\233\237\344\360\242\217\340"},
      {"SourceIsoToOem", nullptr, nullptr, &CEngine::SourceIsoToOem, "DEFR", "a\204\217\233\317\344\360\322\277\340"},
      {"SourceAnsiToIso", nullptr, nullptr, &CEngine::SourceAnsiToIso, "RUDE", "a\042\217\233\277\324\340\302\277\320"},
      {"SourceAnsiToIso", nullptr, nullptr, &CEngine::SourceAnsiToIso, "DEFR", "a\042\217\233\330\204\360\322\277\205"},
      {"TargetAnsiToIso", nullptr, nullptr, &CEngine::TargetAnsiToIso, "DERU", "a\042\217\233\277\324\340\302\277\320"},
      {"TargetAnsiToIso", nullptr, nullptr, &CEngine::TargetAnsiToIso, "DEFR", "a\042\217\233\330\204\360\322\277\205"},
      {"SourceOemToIso", nullptr, nullptr, &CEngine::SourceOemToIso, "RUDE", "a\264\277\313\317\344\241\322\277\340"},
      {"SourceOemToIso", nullptr, nullptr, &CEngine::SourceOemToIso, "DEFR", "a\264\277\313\317\344\241\322\277\340"},
      {"TargetOemToIso", nullptr, nullptr, &CEngine::TargetOemToIso, "DERU", "a\264\277\313\317\344\241\322\277\340"},
      {"TargetOemToIso", nullptr, nullptr, &CEngine::TargetOemToIso, "DEFR", "a\264\277\313\317\344\241\322\277\340"},
  };
  // clang-format on
  for (const Row& row : rows) {
    UsePair(row.pair);
    std::string out;
    if (row.test != nullptr) {
      const bool to_case = std::strncmp(row.name, "To", 2) == 0;
      for (const char* p = kSample; *p != '\0'; ++p) {
        short r = (engine().*row.test)(static_cast<unsigned char>(*p));
        out += to_case ? static_cast<char>(r) : (r != 0 ? '1' : '0');
      }
    } else if (row.change != nullptr) {
      out = kSample;
      (engine().*row.change)(out.data());
    } else {
      out.assign(sizeof kSample, '\0');
      (engine().*row.conversion)(kSample, out.data());
      out.resize(std::strlen(out.c_str()));
    }
    EXPECT_EQ(Escaped(out), Escaped(row.expected)) << row.name << " " << row.pair;
  }
}

}  // namespace
