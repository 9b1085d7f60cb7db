// The answers' console side: pieces printed exactly and never as formats,
// voice files after their text with their pauses, the answer log's life,
// the typed reply, the clock of the time answer and the notation helpers.
#include "rules/answers/answer_output.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "kernel/queue.h"
#include "kernel/utils.h"
#include "rules/meaning/concept_table.h"
#include "rules/tag_sense/sense_effects.h"
#include "tests/rules/recording_answer_io.h"
#include "tests/support/files.h"

namespace {

using namespace qx::rules;
using qx::test::RecordingAnswerIo;
using qx::test::TestWord;
using Events = std::vector<std::string>;

TEST(AnswerPieces, PrintInOrderWithTheirExactSpaces) {
  RecordingAnswerIo io;
  in_word happy = TestWord("happy", 'A');
  PrintPiece(io, "Yes, I am ");
  PrintPiece(io, " %s.\n", happy);
  PrintPiece(io, "%s \n", happy);
  PrintPiece(io, "\n  %s ", happy);
  EXPECT_EQ(io.out(), "Yes, I am  happy.\nhappy \n\n  happy ");
}

TEST(AnswerPieces, WordTextIsNeverAFormat) {
  RecordingAnswerIo io;
  in_word odd = TestWord("%s%d%n%%100%");
  PrintPiece(io, "Unknown word: ");
  PrintPiece(io, "%s.\n", odd);
  EXPECT_EQ(io.out(), "Unknown word: %s%d%n%%100%.\n");
}

TEST(AnswerPieces, ConstantFormatsKeepTheirPercentSigns) {
  RecordingAnswerIo io;
  PrintPiece(io, "100%% of %s, 5% more\n", "it");
  EXPECT_EQ(io.out(), "100% of it, 5% more\n");
}

TEST(AnswerPieces, LongTextsArePrintedWhole) {
  RecordingAnswerIo io;
  std::string long_text(5000, 'x');
  PrintPiece(io, "<%s>", long_text);
  EXPECT_EQ(io.out(), "<" + long_text + ">");

  // A text that fills the whole field, without a terminator.
  in_word full{};
  std::memset(full.text, 'y', sizeof full.text);
  full.len = sizeof full.text;
  RecordingAnswerIo io2;
  PrintPiece(io2, "%s!", full);
  EXPECT_EQ(io2.out(), std::string(sizeof full.text, 'y') + "!");
}

TEST(AnswerVoices, EachVoiceFollowsItsTextAndPrecedesTheNextBlock) {
  RecordingAnswerIo io;
  in_word cat = TestWord("cat");
  PrintPiece(io, "Yes, ");
  PrintPiece(io, "%s.\n", cat);
  PlayVoice(io, voices::kYes);
  PrintPiece(io, "Perhaps.\n");
  PlayVoice(io, voices::kPerhaps);
  PauseSilently(io, 1350);
  PrintPiece(io, "end\n");
  EXPECT_EQ(io.events(), (Events{"text:Yes, cat.\n", "voice:yes.mp3", "pause:1200", "text:Perhaps.\n",
                                 "voice:perhaps.mp3", "pause:1700", "pause:1350", "text:end\n"}));
}

// Transcription guard: the voice and pause tables are complete.
TEST(AnswerVoices, TablesHoldEveryVoiceAndPause) {
  std::set<std::string> files;
  int pauses = 0;
  for (const Voice& v : kVoiceRows) {
    files.insert(v.file);
    pauses += v.pause_ms;
  }
  EXPECT_EQ(kVoiceRows.size(), 16u);
  EXPECT_EQ(files.size(), 12u);
  EXPECT_EQ(pauses, 26000);
  EXPECT_STREQ(voices::kUnknownWord.file, "unknown_w.mp3");
  EXPECT_EQ(voices::kCannotAnswer.pause_ms, 3300);
  EXPECT_EQ(voices::kDontKnowShort.pause_ms, 1800);

  int silent = 0, of1100 = 0;
  for (int ms : kSilentPauses) {
    silent += ms;
    of1100 += ms == 1100;
  }
  EXPECT_EQ(kSilentPauses.size(), 16u);
  EXPECT_EQ(of1100, 5);
  EXPECT_EQ(silent, 20650);
}

// The word-meaning answer waits before some of its lines; those waits are
// the silent pauses, each used once.
TEST(AnswerVoices, SilentPausesAreThoseOfTheConceptLines) {
  std::vector<int> used;
  for (const qx::concepts::ConceptRow& row : qx::concepts::ConceptRows()) {
    if (row.pause_ms != 0) used.push_back(row.pause_ms);
  }
  std::sort(used.begin(), used.end());
  EXPECT_EQ(used, std::vector<int>(kSilentPauses.begin(), kSilentPauses.end()));
}

int OpenDescriptors() {
  int n = 0;
  if (DIR* dir = opendir("/proc/self/fd")) {
    while (readdir(dir) != nullptr) ++n;
    closedir(dir);
  }
  return n;
}

// An action that logs: opens the log first, may leave early, logs only on
// a question.
void LoggingAction(AnswerIo& io, const std::string& path, bool question) {
  AnswerLog log(io, path.c_str());
  if (!question) return;
  PrintPiece(io, "Money deal.\n");
  log.Append("money deal.\n");
}

TEST(AnswerLogFile, IsCreatedEvenWhenNothingIsLoggedAndClosedOnEveryPath) {
  qxtest::ScratchDir dir;
  std::string path = dir / AnswerLog::kName;
  RecordingAnswerIo io;
  int before = OpenDescriptors();

  LoggingAction(io, path, false);
  EXPECT_TRUE(qxtest::FileExists(path));
  EXPECT_EQ(qxtest::ReadFile(path), "");
  EXPECT_EQ(g_output_file, nullptr);
  EXPECT_EQ(OpenDescriptors(), before);

  LoggingAction(io, path, true);
  LoggingAction(io, path, true);
  EXPECT_EQ(qxtest::ReadFile(path), "money deal.\nmoney deal.\n");
  EXPECT_EQ(g_output_file, nullptr);
  EXPECT_EQ(OpenDescriptors(), before);
}

TEST(AnswerLogFile, IsTheOutputStreamOnceTheActionLogs) {
  qxtest::ScratchDir dir;
  std::string path = dir / AnswerLog::kName;
  RecordingAnswerIo io;
  {
    AnswerLog log(io, path.c_str());
    EXPECT_TRUE(qxtest::FileExists(path));
    EXPECT_EQ(g_output_file, nullptr);
    log.Append("logged\n");
    ASSERT_TRUE(log.is_open());
    ASSERT_NE(g_output_file, nullptr);
    std::fputs("written through the global\n", g_output_file);
  }
  EXPECT_EQ(g_output_file, nullptr);
  EXPECT_EQ(qxtest::ReadFile(path), "logged\nwritten through the global\n");
}

TEST(AnswerLogFile, ThatWasRemovedIsCreatedAgainByTheNextAction) {
  qxtest::ScratchDir dir;
  std::string path = dir / AnswerLog::kName;
  RecordingAnswerIo io;
  LoggingAction(io, path, true);
  ASSERT_EQ(std::remove(path.c_str()), 0);
  LoggingAction(io, path, false);
  EXPECT_TRUE(qxtest::FileExists(path));
  EXPECT_EQ(qxtest::ReadFile(path), "");
  ASSERT_EQ(std::remove(path.c_str()), 0);
  LoggingAction(io, path, true);
  EXPECT_EQ(qxtest::ReadFile(path), "money deal.\n");
}

// A log that cannot be opened, found when the log is made, is told once;
// the action still answers and logs nothing.
TEST(AnswerLogFile, ThatCannotBeOpenedIsToldOnceAndStillLetsTheAnswerPrint) {
  qxtest::ScratchDir dir;
  const std::string in_place = dir / AnswerLog::kName;
  ASSERT_EQ(mkdir(in_place.c_str(), 0755), 0);
  const std::string unmade = dir / (std::string("nodir/") + AnswerLog::kName);
  const struct {
    const std::string& path;
    int error;
  } kCases[] = {{in_place, EISDIR}, {unmade, ENOENT}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.path);
    RecordingAnswerIo io;
    {
      AnswerLog log(io, c.path.c_str());
      PrintPiece(io, "Money deal.\n");
      PlayVoice(io, voices::kYes);
      log.Append("money deal.\n");
      log.Append("money deal.\n");
      EXPECT_FALSE(log.is_open());
      EXPECT_EQ(g_output_file, nullptr);
    }
    EXPECT_EQ(io.events(), (Events{"log open failed:" + c.path + ":" + std::to_string(c.error),
                                   "text:Money deal.\n", "voice:yes.mp3", "pause:1200"}));
  }
  EXPECT_FALSE(qxtest::FileExists(unmade));
}

