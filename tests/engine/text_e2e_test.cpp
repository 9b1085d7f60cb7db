// qacore on piped input: no-translate blocks, output and input code pages,
// line mode, option lines inside the text, sentence ends and the layout,
// and bad input. With empty dictionaries every word stays untranslated, so
// the layout (-F) shows the sentence assembly and its source form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/generated_text.h"
#include "tests/support/process.h"

namespace {

class TextRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(qxtest::WriteFile(dir_ / "prefde.pre", "ab\nan\n"));
    ASSERT_TRUE(qxtest::WriteEmptyDictionaries(dir_.path()));
  }

  // A run without banner and statistics (-SE- comes last: an option takes
  // the plain words after it).
  qxtest::RunResult Run(std::vector<std::string> args, const std::string& input) {
    qxtest::RunOptions options;
    options.args = std::move(args);
    options.args.push_back("-SE-");
    options.input = input;
    options.cwd = dir_.path();
    options.env = {{"QXBIN", dir_.path()},
                   {"QXLIB", ""},
                   {"QXTMP", ""},
                   {"QX_FIXED_TIME", "1700000000"},
                   {"PATH", dir_.path()}};
    qxtest::RunResult run = qxtest::RunProgram(qxtest::BinDir() + "/qacore", options);
    run.out = WithoutUnknownWordMessages(run.out);
    return run;
  }
  // The dictionaries know no word, so the sentence rules report every word typed
  // in lower case as unknown; these tests are about the text, not the
  // answers, and leave those lines out.
  static std::string WithoutUnknownWordMessages(std::string out) {
    for (std::size_t at = out.find("Unknown word: "); at != std::string::npos;
         at = out.find("Unknown word: ", at)) {
      const std::size_t end = out.find('\n', at);
      out.erase(at, end == std::string::npos ? std::string::npos : end + 1 - at);
    }
    return out;
  }
  std::string Out(std::vector<std::string> args, const std::string& input) {
    qxtest::RunResult run = Run(std::move(args), input);
    EXPECT_EQ(run.status, 0);
    return run.out;
  }

  qxtest::ScratchDir dir_;
};

// "Privet" in CP866, a blank, a-umlaut and sharp s of CP850, a blank, and
// "jcu" (the keys q, w, e) in CP866.
const char kInternal[] = "\217\340\250\242\245\342 \204\341 \251\346\343";

TEST_F(TextRun, NoTranslateBlocksAreWrittenAsTheyStand) {
  EXPECT_EQ(Out({}, "{~\n  Keep   this. \nZorb blick\n~}\n"), "  Keep   this.\nZorb blick\n");
  // Lines after the end marker are sentences again: nothing is written.
  EXPECT_EQ(Out({}, "{~\nkept\n~}\nZorb blick.\n"), "kept\n");
  // With '=' the block is transliterated into Cyrillic letters.
  EXPECT_EQ(Out({}, "{~=\nhello, bob\n~}\n"), "\345\245\253\253\256, \241\256\241\n");
}

TEST_F(TextRun, OutputCodePagesOnKnownBytes) {
  struct Case {
    const char* option;
    std::string expected;
  };
  const Case cases[] = {
      {"-FO=oem", kInternal},
      {"-FO=koi8", "\360\322\311\327\305\324 \344\323 \312\303\325"},
      {"-FO=iso", "\277\340\330\322\325\342 \264\341 \331\346\343"},
      // The source language is German: the Latin tables of CP850.
      {"-FO=ansi", "\217\340\250\242\245\324 \344\337 \251\346\343"},
      {"-FO=mac", "\217\360\350\342\345\362 \204\361 \351\366\363"},
      {"-FO=qwerty", "Ghbdtn Lc qwe"},
      {"-FO=html", kInternal},
  };
  const std::string input = std::string("{~\n") + kInternal + "\n~}\n";
  for (const Case& c : cases) EXPECT_EQ(Out({c.option}, input), c.expected + "\n") << c.option;
  // A Russian source takes the Russian table of Windows-1251.
  EXPECT_EQ(Out({"-FO=ansi", "-L RU"}, "{~\n\217\340\n~}\n"), "\317\360\n");
}

TEST_F(TextRun, InputCodePagesBecomeTheInternalCode) {
  EXPECT_EQ(Out({"-FI=koi8", "-L RU"}, "{~\n\360\322\311\n~}\n"), "\217\340\250\n");
  // KOI8-R input for a German source is taken as it is.
  EXPECT_EQ(Out({"-FI=koi8"}, "{~\n\360\322\311\n~}\n"), "\360\322\311\n");
  // Keyboard input converts every line, so it is shown through the layout.
  EXPECT_EQ(Out({"-FI=qwerty", "-F"}, "Ghbdtn\n"), "\217\340\250\242\245\342\n");
}

