// Line handling, output assembly, the writers and the code-page dispatch on
// an engine started as the program starts it.
#include <gtest/gtest.h>

#include <cstring>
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

// The code-page converters and the classifier family, each checked against
// the kernel routine it must use for every code page and language side.
using Convert = char* (*)(const char*, char*);
using InPlace = char* (*)(char*);

// A kernel routine, two in a row, or a plain copy; then, when set, a key
// mapping of the other keyboard layout.
struct Routine {
  Convert first = nullptr;
  Convert second = nullptr;
  InPlace keys = nullptr;
};

std::string Apply(const Routine& r, const std::string& in) {
  std::string out = in;
  if (r.first != nullptr) r.first(in.c_str(), out.data());
  if (r.second != nullptr) r.second(out.c_str(), out.data());
  if (r.keys != nullptr) r.keys(out.data());
  return out;
}

// Every byte but NUL.
std::string AllBytes() {
  std::string text;
  for (int c = 1; c < 256; ++c) text += static_cast<char>(c);
  return text;
}

// Source Russian, target Russian, an English side, neither.
constexpr const char* kPairs[] = {"RUDE", "DERU", "ENDE", "DEEN"};

class Dispatch : public OpenEngine {
 protected:
  void UsePair(const char* pair) {
    std::memcpy(settings().language_pair, pair, 4);
    std::memcpy(settings().direction, pair, 4);
  }
  static bool Ru(const char* side) { return std::strncmp(side, "RU", 2) == 0; }
  static bool En(const char* side) { return std::strncmp(side, "EN", 2) == 0; }
};

TEST_F(Dispatch, ConvertersByCodePageAndLanguageSide) {
  using Member = char* (CEngine::*)(const char*, char*);
  // The routine for a code page, given whether the side is Russian or English.
  using Choice = Routine (*)(short code_page, bool ru, bool en);
  const Choice to_output = [](short cp, bool ru, bool en) -> Routine {
    switch (cp) {
      case 1:
        return {ru || en ? strruoemtoansi : stroemtoansi};
      case 2:
        return {ru ? strruoemtomac : stroemtomac};
      case 3:
        return {stroemtokoi8};
      case 4:
        return {stroemtoiso};
      case 5:
        return {nullptr, nullptr, strlatcase};
      default:
        return {};
    }
  };
  const Choice ansi_to_output = [](short cp, bool ru, bool en) -> Routine {
    switch (cp) {
      case 0:
        return {ru || en ? strruansitooem : stransitooem};
      case 2:
        return ru ? Routine{strruansitooem, strruoemtomac} : Routine{stransitooem, stroemtomac};
      case 3:
        return {ru ? stransitokoi8 : stransitooem};
      case 4:
        return {ru ? stransitoiso : stransitooem};
      default:
        return {};
    }
  };
  struct Row {
    const char* name;
    Member member;
    bool target_side;
    Choice choice;
  };
  const Row rows[] = {
      {"ConvertInput", &CEngine::ConvertInput, false,
       [](short cp, bool ru, bool en) -> Routine {
         switch (cp) {
           case 1:
             return {ru || en ? strruansitooem : stransitooem};
           case 2:
             return {ru ? strrumactooem : strmactooem};
           case 3:
             return {ru ? strkoi8tooem : nullptr};
           case 4:
             return {ru ? strisotooem : nullptr};
           case 5:
             return {nullptr, nullptr, strruscase};
           default:
             return {};
         }
       }},
      {"ConvertOutput", &CEngine::ConvertOutput, false, to_output},
      {"ConvertOutputTarget", &CEngine::ConvertOutputTarget, true, to_output},
      {"ConvertOutputToAnsi", &CEngine::ConvertOutputToAnsi, true,
       [](short cp, bool ru, bool en) -> Routine {
         switch (cp) {
           case 0:
             return {ru || en ? strruoemtoansi : stroemtoansi};
           case 2:
             return ru ? Routine{strrumactooem, strruoemtoansi} : Routine{strmactooem, stroemtoansi};
           case 3:
             return {ru ? strkoi8toansi : stroemtoansi};
           case 4:
             return {ru ? strisotoansi : stroemtoansi};
           default:
             return {};
         }
       }},
      {"ConvertAnsiOutput", &CEngine::ConvertAnsiOutput, true, ansi_to_output},
      {"ConvertAnsiOutputSource", &CEngine::ConvertAnsiOutputSource, false,
       [](short cp, bool ru, bool en) -> Routine {
         if (cp == 5) return {nullptr, nullptr, strruscase};
         switch (cp) {
           case 0:
             return {ru || en ? strruansitooem : stransitooem};
           case 2:
             return ru ? Routine{strruansitooem, strruoemtomac} : Routine{stransitooem, stroemtomac};
           case 3:
             return {ru ? stransitokoi8 : stransitooem};
           case 4:
             return {ru ? stransitoiso : stransitooem};
           default:
             return {};
         }
       }},
  };
  const std::string sample = AllBytes();
  for (const char* pair : kPairs) {
    UsePair(pair);
    for (const Row& row : rows) {
      const char* side = row.target_side ? pair + 2 : pair;
      for (short cp = 0; cp <= 7; ++cp) {
        settings().input_code_page = settings().output_code_page = cp;
        std::string out = sample;
        (engine().*row.member)(sample.c_str(), out.data());
        EXPECT_EQ(out, Apply(row.choice(cp, Ru(side), En(side)), sample))
            << row.name << " code page " << cp << " pair " << pair;
      }
    }
  }
}