// On a full disk the lines go out only when the stream is closed, or when
// a line is written once the buffer is full: either way the failure is told
// once for the action, and the action still answers.
TEST(AnswerLogFile, OnAFullDiskTellsTheFailedWriteOnceAndStillAnswers) {
  qxtest::ScratchDir dir;
  std::string path = dir / AnswerLog::kName;
  ASSERT_EQ(symlink("/dev/full", path.c_str()), 0);
  for (const std::string& line : {std::string("money deal.\n"), std::string(10000, 'x') + "\n"}) {
    SCOPED_TRACE(line.size());
    RecordingAnswerIo io;
    {
      AnswerLog log(io, path.c_str());
      PrintPiece(io, "Money deal.\n");
      log.Append(line.c_str());
      log.Append(line.c_str());
    }
    EXPECT_EQ(io.events(), (Events{"text:Money deal.\n", "log failed:" + path + ":28"}));
    EXPECT_EQ(g_output_file, nullptr);
  }
}

TEST(AnswerLogFile, DefaultsToOutputTxtInTheWorkingDirectory) {
  qxtest::ScratchDir dir;
  char old[4096];
  ASSERT_NE(getcwd(old, sizeof old), nullptr);
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  RecordingAnswerIo io;
  { AnswerLog log(io); }
  bool created = qxtest::FileExists(dir / "output.txt");
  ASSERT_EQ(chdir(old), 0);
  EXPECT_TRUE(created);
}