TEST_F(TextRun, TheLayoutWritesTheSentencesOverTheirSourceLines) {
  EXPECT_EQ(Out({"-F"}, "  Zorb blick.  Flum grob\n  quix, zeb.\n"),
            "  Zorb blick.  Flum grob\n  quix, zeb.\n");
  // A right margin of 25 wraps the text at word boundaries, behind the prefix.
  EXPECT_EQ(Out({"-F", "-R 25"}, "  Aaa bbb ccc ddd eee fff ggg hhh.\n"),
            "  Aaa bbb ccc ddd eee fff\n  ggg hhh.\n");
}

TEST_F(TextRun, TextBeyondTheRowsOfTheLayoutIsWrittenAfterThem) {
  std::string words;
  for (int i = 0; i < 40; ++i) words += "zab ";
  words.back() = '.';
  std::string out = Out({"-F", "-R 25", "-LH5"}, words + "\n");
  const std::string row = "zab zab zab zab zab zab\n";
  EXPECT_EQ(out, row + row + row + row + row + "zab zab zab zab zab zab zab zab zab zab.\n");
}

TEST_F(TextRun, LineModeMakesEveryLineASentence) {
  const std::string lines = "Zorb blick\nflum grob.\n";
  // Joined: one sentence over two lines.
  EXPECT_EQ(Out({"-F", "-WI"}, lines), "\nZorb blick\nflum grob.\n\nZorb blick\nflum grob.\n");
  // Line by line; a line's final '.' is written after its own line end.
  EXPECT_EQ(Out({"-F", "-WI"}, "{~\\n\n" + lines + "{~\\.\n"),
            "\nZorb blick\n\nZorb blick\n\nflum grob\n.\n\nflum grob.\n\n");
}

TEST_F(TextRun, OptionLinesInsideTheText) {
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "opts.txt", "-WI\n"));
  // -WI turns the source echo on from that line on.
  EXPECT_EQ(Out({}, "Zorb blick.\n{~-WI\nFlum grob.\n"), "\nFlum grob.\n\n");
  // Options that name a file or directory are refused: no output file, no
  // option file, no library directory, no input file.
  qxtest::RunResult run = Run({}, "{~-O out.txt\n{~-I@opts.txt\n{~@opts.txt\n{~-D /tmp\n{~-Iin.txt\nZorb.\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_FALSE(qxtest::FileExists(dir_ / "out.txt"));
}

TEST_F(TextRun, SentenceEndsAbbreviationsAnEmptyLineAndAHeldLine) {
  // "Mr." at a line end keeps the sentence open; "Mx." does not.
  EXPECT_EQ(Out({"-WI"}, "Zorb Mr.\nSmith flum.\n"), "\nZorb Mr.\nSmith flum.\n\n");
  EXPECT_EQ(Out({"-WI"}, "Zorb Mx.\nSmith flum.\n"), "\nZorb Mx.\n\n\nSmith flum.\n\n");
  // Two sentences of one line; ':' inside a line does not end one.
  EXPECT_EQ(Out({"-WI"}, "Zorb flum! Grob: zeb.\n"), "\nZorb flum!\n\n Grob: zeb.\n\n");
  // An empty line ends the paragraph and is written; a line without an end
  // waits for the end of the input (after the block that follows it).
  EXPECT_EQ(Out({"-WI"}, "zorb\n\nheld zeb\n{~\nblock\n~}\n"), "\nzorb\n\n\nblock\n\nheld zeb\n\n");
}

TEST_F(TextRun, NulBytesOfAnInputFileOrTheConsoleBecomeBlanks) {
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "in.txt", std::string("Zorb\0blick.\n", 12)));
  EXPECT_EQ(Out({"in.txt", "-F"}, ""), "Zorb blick.\n");
  EXPECT_EQ(Out({"-F"}, std::string("Zorb\0blick flum.\n", 17)), "Zorb blick flum.\n");
  EXPECT_EQ(qxtest::ReadFile(dir_ / "input.txt"), "Zorb blick flum.\n");
}