TEST_F(Dispatch, TheFamilyOfClassifiersAndConvertersBySide) {
  enum Side { kSource, kTarget, kPair };
  struct Test {
    const char* name;
    short (CEngine::*member)(unsigned char) const;
    Side side;
    short (*ru)(unsigned char);
    short (*other)(unsigned char);
  };
  const Test tests[] = {
      {"IsSourceAlpha", &CEngine::IsSourceAlpha, kSource, isruoemalpha, isoemalpha},
      {"IsTargetAlpha", &CEngine::IsTargetAlpha, kTarget, isruoemalpha, isoemalpha},
      {"IsSourceLower", &CEngine::IsSourceLower, kSource, isruoemlower, isoemlower},
      {"IsTargetLower", &CEngine::IsTargetLower, kTarget, isruoemlower, isoemlower},
      {"IsSourceUpper", &CEngine::IsSourceUpper, kSource, isruoemupper, isoemupper},
      {"IsTargetUpper", &CEngine::IsTargetUpper, kTarget, isruoemupper, isoemupper},
      {"ToSourceUpper", &CEngine::ToSourceUpper, kSource, toruoemupper, tooemupper},
      {"ToTargetUpper", &CEngine::ToTargetUpper, kTarget, toruoemupper, tooemupper},
      {"ToSourceLower", &CEngine::ToSourceLower, kSource, toruoemlower, tooemlower},
      {"ToTargetLower", &CEngine::ToTargetLower, kTarget, toruoemlower, tooemlower},
  };
  struct Case {
    const char* name;
    char* (CEngine::*member)(char*) const;
    Side side;
    InPlace ru;
    InPlace other;
  };
  const Case cases[] = {
      {"SourceStrUpr", &CEngine::SourceStrUpr, kSource, strruoemupr, stroemupr},
      {"TargetStrUpr", &CEngine::TargetStrUpr, kTarget, strruoemupr, stroemupr},
      {"SourceStrLwr", &CEngine::SourceStrLwr, kSource, strruoemlwr, stroemlwr},
      {"TargetStrLwr", &CEngine::TargetStrLwr, kTarget, strruoemlwr, stroemlwr},
      {"SourceAnsiStrUpr", &CEngine::SourceAnsiStrUpr, kSource, strruansiupr, stransiupr},
      {"TargetAnsiStrUpr", &CEngine::TargetAnsiStrUpr, kTarget, strruansiupr, stransiupr},
      {"SourceAnsiStrLwr", &CEngine::SourceAnsiStrLwr, kSource, strruansilwr, stransilwr},
      {"TargetAnsiStrLwr", &CEngine::TargetAnsiStrLwr, kTarget, strruansilwr, stransilwr},
  };
  struct Conversion {
    const char* name;
    char* (CEngine::*member)(const char*, char*) const;
    Side side;
    bool english_as_russian;
    Routine ru;
    Routine other;
  };
  const Conversion conversions[] = {
      {"SourceAnsiToOem", &CEngine::SourceAnsiToOem, kSource, true, {strruansitooem}, {stransitooem}},
      {"TargetAnsiToOem", &CEngine::TargetAnsiToOem, kTarget, true, {strruansitooem}, {stransitooem}},
      {"SourceOemToAnsi", &CEngine::SourceOemToAnsi, kSource, true, {strruoemtoansi}, {stroemtoansi}},
      {"TargetOemToAnsi", &CEngine::TargetOemToAnsi, kTarget, true, {strruoemtoansi}, {stroemtoansi}},
      {"PairAnsiToOem", &CEngine::PairAnsiToOem, kPair, true, {strruansitooem}, {stransitooem}},
      {"PairOemToAnsi", &CEngine::PairOemToAnsi, kPair, true, {strruoemtoansi}, {stroemtoansi}},
      {"SourceMacToOem", &CEngine::SourceMacToOem, kSource, false, {strrumactooem}, {strmactooem}},
      {"SourceOemToMac", &CEngine::SourceOemToMac, kSource, false, {strruoemtomac}, {stroemtomac}},
      {"TargetOemToMac", &CEngine::TargetOemToMac, kTarget, false, {strruoemtomac}, {stroemtomac}},
      {"SourceAnsiToMac",
       &CEngine::SourceAnsiToMac,
       kSource,
       false,
       {strruansitooem, strruoemtomac},
       {stransitooem, stroemtomac}},
      {"TargetAnsiToMac",
       &CEngine::TargetAnsiToMac,
       kTarget,
       false,
       {strruansitooem, strruoemtomac},
       {stransitooem, stroemtomac}},
      {"TargetMacToAnsi",
       &CEngine::TargetMacToAnsi,
       kTarget,
       false,
       {strrumactooem, strruoemtoansi},
       {strmactooem, stroemtoansi}},
      {"SourceKoi8ToAnsi", &CEngine::SourceKoi8ToAnsi, kSource, false, {strkoi8toansi}, {stroemtoansi}},
      {"TargetKoi8ToAnsi", &CEngine::TargetKoi8ToAnsi, kTarget, false, {strkoi8toansi}, {stroemtoansi}},
      {"SourceKoi8ToOem", &CEngine::SourceKoi8ToOem, kSource, false, {strkoi8tooem}, {}},
      {"SourceAnsiToKoi8", &CEngine::SourceAnsiToKoi8, kSource, false, {stransitokoi8}, {stransitooem}},
      {"TargetAnsiToKoi8", &CEngine::TargetAnsiToKoi8, kTarget, false, {stransitokoi8}, {stransitooem}},
      {"SourceOemToKoi8", &CEngine::SourceOemToKoi8, kSource, false, {stroemtokoi8}, {stroemtokoi8}},
      {"TargetOemToKoi8", &CEngine::TargetOemToKoi8, kTarget, false, {stroemtokoi8}, {stroemtokoi8}},
      {"SourceIsoToAnsi", &CEngine::SourceIsoToAnsi, kSource, false, {strisotoansi}, {stroemtoansi}},
      {"TargetIsoToAnsi", &CEngine::TargetIsoToAnsi, kTarget, false, {strisotoansi}, {stroemtoansi}},
      {"SourceIsoToOem", &CEngine::SourceIsoToOem, kSource, false, {strisotooem}, {}},
      {"SourceAnsiToIso", &CEngine::SourceAnsiToIso, kSource, false, {stransitoiso}, {stransitooem}},
      {"TargetAnsiToIso", &CEngine::TargetAnsiToIso, kTarget, false, {stransitoiso}, {stransitooem}},
      {"SourceOemToIso", &CEngine::SourceOemToIso, kSource, false, {stroemtoiso}, {stroemtoiso}},
      {"TargetOemToIso", &CEngine::TargetOemToIso, kTarget, false, {stroemtoiso}, {stroemtoiso}},
  };
  const std::string sample = AllBytes();
  for (const char* pair : kPairs) {
    UsePair(pair);
    auto side_of = [pair](Side side) { return side == kTarget ? pair + 2 : pair; };
    for (const Test& t : tests) {
      const bool ru = Ru(side_of(t.side));
      for (int c = 0; c < 256; ++c) {
        const unsigned char u = static_cast<unsigned char>(c);
        ASSERT_EQ((engine().*t.member)(u), ru ? t.ru(u) : t.other(u)) << t.name << " " << c << " " << pair;
      }
    }
    for (const Case& t : cases) {
      std::string out = sample;
      std::string expected = sample;
      (engine().*t.member)(out.data());
      (Ru(side_of(t.side)) ? t.ru : t.other)(expected.data());
      EXPECT_EQ(out, expected) << t.name << " " << pair;
    }
    for (const Conversion& t : conversions) {
      const char* side = side_of(t.side);
      const bool ru = Ru(side) || (t.english_as_russian && En(side));
      std::string out = sample;
      (engine().*t.member)(sample.c_str(), out.data());
      EXPECT_EQ(out, Apply(ru ? t.ru : t.other, sample)) << t.name << " " << pair;
    }
  }
}

}  // namespace