// A reply is one whole line: its first word, cut to 9 characters; the rest
// of the line (however long) is dropped, so the next read starts at the next
// line. A line without a word is an empty reply; end of input keeps the old
// one.
TEST(TypedReply, TakesTheFirstWordOfOneWholeLine) {
  const std::string long_line = std::string(5000, 'a') + " yes\n";
  struct Case {
    std::string input;
    std::vector<const char*> replies;  // buffer after each read
  } cases[] = {
      {"Yes.\n", {"Yes."}},
      {"YES\n", {"YES"}},
      {"  \tYes. I think so\nno\n", {"Yes.", "no"}},
      {"yes please\n", {"yes", "yes"}},
      {"abcdefghijklm nop\nYes.\n", {"abcdefghi", "Yes."}},
      {"123456789\n", {"123456789"}},
      {"\n   \nno\n", {"", "", "no"}},
      {"%s%n%x %d\n", {"%s%n%x"}},
      {long_line + "Yes.\n", {"aaaaaaaaa", "Yes."}},
      {"Yes.", {"Yes.", "Yes."}},
      {"", {"old"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input.substr(0, 40));
    std::strcpy(g_reply_buffer, "old");
    RecordingAnswerIo io(c.input);
    for (const char* expected : c.replies) {
      ReadReply(io, "? ");
      EXPECT_STREQ(g_reply_buffer, expected);
    }
  }
}

TEST(TypedReply, PromptComesFirstThenOneRead) {
  RecordingAnswerIo io("no\n");
  ReadReply(io, "Please, answer with Yes or No: ");
  EXPECT_EQ(io.events(), (Events{"text:Please, answer with Yes or No: ", "read"}));
  EXPECT_STREQ(g_reply_buffer, "no");
}

TEST(FollowUpLine, NamesTheLastWord) {
  RecordingAnswerIo io;
  in_word bank = TestWord("bank");
  PrintFollowUpLine(io, bank);
  EXPECT_EQ(io.out(),
            "If you have another question or comment about bank, \n"
            "I will answer it later, if you ask me.\n");
}

class TimeAnswer : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    had_tz_ = tz != nullptr;
    if (had_tz_) old_tz_ = tz;
    setenv("TZ", "UTC", 1);
    tzset();
  }
  void TearDown() override {
    if (had_tz_) {
      setenv("TZ", old_tz_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  bool had_tz_ = false;
  std::string old_tz_;
};

TEST_F(TimeAnswer, ClockHasTheTwentyFourCharacterForm) {
  struct {
    std::time_t t;
    const char* text;
  } cases[] = {
      {0, "Thu Jan  1 00:00:00 1970\n"},
      {741476948, "Wed Jun 30 21:49:08 1993\n"},
      {4102444799, "Thu Dec 31 23:59:59 2099\n"},
  };
  for (const auto& c : cases) {
    char text[32];
    ASSERT_TRUE(FormatClock(c.t, text));
    EXPECT_STREQ(text, c.text);
    EXPECT_EQ(std::strlen(text), 25u);
  }
}

TEST_F(TimeAnswer, TellsThePresentTimeNotTheStartTime) {
  RecordingAnswerIo io;
  io.set_now(g_start_time + 3600);
  PrintClock(io);
  char expected[32];
  ASSERT_TRUE(FormatClock(g_start_time + 3600, expected));
  EXPECT_EQ(io.out(), expected);
  EXPECT_NE(g_start_time, 0);
}

// A sentence queue "* the cat , sat *" of records that the test owns.
class Sentence : public ::testing::Test {
 protected:
  void SetUp() override {
    initque(&queue_);
    words_ = {TestWord("*", '*'), TestWord("the", 'T'), TestWord("Cat"),
              TestWord(",", ','), TestWord("sat", 'V'), TestWord("*", '*')};
    for (in_word& w : words_) enque(&queue_, &w.que);
  }
  QUE_HEAD queue_{};
  std::vector<in_word> words_;
};

TEST_F(Sentence, NeighboursCountDelimitersAndEndInNoWord) {
  const in_word* cat = &words_[2];
  EXPECT_EQ(Next(cat, 0), cat);
  EXPECT_EQ(Next(cat, 1), &words_[3]);
  EXPECT_EQ(Next(cat, 2), &words_[4]);
  EXPECT_EQ(Next(cat, 3), &words_[5]);
  EXPECT_EQ(Next(cat, 4), nullptr);
  EXPECT_EQ(Next(cat, 12), nullptr);
  EXPECT_EQ(Next(nullptr, 1), nullptr);
}

TEST(TextIs, ComparesWholeTextsIgnoringAsciiCase) {
  // The first bytes are compared before the lengths: empty texts, a first
  // byte alone, and a text that fills its buffer with no NUL after it.
  in_word w{};
  EXPECT_TRUE(TextIs(&w, ""));
  EXPECT_FALSE(TextIs(&w, "a"));
  w.text[0] = 'A';
  EXPECT_TRUE(TextIs(&w, "a"));
  EXPECT_FALSE(TextIs(&w, ""));
  EXPECT_FALSE(TextIs(&w, "ab"));
  EXPECT_FALSE(TextIs(&w, "b"));
  const std::string full(sizeof w.text, 'Q');
  for (char& c : w.text) c = 'q';
  EXPECT_TRUE(TextIs(&w, full.c_str()));
  EXPECT_FALSE(TextIs(&w, (full + "q").c_str()));
  EXPECT_FALSE(TextIs(&w, full.substr(1).c_str()));
}

TEST_F(Sentence, EveryTestOnNoWordIsFalse) {
  in_word& cat = words_[2];
  Set(cat.egram, classes::kAnimal);
  SetFieldValue(cat.egram, classes::kFood, 1);
  const in_word* past = Next(&cat, 4);
  EXPECT_TRUE(TextIs(&cat, "cat"));
  EXPECT_TRUE(TextIs(&cat, "CAT"));
  EXPECT_FALSE(TextIs(&cat, "cats"));
  EXPECT_FALSE(TextIs(past, "cat"));
  EXPECT_TRUE(TagIs(&cat, 'N'));
  EXPECT_FALSE(TagIs(past, 0));
  EXPECT_TRUE(Has(&cat, classes::kAnimal));
  EXPECT_FALSE(Has(&cat, classes::kBird));
  EXPECT_FALSE(Has(past, classes::kAnimal));
  EXPECT_TRUE(Has(&cat, classes::kFood));
  EXPECT_FALSE(Has(past, classes::kFood));
  EXPECT_TRUE(ClassBitsAre(&cat, 1, 2, 3, 1));
  EXPECT_TRUE(ClassBitsAre(&cat, 5, 8, 8, 0));
  EXPECT_FALSE(ClassBitsAre(past, 5, 8, 8, 0));
  EXPECT_TRUE(TextEndsWith(&words_[4], "at"));
  EXPECT_FALSE(TextEndsWith(&cat, "AT"));  // endings keep their case
  EXPECT_FALSE(TextEndsWith(past, "t"));
  EXPECT_TRUE(IsQuestion('?'));
  EXPECT_FALSE(IsQuestion('.'));
}

TEST(WordEndings, AgreeWithTheKernelsEndingTest) {
  // The recorded length bounds the text tested; empty endings and endings
  // longer than the text never hold.
  struct Case {
    const char* text;
    int len;
    const char* ending;
  };
  const Case cases[] = {{"cats", 4, "ts"},  {"cats", 4, "cats"}, {"cats", 4, "xcats"}, {"cats", 4, ""},
                        {"cats", 3, "ts"},  {"cats", 3, "at"},   {"cats", 0, "s"},     {"cats", -2, "s"},
                        {"cats", 99, "ts"}, {"", 0, "s"},        {"a'S", 3, "'s"},     {"a's", 3, "'s"}};
  for (const Case& c : cases) {
    in_word w{};
    std::strcpy(w.text, c.text);
    w.len = static_cast<int16_t>(c.len);
    const short bound = static_cast<short>(std::clamp<int>(c.len, 0, sizeof w.text));
    const bool kernel = isflex(w.text, bound, c.ending) != 0;
    EXPECT_EQ(TextEndsWith(&w, c.ending), kernel) << c.text << "/" << c.len << " ends in " << c.ending;
    // A list of endings holds when one of them does.
    for (const std::string& list : {std::string(c.ending), "x|" + std::string(c.ending),
                                    std::string(c.ending) + "|", "|" + std::string(c.ending) + "|zz"})
      EXPECT_EQ(qx::rules::sense::EndsInAny(&w, list.c_str()), kernel)
          << c.text << " ends in any of " << list;
  }
  in_word w{};
  std::strcpy(w.text, "cats");
  w.len = 4;
  EXPECT_FALSE(qx::rules::sense::EndsInAny(&w, ""));
  EXPECT_FALSE(qx::rules::sense::EndsInAny(&w, "|"));
  EXPECT_FALSE(qx::rules::sense::EndsInAny(&w, (std::string(80, 'x') + "cats|dog").c_str()));
  EXPECT_TRUE(qx::rules::sense::EndsInAny(&w, (std::string(80, 'x') + "|ats").c_str()));
  EXPECT_TRUE(qx::rules::sense::EndsInAny(&w, "s|ts|cats"));
  EXPECT_TRUE(qx::rules::sense::EndsInAny(&w, "sats|ts"));
  EXPECT_FALSE(qx::rules::sense::EndsInAny(&w, "sat|tsc"));
  std::strcpy(w.text, "a|");
  w.len = 2;
  EXPECT_FALSE(qx::rules::sense::EndsInAny(&w, "a||x"));
  EXPECT_FALSE(TextEndsWith(&w, nullptr));
  EXPECT_FALSE(qx::rules::sense::EndsInAny(&w, nullptr));
}

TEST(WordEndings, AnEndingOfSeveralWordsIgnoresTheCaseOfTheWordsAfterItsFirstBlank) {
  // A name of several words is typed with its capitals; its ending leaves out
  // only the first word's first letter. Up to the first blank the ending is
  // exact, as a single-word ending is; the kernel's isflex stays exact.
  struct Case {
    const char* text;
    const char* ending;
    bool holds;
  };
  const Case cases[] = {
      {"European Union", "ean union", true},
      {"european union", "ean union", true},
      {"European UNION", "ean union", true},
      {"United Kingdom", "ited kingdom", true},
      {"United Kingdom", "ed kingdom", true},
      {"State Of Affairs", "tate of affairs", true},  // every word after the first blank
      {"Atom BOMB", "tom bomb", true},                // a last letter in the other case
      {"Christmas Islands", "s islands", true},
      {"Great Britain", " britain", true},     // the blank alone is exact
      {"EUROPEAN UNION", "ean union", false},  // the first word stays exact
      {"EuropEAN Union", "ean union", false},
      {"Christmas Islands", "Hristmas islands", false},  // the ending's own capital too
      {"European Unions", "ean union", false},
      {"European-Union", "ean union", false},  // a blank only matches a blank
      {"Union", "nion", true},
      {"UNION", "nion", false},  // a single-word ending stays case-sensitive
      {"union", "NION", false},
      {"Atom BOMB", "BOMB", true},
      {"Atom BOMB", "bomb", false},
  };
  for (const Case& c : cases) {
    in_word w{};
    std::strcpy(w.text, c.text);
    w.len = static_cast<int16_t>(std::strlen(c.text));
    const std::string ending(c.ending);
    EXPECT_EQ(TextEndsWith(&w, c.ending), c.holds) << c.text << " ends in " << c.ending;
    for (const std::string& list : {ending, "x|" + ending, ending + "|zz", "zz|" + ending + "|x"})
      EXPECT_EQ(qx::rules::sense::EndsInAny(&w, list.c_str()), c.holds)
          << c.text << " ends in any of " << list;
    const bool exact = ending.size() <= std::strlen(c.text) &&
                       std::strcmp(c.text + std::strlen(c.text) - ending.size(), c.ending) == 0;
    EXPECT_EQ(isflex(w.text, w.len, c.ending) != 0, exact) << c.text << " ends exactly in " << c.ending;
  }
  // The recorded length still bounds the text tested.
  in_word w{};
  std::strcpy(w.text, "European Union");
  w.len = 13;
  EXPECT_FALSE(TextEndsWith(&w, "ean union"));
  EXPECT_TRUE(TextEndsWith(&w, "ean unio"));
}

TEST(AnswerConsole, HandsTheVoiceFileToThePlayerAsOneArgument) {
  qxtest::ScratchDir dir;
  std::string log = dir / "played";
  ASSERT_TRUE(qxtest::WriteScript(dir / "xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" >> '" + log + "'\n"));
  const char* path = std::getenv("PATH");
  std::string old_path = path != nullptr ? path : "";
  setenv("PATH", (dir.path() + ":" + old_path).c_str(), 1);
  RunContext context;
  ConsoleAnswerIo& console = context.console;
  console.PlayVoice("yes.mp3");
  console.PlayVoice("dont know; touch x.mp3");
  setenv("PATH", old_path.c_str(), 1);
  EXPECT_EQ(qxtest::ReadFile(log), "yes.mp3|dont know; touch x.mp3|");
}

TEST(AnswerConsole, ATestIoTakesThePlaceOfTheConsole) {
  RecordingAnswerIo io;
  RunContext context;
  EXPECT_EQ(&context.io(), &context.console);
  context.answers = &io;
  PrintPiece(context.io(), "recorded\n");
  context.answers = nullptr;
  EXPECT_EQ(&context.io(), &context.console);
  EXPECT_EQ(io.out(), "recorded\n");
}

}  // namespace