TEST_F(TextRun, AVeryLongLineAndAThousandTokenSentenceRunThrough) {
  qxtest::RunResult run = Run({"-F"}, std::string(10000, 'x') + "\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_FALSE(run.out.empty());
  std::string tokens;
  for (int i = 0; i < 1000; ++i) tokens += i % 2 ? "zo " : "bl, ";
  run = Run({"-F"}, tokens + "end.\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("end.\n"), std::string::npos);
}

// A line longer than the reader's buffer is handed on in pieces that end at
// a blank: every word comes back whole, from a file and from the console,
// with the default buffer and with -LS, and the input's last byte, a letter
// after a blank with no line end after it, is kept.
TEST_F(TextRun, ALongLineComesBackWithEveryWordWholeAndItsLastByteKept) {
  const char* const kSyllables[] = {"zor", "flu", "bli", "gro", "zeb", "mak", "tur", "pel", "vin", "dos"};
  unsigned seed = 7;
  auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  std::string line;
  while (line.size() < 6000) {
    for (unsigned n = 1 + next(4); n > 0; --n) line += kSyllables[next(10)];
    const unsigned mark = next(20);
    line += mark == 0 ? ". Zeb" : mark == 1 ? ", " : " ";
  }
  line += "the letter X";
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "in.txt", line));
  const std::vector<std::string> words = qxtest::Words(line);
  const std::vector<std::vector<std::string>> runs = {
      {"in.txt", "out.txt", "-F", "-N"},
      {"CON", "out.txt", "-F", "-N"},
      {"CON", "out.txt", "-F", "-N", "-LS100"},
      {"CON", "out.txt", "-F", "-N", "-LS81"},
  };
  for (const std::vector<std::string>& args : runs) {
    const qxtest::RunResult run = Run(args, args[0] == "CON" ? line : "");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(qxtest::Words(qxtest::ReadFile(dir_ / "out.txt")), words) << args.back();
  }
  EXPECT_EQ(qxtest::ReadFile(dir_ / "input.txt"), line + line + line);
  // The same at the end of a short line.
  EXPECT_EQ(Out({"-F"}, "Zorb flum a X"), "Zorb flum a X\n");
}

TEST_F(TextRun, TypedMarksAndBlanksBeforeASentenceEndComeBack) {
  EXPECT_EQ(Out({"-F"}, "Zorb (blick). flum \"zeb\". grob /usr/. quix.\n"),
            "Zorb (blick). flum \"zeb\". grob /usr/. quix.\n");
  EXPECT_EQ(Out({"-F"}, "Zorb &&, ||, and !\nFlum zeb ? Grob :\n"),
            "Zorb &&, ||, and !\nFlum zeb ? Grob :\n");
}

TEST_F(TextRun, AWrappedRowGoesOnUnderTheTextWithoutTheLabel) {
  EXPECT_EQ(Out({"-F", "-R 30"}, "  4. Zorb blick flum grob quix zeb mak tur.\n"),
            "  4. Zorb blick flum grob quix\n     zeb mak tur.\n");
  EXPECT_EQ(Out({"-F", "-R 30"}, "  d) Zorb blick flum grob quix zeb mak tur.\n"),
            "  d) Zorb blick flum grob quix\n     zeb mak tur.\n");
  // A third sentence on the line wraps to the line's indentation, not to
  // the blanks after the sentence end before it.
  EXPECT_EQ(Out({"-F", "-R 30"}, "Zorb. Blick.  Flum grob quix zeb mak tur pel.\n"),
            "Zorb. Blick.  Flum grob quix zeb\nmak tur pel.\n");
}

// A piece of a line longer than the reader's buffer ends in no line end: a
// word with a dash before the piece's end is not joined to the next piece's
// first word, and the output goes on on the same line.
TEST_F(TextRun, APieceEndIsNoLineEnd) {
  std::string line;
  while (line.size() < 2037) line += "zorb ";
  line.resize(2036);
  line += " heavily- commented zeb flum.";
  ASSERT_EQ(line.find("heavily-"), 2037u);
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "in.txt", line + "\n"));
  EXPECT_EQ(Run({"in.txt", "out.txt", "-F", "-N"}, "").status, 0);
  const std::string out = qxtest::ReadFile(dir_ / "out.txt");
  EXPECT_NE(out.find("heavily- commented"), std::string::npos);
  EXPECT_EQ(qxtest::Words(out), qxtest::Words(line));
}

TEST_F(TextRun, BulletMarksStayOutOfTheSentences) {
  // The statistics count the words the sentences hold: "1." and "(ii)" are
  // bullets and count nothing; "ab)" is no enumeration letter, so "ab" is a
  // word of its sentence.
  qxtest::RunOptions options;
  options.args = {"-F"};
  options.input = "1. flum zorb\n(ii) zorb blick\nab) flum zorb\n";
  options.cwd = dir_.path();
  options.env = {{"QXBIN", dir_.path()},
                 {"QXLIB", ""},
                 {"QXTMP", ""},
                 {"QX_FIXED_TIME", "1700000000"},
                 {"PATH", dir_.path()}};
  qxtest::RunResult run = qxtest::RunProgram(qxtest::BinDir() + "/qacore", options);
  run.out = WithoutUnknownWordMessages(run.out);
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("\n1. flum zorb\n(ii) zorb blick\nab) flum zorb\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Lines: 3 Chars: 43 Words: 7 "), std::string::npos) << run.out;
  // Without the parentheses "ii" is a word like the others.
  options.input = "9 flum zorb\nii zorb blick\nab) flum zorb\n";
  run = qxtest::RunProgram(qxtest::BinDir() + "/qacore", options);
  EXPECT_NE(run.out.find("Words: 8 "), std::string::npos) << run.out;
}

}  // namespace
