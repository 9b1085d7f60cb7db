// Runs the real qacore on piped input in a scratch directory that serves as
// working, program and library directory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/process.h"

namespace {

// The help page: '*' lines are skipped, "@." waits for one key.
const char kHelpPage[] =
    "* the help page of the tests\n"
    "usage: qacore [options] [input [output]]\n"
    "@.\n"
    "  -N  new output file";
const char kHelpShown[] =
    "usage: qacore [options] [input [output]]\n"
    "Press any key...  -N  new output file";

// The date of the stopped clock of the runs, 2023-11-14 22:13:20 UTC.
const char kDate[] = "Nov 14 22:13:20 2023\n";

std::string Header(const std::string& names) { return names + std::string(51 - names.size(), ' ') + kDate; }

std::string Banner(const std::string& names) {
  return "\nOmbrast English Question Answering. Version 3.0\n"
         "Velmora Artificial Intellect \n"
         "Type/paste one sentence and press Enter\n" +
         Header(names) + "\n";
}

// The statistics of a run whose words the empty dictionaries do not know
// (found stays 0 unless given).
std::string Statistics(int lines, int chars, int words = 0, int found = 0) {
  std::string text = "\n\nLines: " + std::to_string(lines) + " Chars: " + std::to_string(chars) +
                     " Words: " + std::to_string(words) + " Found: " + std::to_string(found) + " ";
  char part[32];
  if (words > 0) {
    std::snprintf(part, sizeof(part), "(%-3d%%) ", found * 100 / words);
    text += part;
  }
  std::snprintf(part, sizeof(part), "%-8.2f", words * 0.1);
  return text + "Time 0:00:00 Charge per Word: .10 Amount Payable: " + part + "\n\n";
}

using qxtest::CompileDictionary;

class QacoreRun : public ::testing::Test {
 protected:
  // The default dictionaries are there but empty: every word is unknown.
  void SetUp() override {
    ASSERT_TRUE(qxtest::WriteFile(dir_ / "zurozaro.hlp", kHelpPage));
    ASSERT_TRUE(qxtest::WriteFile(dir_ / "prefde.pre", "ab\nan\n"));
    ASSERT_TRUE(qxtest::WriteFile(dir_ / "words.not", "\r\nxyz\r\n"));
    ASSERT_TRUE(qxtest::WriteFile(dir_ / "changes.cha", "\r\ncolour=color\r\n"));
    ASSERT_TRUE(qxtest::WriteEmptyDictionaries(dir_.path()));
  }

  qxtest::RunResult Run(std::vector<std::string> args, const std::string& input) {
    return qxtest::RunQacore(dir_.path(), std::move(args), input);
  }

  // The files in the scratch directory besides the fixture's own (the data
  // files and the dictionaries' indexes), by name, with their contents (a
  // directory reads as empty).
  std::map<std::string, std::string> FileContents() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      std::string name = entry.path().filename().string();
      if (name != "zurozaro.hlp" && name != "prefde.pre" && name != "words.not" && name != "changes.cha" &&
          name != "basedeen.dic" && name != "baseen.dig" && name != "basedeen.dic.idx" &&
          name != "baseen.dig.idx")
        files[name] = entry.is_regular_file() ? qxtest::ReadFile(entry.path()) : "";
    }
    return files;
  }

  // Their names, sorted and joined with blanks.
  std::string Files() const {
    std::string joined;
    for (const auto& [name, contents] : FileContents()) joined += (joined.empty() ? "" : " ") + name;
    return joined;
  }

  // The output of `input` under the lexicon in lexicon.txt compiled as the
  // dictionary of each language pair in turn (the caller compiles the
  // word-sense lexicon): the console's, or with to_file the generated text
  // of an input file alone.
  struct LanguageCase {
    const char* language;
    const char* out;
  };
  void ExpectOutputPerLanguage(std::span<const LanguageCase> cases, const std::string& input,
                               bool to_file = false) {
    for (const LanguageCase& c : cases) {
      ASSERT_TRUE(CompileDictionary(dir_ / "lexicon.txt", dir_ / "basedeen.dic", "C", c.language));
      qxtest::RunResult run;
      if (to_file) {
        ASSERT_TRUE(qxtest::WriteFile(dir_ / "in.txt", input));
        std::filesystem::remove(dir_ / "out.txt");
        run = Run({"in.txt", "out.txt", "-F", "-SE-"}, "");
        EXPECT_EQ(qxtest::ReadFile(dir_ / "out.txt"), c.out) << c.language;
      } else {
        run = Run({"-F", "-SE-"}, input);
        EXPECT_EQ(run.out, c.out) << c.language;
      }
      EXPECT_EQ(run.status, 0) << c.language;
      EXPECT_EQ(run.err, "") << c.language;
    }
  }

  qxtest::ScratchDir dir_;
};

TEST_F(QacoreRun, ConsoleRunShowsBannerHeaderAndStatistics) {
  qxtest::RunResult run = Run({}, "Hello   \nWorld\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, Banner("CON CON") + Statistics(2, 12, 2));
  EXPECT_EQ(run.err, "");
}

TEST_F(QacoreRun, InputLogGrowsByTheRawConsoleLines) {
  EXPECT_EQ(Run({}, "Hello   \n").status, 0);
  EXPECT_EQ(Run({}, "\n  two\tlines  \r\n").status, 0);
  // The line end is logged as a line feed, whatever ended the line.
  EXPECT_EQ(qxtest::ReadFile(dir_ / "input.txt"), "Hello   \n\n  two\tlines  \n");
  // File input is not logged.
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "in.txt", "From One File\n"));
  qxtest::RunResult run = Run({"in.txt"}, "");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, Banner("IN.TXT CON") + Statistics(1, 14, 3));
  EXPECT_EQ(qxtest::ReadFile(dir_ / "input.txt"), "Hello   \n\n  two\tlines  \n");
}

TEST_F(QacoreRun, AConsoleLineLongerThanTheMaximumArrivesInPieces) {
  qxtest::RunResult run = Run({"-LS100"}, std::string(250, 'x') + "\n");
  EXPECT_EQ(run.status, 0);
  // Reads of at most 100 bytes, one of them kept for the line end: 99, 99,
  // then 52 and the line feed.
  EXPECT_EQ(run.out, Banner("CON CON") + Statistics(3, 251));
  EXPECT_EQ(qxtest::ReadFile(dir_ / "input.txt"), std::string(250, 'x') + "\n");
}

// Piped lines end at a CR alone or a CR LF as at a line feed: the same
// lines, answers, statistics and input log. The console reads at most 2,048
// bytes at a time with the line end (100 with -LS100), so a line that fills a
// read puts its CR last in it and its LF first in the next.
TEST_F(QacoreRun, PipedLinesEndAtCrCrLfAndLfAlike) {
  struct Case {
    std::vector<std::string> args;
    std::string lf_text;
    int lines;
  };
  const Case cases[] = {
      {{}, "Hello   \n\nWorld\n", 3},
      {{}, "  two\tlines  \nlast line without an end", 2},
      {{}, std::string(2047, 'x') + "\nabc\n", 2},
      {{}, std::string(2048, 'x') + "\nabc\n", 3},
      {{"-LS100"}, std::string(99, 'x') + "\nabc\n" + std::string(99, 'y') + "\n", 3},
  };
  for (const Case& c : cases) {
    std::string cr, crlf;
    for (char ch : c.lf_text) {
      cr += ch == '\n' ? '\r' : ch;
      crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    }
    std::remove((dir_ / "input.txt").c_str());
    const qxtest::RunResult lf = Run(c.args, c.lf_text);
    const std::string lf_log = qxtest::ReadFile(dir_ / "input.txt");
    EXPECT_EQ(lf.status, 0);
    EXPECT_NE(lf.out.find("Lines: " + std::to_string(c.lines) + " "), std::string::npos) << lf.out;
    for (const std::string& text : {cr, crlf}) {
      std::remove((dir_ / "input.txt").c_str());
      const qxtest::RunResult run = Run(c.args, text);
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.out, lf.out) << c.lf_text.substr(0, 40);
      EXPECT_EQ(run.err, lf.err);
      EXPECT_EQ(qxtest::ReadFile(dir_ / "input.txt"), lf_log) << c.lf_text.substr(0, 40);
    }
  }
}

TEST_F(QacoreRun, HelpRequestShowsTheHelpPageAndReadsNothing) {
  qxtest::RunResult run = Run({"-?"}, "Kx\nsecond line\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, kHelpShown);
  EXPECT_FALSE(qxtest::FileExists(dir_ / "input.txt"));
}

TEST_F(QacoreRun, BadArgumentShowsTheHelpPageAndEndsWithStatusOne) {
  for (const char* bad : {"-LH100", "-O", "-D", "-$5", "-LXY"}) {
    qxtest::RunResult run = Run({"-N", bad}, "line\n");
    EXPECT_EQ(run.status, 1) << bad;
    EXPECT_EQ(run.out, "") << bad;
    EXPECT_EQ(run.err, std::string(kHelpShown) + "Bad argument\n") << bad;
    EXPECT_FALSE(qxtest::FileExists(dir_ / "input.txt")) << bad;
  }
}

TEST_F(QacoreRun, ACommandLineLongerThanItsBufferIsRefusedWhole) {
  // Joined with blanks: "-N " + 600 characters + " -T" = 606 characters.
  qxtest::RunResult run = Run({"-N", std::string(600, 'a'), "-T"}, "abc\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "Command line too long: 606 characters, at most 511\n" + std::string(kHelpShown) +
                         "Bad argument\n");
  EXPECT_FALSE(qxtest::FileExists(dir_ / "input.txt"));
  // 511 characters fit: the -T at their end is applied, so no statistics.
  run = Run({"-N", std::string(505, 'a'), "-T"}, "Abc\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, Banner("CON CON"));
}

TEST_F(QacoreRun, FileNamesGoBeforeTheOptions) {
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "in.txt", "From One File\n"));
  // Names first, as the help page shows: the name is the input file.
  qxtest::RunResult run = Run({"in.txt", "-G-"}, "typed\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, Banner("IN.TXT CON") + Statistics(1, 14, 3));
  // An option ends only at the next option: a name after it is part of the
  // option's text, and the console is read.
  run = Run({"-G-", "in.txt"}, "typed\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, Banner("CON CON") + Statistics(1, 6, 1));
}

// A plain word of one character is a name like a longer one: the input
// file, the output file, or after '@' an option file (a bare '@' names
// none). Only a lone '-' or '/' at the end of the command line is dropped;
// a lone '-' before an option names the console.
TEST_F(QacoreRun, AWordOfOneCharacterIsAName) {
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "y", "Abc\n"));
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "yy", "Abc\n"));
  const std::string file_run = Statistics(1, 4, 1);
  const std::string console_run = Statistics(1, 6, 1);
  const struct {
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
    const char* files;
  } kCases[] = {
      {{"y"}, 0, Banner("Y CON") + file_run, "", "y yy"},
      {{"y", "-N", "-F"}, 0, Banner("Y CON") + "Abc\n" + file_run, "", "y yy"},
      {{"y", "o"}, 0, "", "", "o y yy"},
      {{"yy"}, 0, Banner("YY CON") + file_run, "", "y yy"},
      {{"@"}, 255, "", "Error 2 opening file \n", "y yy"},
      {{"-G-", "-"}, 0, Banner("CON CON") + console_run, "", "input.txt y yy"},
      {{"-G-", "/"}, 0, Banner("CON CON") + console_run, "", "input.txt y yy"},
      {{"-", "-G-"}, 0, Banner("CON CON") + console_run, "", "input.txt y yy"},
  };
  for (const auto& c : kCases) {
    std::string command;
    for (const std::string& arg : c.args) command += " " + arg;
    SCOPED_TRACE("qacore" + command);
    std::remove((dir_ / "input.txt").c_str());
    std::remove((dir_ / "o").c_str());
    qxtest::RunResult run = Run(c.args, "Typed\n");
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(Files(), c.files);
  }
  // The output file o holds what the file run wrote.
  EXPECT_EQ(Run({"y", "o"}, "").status, 0);
  EXPECT_EQ(qxtest::ReadFile(dir_ / "o"), Banner("Y O") + file_run);
}

// A lone '-' stands in the place of a file name and means the console, for
// the input and for the output, before a name as before an option; a name
// after it keeps its place. A name that has no place left (a third one, or
// a second after the input was named) is refused, never passed over, so a
// file named as the output is never silently left unwritten.
TEST_F(QacoreRun, ALoneMinusInPlaceOfAFileNameIsTheConsole) {
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "in.txt", "Abc\n"));
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "names.opt", "- out.txt\n"));
  const std::string file_run = Statistics(1, 4, 1);
  const std::string typed_run = Statistics(1, 6, 1);
  const std::string refused = std::string(kHelpShown) + "Bad argument\n";
  const struct {
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
    const char* files;
    std::string out_txt;  // what out.txt holds afterwards, when it is there
  } kCases[] = {
      {{"-", "out.txt", "-N"},
       0,
       "",
       "",
       "in.txt input.txt names.opt out.txt",
       Banner("CON OUT.TXT") + typed_run},
      {{"-G-", "-", "out.txt"},
       0,
       "",
       "",
       "in.txt input.txt names.opt out.txt",
       Banner("CON OUT.TXT") + typed_run},
      {{"@names.opt", "-N"},
       0,
       "",
       "",
       "in.txt input.txt names.opt out.txt",
       Banner("CON OUT.TXT") + typed_run},
      {{"in.txt", "-", "-N"}, 0, Banner("IN.TXT CON") + file_run, "", "in.txt names.opt", ""},
      {{"-", "-", "-N"}, 0, Banner("CON CON") + typed_run, "", "in.txt input.txt names.opt", ""},
      {{"in.txt", "-", "out.txt", "-N"}, 1, "", "Too many file names: out.txt\n", "in.txt names.opt", ""},
      {{"in.txt", "out.txt", "extra", "-N"}, 1, "", "Too many file names: extra\n", "in.txt names.opt", ""},
      {{"/", "out.txt"}, 1, "", refused, "in.txt names.opt", ""},
      // After an option letter a '-' begins the next option, so -O is left
      // without its name (-O CON names the console there).
      {{"in.txt", "-O", "-"}, 1, "", refused, "in.txt names.opt", ""},
  };
  for (const auto& c : kCases) {
    std::string command;
    for (const std::string& arg : c.args) command += " " + arg;
    SCOPED_TRACE("qacore" + command);
    std::remove((dir_ / "input.txt").c_str());
    std::remove((dir_ / "out.txt").c_str());
    qxtest::RunResult run = Run(c.args, "Typed\n");
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(Files(), c.files);
    if (!c.out_txt.empty()) {
      EXPECT_EQ(qxtest::ReadFile(dir_ / "out.txt"), c.out_txt);
    }
  }
}

// No file name is lost, from whatever source, and no file is written that
// was not named as the output. An argument before the first option is one
// name, blanks and all; after a lone "--" every argument is a file name. A
// name with no place left (a third one, a second input or output name) gets
// "Too many file names" and status 1, and a project file named as the
// output is refused; both before any file is written.
TEST_F(QacoreRun, NamesAreNeverLostAndOnlyTheNamedOutputIsWritten) {
  using Files = std::map<std::string, std::string>;
  const Files before = {{"in.txt", "Abc\n"},       {"my", "Mine\n"},
                        {"my in.txt", "Def\n"},    {"-x.txt", "Jkl\n"},
                        {"work.pro", "Kept\n"},    {"names.opt", "in.txt\nout.txt\nextra\n"},
                        {"one.opt", "-F\nx.txt\n"}};
  const auto with = [&](const Files& more) {
    Files files = before;
    for (const auto& [name, contents] : more) files[name] = contents;
    return files;
  };
  const struct {
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
    Files files;  // afterwards, with their contents
  } kCases[] = {
      // One name with a blank: the file "my in.txt", not my and in.txt.
      {{"my in.txt", "-N"}, 0, Banner("MY IN.TXT CON") + Statistics(1, 4, 1), "", before},
      {{"my in.txt", "my out.txt", "-N"},
       0,
       "",
       "",
       with({{"my out.txt", Banner("MY IN.TXT MY OUT.TXT") + Statistics(1, 4, 1)}})},
      // After "--" a name that begins with '-' is a file, not the console.
      {{"-N", "--", "-x.txt", "out.txt"},
       0,
       "",
       "",
       with({{"out.txt", Banner("-X.TXT OUT.TXT") + Statistics(1, 4, 1)}})},
      {{"--", "out.txt"}, 255, Banner("OUT.TXT CON"), "Error 2 opening file out.txt\n", before},
      // A third name, from the command line or an option file.
      {{"in.txt", "out.txt", "extra", "-N"}, 1, "", "Too many file names: extra\n", before},
      {{"@names.opt", "-N"}, 1, "", "Too many file names: extra\n", before},
      {{"in.txt", "out.txt", "-I", "@one.opt"}, 1, "", "Too many file names: x.txt\n", before},
      // A second output or input name.
      {{"in.txt", "out.txt", "-O", "o2.txt"}, 1, "", "Too many file names: o2.txt\n", before},
      {{"in.txt", "-I", "other.txt", "-N"}, 1, "", "Too many file names: other.txt\n", before},
      // A project file as the output, however it is named there.
      {{"in.txt", "work.pro", "-N"}, 1, "", "File work.pro is a project file\n", before},
      {{"in.txt", "-O", "work.pro"}, 1, "", "File work.pro is a project file\n", before},
      {{"in.txt", ">>work.pro"}, 1, "", "File work.pro is a project file\n", before},
  };
  for (const auto& [name, contents] : before) ASSERT_TRUE(qxtest::WriteFile(dir_ / name, contents));
  for (const auto& c : kCases) {
    std::string command;
    for (const std::string& arg : c.args) command += " '" + arg + "'";
    SCOPED_TRACE("qacore" + command);
    qxtest::RunResult run = Run(c.args, "");
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(FileContents(), c.files);
    for (const auto& [name, contents] : FileContents()) {
      if (before.count(name) == 0) std::filesystem::remove(dir_ / name);
    }
  }
}

// A name that ends in ".pro" is a project. One that cannot be loaded ends
// the start-up with status 1 and one line that names it and says why, in
// place of the help page; it is never read as input text, and no file is
// written. The same holds for a project named with -I or in an option file.
TEST_F(QacoreRun, AProjectThatCannotBeLoadedIsNamedWithTheReason) {
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "notes.pro", "Is the dog an animal?\n"));
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "empty.pro", ""));
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "opts", "-I notes.pro\n-N\n"));
  ASSERT_EQ(mkfifo((dir_ / "pipe.pro").c_str(), 0600), 0);  // would hold a blocking open
  ASSERT_EQ(mkdir((dir_ / "folder.pro").c_str(), 0755), 0);
  const char* kFiles = "empty.pro folder.pro notes.pro opts pipe.pro";
  const struct {
    std::vector<std::string> args;
    const char* err;
  } kCases[] = {
      {{"notes.pro"}, "File notes.pro is not a project file\n"},
      {{"empty.pro", "out.txt", "-N"}, "File empty.pro is not a project file\n"},
      {{"missing.pro"}, "Error 2 opening project file missing.pro\n"},
      {{"pipe.pro"}, "Error 22 opening project file pipe.pro\n"},
      {{"folder.pro"}, "Error 21 opening project file folder.pro\n"},
      {{"-I", "notes.pro"}, "File notes.pro is not a project file\n"},
      {{"@opts"}, "File notes.pro is not a project file\n"},
  };
  for (const auto& c : kCases) {
    std::string command;
    for (const std::string& arg : c.args) command += " " + arg;
    SCOPED_TRACE("qacore" + command);
    qxtest::RunResult run = Run(c.args, "Typed\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(Files(), kFiles);
    EXPECT_EQ(qxtest::ReadFile(dir_ / "notes.pro"), "Is the dog an animal?\n");
  }
}

TEST_F(QacoreRun, AMissingInputFileEndsWithStatus255AfterTheBanner) {
  qxtest::RunResult run = Run({"missing.txt"}, "");
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(run.out, Banner("MISSING.TXT CON"));
  EXPECT_EQ(run.err, "Error 2 opening file missing.txt\n");
}

TEST_F(QacoreRun, AnOutputFileThatCannotBeOpenedEndsWithStatus255BeforeTheBanner) {
  qxtest::RunResult run = Run({"-O nodir/out.txt"}, "line\n");
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "Error 2 opening file nodir/out.txt\n");
  // -Ox gives the empty name, which is no file either.
  run = Run({"-Ox"}, "line\n");
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "Error 2 opening file \n");
}

TEST_F(QacoreRun, AFailedWriteEndsWithStatus255AndTheWriteError) {
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "in.txt", "Hello\n"));
  const struct {
    const char* what;
    std::vector<std::string> args;
    const char* redirect;  // of standard output, by the shell
    const char* message;
  } kCases[] = {
      {"output file on a full device",
       {"in.txt", "/dev/full", "-F"},
       "",
       "Error 28 writing file /dev/full\n"},
      {"-O to a full device", {"-O /dev/full"}, "", "Error 28 writing file /dev/full\n"},
      {"standard output on a full device", {}, ">/dev/full", "Error 28 writing file CON\n"},
      {"standard output closed", {}, ">&-", "Error 9 writing file CON\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    qxtest::RunOptions options;
    options.args = {"-c", std::string("exec \"$0\" \"$@\" ") + c.redirect, qxtest::BinDir() + "/qacore"};
    options.args.insert(options.args.end(), c.args.begin(), c.args.end());
    options.input = "Hello\n";
    options.cwd = dir_.path();
    options.env = {{"QXBIN", dir_.path()}, {"QXLIB", ""}, {"QXTMP", ""}, {"TZ", "UTC"}};
    qxtest::RunResult run = qxtest::RunProgram("/bin/sh", options);
    EXPECT_EQ(run.status, 255);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.message);
  }
}

TEST_F(QacoreRun, OutputFilesGrowFromRunToRunUnlessNewIsAsked) {
  const std::string once = Banner("CON OUT.TXT") + Statistics(1, 4, 1);
  qxtest::RunResult run = Run({"-O out.txt"}, "Abc\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(qxtest::ReadFile(dir_ / "out.txt"), once);
  EXPECT_EQ(Run({"-O out.txt"}, "Abc\n").status, 0);
  EXPECT_EQ(qxtest::ReadFile(dir_ / "out.txt"), once + once);
  EXPECT_EQ(Run({"-N", "-O out.txt"}, "Abc\n").status, 0);
  EXPECT_EQ(qxtest::ReadFile(dir_ / "out.txt"), once);
}

TEST_F(QacoreRun, ConsoleNamesKeepOutputOnTheConsole) {
  for (const char* name : {"con", "CON", "*.*", "a*b"}) {
    qxtest::RunResult run = Run({"-O", name}, "Abc\n");
    EXPECT_EQ(run.status, 0) << name;
    EXPECT_EQ(run.out, Banner("CON CON") + Statistics(1, 4, 1)) << name;
  }
}

TEST_F(QacoreRun, OptionTLeavesOutTheStatisticsAndSeMinusTheBannerToo) {
  qxtest::RunResult run = Run({"-T"}, "Abc\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, Banner("CON CON"));
  run = Run({"-SE-"}, "Abc\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(qxtest::ReadFile(dir_ / "input.txt"), "Abc\nAbc\n");
}

TEST_F(QacoreRun, OptionUCreatesTheUnknownWordLogsAndLeavesThemEmpty) {
  qxtest::RunResult run = Run({"-U"}, "some words\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(qxtest::FileExists(dir_ / "unkndeen.unw"));
  EXPECT_TRUE(qxtest::FileExists(dir_ / "unknen.ung"));
  EXPECT_EQ(qxtest::ReadFile(dir_ / "unkndeen.unw"), "");
}

// A log that cannot be opened costs the log its lines, not the run: each
// is reported once, however many lines it missed, the run goes on and ends
// with status 255. Causes: a directory in the log's place, a working
// directory that cannot be written (run as another user when the tests run
// as root, who may write anywhere).
TEST_F(QacoreRun, LogsThatCannotBeOpenedAreReportedOnceEachAndFailTheRun) {
  const std::string answers = Banner("CON CON") + Statistics(2, 8, 2);
  const struct {
    const char* what;
    std::vector<std::string> args;
    std::vector<const char*> directories;  // made where files are expected
    bool unwritable;
    std::string err;
    const char* files;
  } kCases[] = {
      {"input log a directory",
       {},
       {"input.txt"},
       false,
       "Error 21 opening file input.txt\n",
       "input.txt output.txt"},
      {"answer log a directory",
       {},
       {"output.txt"},
       false,
       "Error 21 opening file output.txt\n",
       "input.txt output.txt"},
      {"unknown-word log a directory",
       {"-U"},
       {"unknkeep", "unkndeen.unw"},
       false,
       "Error 21 opening file unkndeen.unw\n",
       "input.txt output.txt unkndeen.unw unknen.ung unknkeep"},
      {"every log a directory",
       {"-U"},
       {"input.txt", "output.txt", "unkndeen.unw", "unknen.ung"},
       false,
       "Error 21 opening file unkndeen.unw\nError 21 opening file unknen.ung\n"
       "Error 21 opening file input.txt\nError 21 opening file output.txt\n",
       "input.txt output.txt unkndeen.unw unknen.ung"},
      {"working directory unwritable",
       {"-U"},
       {},
       true,
       "Error 13 opening file unkndeen.unw\nError 13 opening file unknen.ung\n"
       "Error 13 opening file input.txt\nError 13 opening file output.txt\n",
       ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    for (const char* name : {"input.txt", "output.txt", "unkndeen.unw", "unknen.ung", "unknkeep"})
      std::filesystem::remove(dir_ / name);
    for (const char* name : c.directories) ASSERT_EQ(mkdir((dir_ / name).c_str(), 0755), 0);
    qxtest::RunOptions options;
    options.args = c.args;
    std::string program = qxtest::BinDir() + "/qacore";
    if (c.unwritable) {
      ASSERT_EQ(chmod(dir_.path().c_str(), 0555), 0);
      if (geteuid() == 0) {
        options.args.insert(options.args.begin(),
                            {"--reuid=65534", "--regid=65534", "--clear-groups", program});
        program = "/usr/bin/setpriv";
      }
    }
    options.input = "Abc\nDef\n";
    options.cwd = dir_.path();
    options.env = {{"QXBIN", dir_.path()},
                   {"QXLIB", ""},
                   {"QXTMP", ""},
                   {"TZ", "UTC"},
                   {"QX_FIXED_TIME", qxtest::kQacoreFixedTime}};
    qxtest::RunResult run = qxtest::RunProgram(program, options);
    chmod(dir_.path().c_str(), 0700);
    EXPECT_EQ(run.status, 255);
    EXPECT_EQ(run.out, answers);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(Files(), c.files);
  }
}

TEST_F(QacoreRun, StartAndEndLinesChooseTheLinesOfAnInputFile) {
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "in.txt", "l1\r\nl2\r\nl3\r\nl4\r\nl5\r\n"));
  qxtest::RunResult run = Run({"in.txt", "-LB2", "-LE3"}, "");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, Banner("IN.TXT CON") + Statistics(3, 6));
  run = Run({"in.txt", "-LB4"}, "");
  EXPECT_EQ(run.out, Banner("IN.TXT CON") + Statistics(5, 6));
}

TEST_F(QacoreRun, AnAbsoluteInputPathIsAFileNotAnOption) {
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "in.txt", "Abc\n"));
  qxtest::RunResult run = Run({dir_ / "in.txt", "/T"}, "");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, Banner("IN.TXT CON"));
}

TEST_F(QacoreRun, OptionFilesApplyTheirLinesAndMayNameFurtherFiles) {
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "a.opt", "* options\n@b.opt\n-T\n"));
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "b.opt", "-N\n"));
  qxtest::RunResult run = Run({"@a.opt"}, "Xyz\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, Banner("CON CON"));
  // Named twice in a row, a file applies twice: each run of b.opt is over
  // before the next begins.
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "a.opt", "@b.opt\n@b.opt\n-T\n"));
  run = Run({"@a.opt", "-I", "@b.opt"}, "Xyz\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, Banner("CON CON"));
}

TEST_F(QacoreRun, AnOptionFileThatCannotBeOpenedEndsWithStatus255BeforeAnyFileIsWritten) {
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "in.txt", "Abc\n"));
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "outer.opt", "-T\n@missing.opt\n"));
  // Read on, the word after the option file would be the output file, and
  // -N would truncate it.
  for (std::vector<std::string> args : {std::vector<std::string>{"@missing.opt", "in.txt", "-N"},
                                        std::vector<std::string>{"in.txt", "-I", "@missing.opt", "-N"},
                                        std::vector<std::string>{"@outer.opt", "in.txt", "-N"}}) {
    qxtest::RunResult run = Run(args, "Typed\n");
    EXPECT_EQ(run.status, 255) << args[0];
    EXPECT_EQ(run.out, "") << args[0];
    EXPECT_EQ(run.err, "Error 2 opening file missing.opt\n") << args[0];
    EXPECT_EQ(qxtest::ReadFile(dir_ / "in.txt"), "Abc\n") << args[0];
    EXPECT_FALSE(qxtest::FileExists(dir_ / "input.txt")) << args[0];
  }
}

// A bare '@' names no file. As an option file, read on, the word after it
// would be the output file, and -N would truncate it; as the output name
// (after the input name or after -O, on the command line or on an option
// file's line) it would write a file called '@' and leave the named output
// alone. Each is refused before any file is written.
TEST_F(QacoreRun, ABareAtSignIsAFileThatCannotBeOpened) {
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "in.txt", "Abc\n"));
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "out.txt", "Kept\n"));
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "bare.opt", "-T\n@\n"));
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "o.opt", "-F\n"));
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "b.opt", "-F\n@\n"));
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "ob.opt", "-N\n-O @\n"));
  const std::vector<std::vector<std::string>> kCases = {
      {"@", "in.txt", "-N"},
      {"in.txt", "-I", "@", "-N"},
      {"@bare.opt", "in.txt", "-N"},
      {"in.txt", "@", "-N"},
      {"CON", "@"},
      {"@o.opt", "@"},
      {"in.txt", "out.txt", "-N", "-I", "@b.opt"},
      {"in.txt", "-O", "@", "-N"},
      {"in.txt", "-N", "-O", "@"},
      {"in.txt", "out.txt", "-N", "-O", "@"},
      {"in.txt", "-I", "@ob.opt"},
  };
  for (const std::vector<std::string>& args : kCases) {
    std::string command;
    for (const std::string& arg : args) command += " " + arg;
    SCOPED_TRACE("qacore" + command);
    qxtest::RunResult run = Run(args, "Typed\n");
    EXPECT_EQ(run.status, 255);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Error 2 opening file \n");
    EXPECT_EQ(Files(), "b.opt bare.opt in.txt o.opt ob.opt out.txt");
    EXPECT_EQ(qxtest::ReadFile(dir_ / "in.txt"), "Abc\n");
    EXPECT_EQ(qxtest::ReadFile(dir_ / "out.txt"), "Kept\n");
  }
}

TEST_F(QacoreRun, OptionFilesThatLoopFanOutOrAreNoRegularFilesEndWithStatus255) {
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "in.txt", "Abc\n"));
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "out.txt", "Kept\n"));
  // Seven lines that each name the file itself: read over and over, it
  // held the run for seconds, and each further line tripled that.
  std::string self;
  for (int i = 0; i < 7; ++i) self += "-I @self.opt\n";
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "self.opt", self));
  // Two files that name each other, the second through another name. (-I,
  // since a plain word names an option file only while no input is named.)
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "a.opt", "-T\n-I @b.opt\n"));
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "b.opt", "-I @./a.opt\n"));
  // A fan of files that each name every later one: no loop, but thousands
  // of chains.
  const int kFan = 13;
  for (int i = 0; i < kFan; ++i) {
    std::string text = "-T\n";
    for (int j = i + 1; j < kFan; ++j) text += "-I @fan" + std::to_string(j) + ".opt\n";
    ASSERT_TRUE(qxtest::WriteFile(dir_ / ("fan" + std::to_string(i) + ".opt"), text));
  }
  ASSERT_EQ(mkfifo((dir_ / "pipe.opt").c_str(), 0600), 0);
  ASSERT_EQ(mkdir((dir_ / "folder.opt").c_str(), 0755), 0);
  const struct {
    const char* file;
    std::string err;  // the start of standard error
  } kCases[] = {
      {"self.opt", "Error 40 opening file self.opt\n"},
      {"a.opt", "Error 40 opening file ./a.opt\n"},
      {"fan0.opt", "Error 40 opening file fan"},
      {"pipe.opt", "Error 22 opening file pipe.opt\n"},
      {"folder.opt", "Error 21 opening file folder.opt\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.file);
    // As a plain word the option file takes in.txt as its output file; as
    // -I after the names it leaves out.txt the output file.
    for (std::vector<std::string> args :
         {std::vector<std::string>{std::string("@") + c.file, "in.txt", "-N"},
          std::vector<std::string>{"in.txt", "out.txt", "-N", "-I", std::string("@") + c.file}}) {
      qxtest::RunResult run = Run(args, "Typed\n");
      EXPECT_EQ(run.status, 255);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err.substr(0, c.err.size()), c.err);
      EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;  // one line
      EXPECT_EQ(qxtest::ReadFile(dir_ / "in.txt"), "Abc\n");
      EXPECT_EQ(qxtest::ReadFile(dir_ / "out.txt"), "Kept\n");
      EXPECT_FALSE(qxtest::FileExists(dir_ / "input.txt"));
    }
  }
}

TEST_F(QacoreRun, AnOutputFileThatIsTheInputFileIsRefusedAndNothingIsWritten) {
  const std::string text = "Is a dog an animal?\nWhat is a cat?\n";
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "in.txt", text));
  ASSERT_EQ(link((dir_ / "in.txt").c_str(), (dir_ / "hard.txt").c_str()), 0);
  ASSERT_EQ(symlink("in.txt", (dir_ / "soft.txt").c_str()), 0);
  const std::vector<std::vector<std::string>> kCases = {
      {"in.txt", "in.txt", "-N"},   {"in.txt", "in.txt"},        {"in.txt", "in.txt", "-N", "-F"},
      {"in.txt", "./in.txt", "-N"}, {"in.txt", dir_ / "in.txt"}, {"in.txt", "hard.txt", "-N"},
      {"in.txt", "soft.txt", "-N"}, {"soft.txt", "in.txt"},      {"in.txt", "-N", "-O", "hard.txt"},
  };
  for (const std::vector<std::string>& args : kCases) {
    std::string named = args[1] == "-N" ? args[3] : args[1];
    SCOPED_TRACE(args[0] + " " + named);
    qxtest::RunResult run = Run(args, "Typed\n");
    EXPECT_EQ(run.status, 255);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Output file " + named + " is the input file " + args[0] + "\n");
    EXPECT_EQ(qxtest::ReadFile(dir_ / "in.txt"), text);
    EXPECT_FALSE(qxtest::FileExists(dir_ / "input.txt"));
  }
  // Only regular files are compared: a device may be both.
  qxtest::RunResult run = Run({"/dev/null", "/dev/null", "-N"}, "");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
}

TEST_F(QacoreRun, AMissingInputFileLeavesEveryFileAsItWas) {
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "out.txt", "Kept\n"));
  for (std::vector<std::string> args : {std::vector<std::string>{"nosuch.txt", "out.txt", "-N"},
                                        std::vector<std::string>{"nosuch.txt", "out.txt", "-U"},
                                        std::vector<std::string>{"nosuch.txt", "-N", "-U"}}) {
    SCOPED_TRACE(args[1] + " " + args[2]);
    qxtest::RunResult run = Run(args, "Typed\n");
    EXPECT_EQ(run.status, 255);
    // Without an output file the banner goes to standard output first.
    EXPECT_EQ(run.out, args[1] == "out.txt" ? "" : Banner("NOSUCH.TXT CON"));
    EXPECT_EQ(run.err, "Error 2 opening file nosuch.txt\n");
    EXPECT_EQ(qxtest::ReadFile(dir_ / "out.txt"), "Kept\n");
    EXPECT_FALSE(qxtest::FileExists(dir_ / "unkndeen.unw"));
    EXPECT_FALSE(qxtest::FileExists(dir_ / "unknen.ung"));
    EXPECT_FALSE(qxtest::FileExists(dir_ / "input.txt"));
  }
}

// The Russian texts of -MR and -HR are written in the character set of the
// locale: UTF-8 under a UTF-8 locale (also one that is not installed, by its
// name), and the bytes of the internal code (CP866) under any other.
TEST_F(QacoreRun, RussianTextsAreInTheCharacterSetOfTheLocale) {
  std::string image = qxtest::ReadFile(dir_ / "basedeen.dic");
  image[115] = 9;  // a damaged dictionary: its message
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "basedeen.dic", image));
  struct Texts {
    const char* product;     // the banner's product line
    const char* lines;       // the statistics' first part
    const char* not_loaded;  // the dictionary message around its path
    const char* loaded;
    const char* press_key;  // the help page's prompt
  };
  const Texts kCp866 = {"\217\245\340\245\242\256\244: Tarvik, \242\245\340\341\250\357 2.1",
                        "\221\342\340\256\252: 1 ", "\221\253\256\242\240\340\354 ",
                        " \255\245 \247\240\243\340\343\246\245\255",
                        "\215\240\246\254\250\342\245 \253\356\241\343\356 \252\253\240\242\250\350\343..."};
  const Texts kUtf8 = {
      "\u041f\u0435\u0440\u0435\u0432\u043e\u0434: Tarvik, \u0432\u0435\u0440\u0441\u0438\u044f 2.1",
      "\u0421\u0442\u0440\u043e\u043a: 1 ", "\u0421\u043b\u043e\u0432\u0430\u0440\u044c ",
      " \u043d\u0435 \u0437\u0430\u0433\u0440\u0443\u0436\u0435\u043d",
      "\u041d\u0430\u0436\u043c\u0438\u0442\u0435 \u043b\u044e\u0431\u0443\u044e "
      "\u043a\u043b\u0430\u0432\u0438\u0448\u0443..."};
  const struct {
    std::vector<std::pair<std::string, std::string>> locale;
    const Texts& texts;
  } kCases[] = {
      {{{"LC_ALL", "C"}}, kCp866},
      {{{"LC_ALL", "C.UTF-8"}}, kUtf8},
      {{{"LC_ALL", ""}, {"LC_CTYPE", "xx_XX.utf8"}}, kUtf8},
      {{{"LC_ALL", ""}, {"LC_CTYPE", ""}, {"LANG", "xx_XX.KOI8-R"}}, kCp866},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.locale.back().first + "=" + c.locale.back().second);
    qxtest::RunOptions options;
    options.args = {"-MR"};
    options.input = "Typed\n";
    options.cwd = dir_.path();
    options.env = {{"QXBIN", dir_.path()}, {"QXLIB", ""}, {"QXTMP", ""}};
    options.env.insert(options.env.end(), c.locale.begin(), c.locale.end());
    qxtest::RunResult run = qxtest::RunProgram(qxtest::BinDir() + "/qacore", options);
    EXPECT_EQ(run.status, 255);
    EXPECT_EQ(run.out.find(std::string("\n") + c.texts.product + "\n"), 0u) << run.out;
    EXPECT_NE(run.out.find(std::string("\n\n") + c.texts.lines), std::string::npos) << run.out;
    EXPECT_EQ(run.err,
              std::string("\n") + c.texts.not_loaded + dir_.path() + "/basedeen.dic" + c.texts.loaded + "\n");
    options.args = {"-HR", "-?"};
    run = qxtest::RunProgram(qxtest::BinDir() + "/qacore", options);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.err.find(c.texts.press_key), std::string::npos) << run.err;
  }
}

TEST_F(QacoreRun, AngleBracketsNameInputAndAppendedOutput) {
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "in.txt", "Abc\n"));
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "out.txt", "kept\n"));
  // ">>" appends even after -N.
  qxtest::RunResult run = Run({"<in.txt", ">>out.txt", "-N"}, "");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(qxtest::ReadFile(dir_ / "out.txt"), "kept\n" + Banner("IN.TXT OUT.TXT") + Statistics(1, 4, 1));
}

TEST_F(QacoreRun, EchoOptionCopiesTheOutputFileTextToStandardError) {
  qxtest::RunResult run = Run({"-SO", "-O out.txt"}, "Abc\n");
  EXPECT_EQ(run.status, 0);
  const std::string text = Banner("CON OUT.TXT") + Statistics(1, 4, 1);
  EXPECT_EQ(qxtest::ReadFile(dir_ / "out.txt"), text);
  EXPECT_EQ(run.err, text);
}

TEST_F(QacoreRun, TheDefaultDictionariesLoadFromTheLibraryDirectory) {
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "lexicon.txt", "be*V[]sein\nthe*S[]der\n"));
  ASSERT_TRUE(CompileDictionary(dir_ / "lexicon.txt", dir_ / "basedeen.dic", "C"));
  ASSERT_TRUE(CompileDictionary(dir_ / "lexicon.txt", dir_ / "baseen.dig", "G"));
  qxtest::RunResult run = Run({"-SE-"}, "");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // A list given with -C replaces the defaults; a bare name is looked for in
  // the library directory.
  run = Run({"-SE-", "-CDEEN basedeen.dic:1;extra.dic"}, "");
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(run.err, "Error 2 opening file " + dir_.path() + "/extra.dic\n");
  // An input file named with -I marks the list as given: no defaults, none named.
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "in.txt", "x\n"));
  std::remove((dir_ / "basedeen.dic").c_str());
  run = Run({"-SE-", "-I in.txt"}, "");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
}

TEST_F(QacoreRun, WordsFoundInTheDictionaryAreCountedInTheStatistics) {
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "lexicon.txt",
                                "cat*N[]Ncat\ncats*N[]Ncat\\cat\\\nsleep*V[]Vsleep\nthe*T[]the\n"));
  ASSERT_TRUE(CompileDictionary(dir_ / "lexicon.txt", dir_ / "basedeen.dic", "C"));
  ASSERT_TRUE(CompileDictionary(dir_ / "lexicon.txt", dir_ / "baseen.dig", "G"));
  // "cats" by its own article, "sleeps" through its stem; "zorbled" is
  // unknown to the dictionary.
  qxtest::RunResult run = Run({}, "The cats sleeps zorbled.\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, Banner("CON CON") + Statistics(1, 25, 4, 3));
  EXPECT_NE(run.out.find("Found: 3 (75 %)"), std::string::npos);
}

// A data file that did not load is named, never taken for a lack of memory.
// A dictionary that did not load fails the run (every word it holds is
// unknown), which goes on: the cause when the file cannot be opened, else
// the dictionary message. Without the finder's prefix list nothing starts;
// an empty one still gives "No memory".
TEST_F(QacoreRun, ADataFileThatDidNotLoadIsNamedAndFailsTheRun) {
  const std::string dir = dir_.path() + "/";
  const std::string answered = Banner("CON CON") + Statistics(1, 6, 1);
  enum class Place { kMissing, kDirectory, kDamaged, kEmpty, kComments };
  const struct {
    const char* file;
    Place place;
    int status;
    std::string out;
    std::string err;
    bool logged;  // the console line reached the input log
  } kCases[] = {
      {"basedeen.dic", Place::kMissing, 255, answered, "Error 2 opening file " + dir + "basedeen.dic\n",
       true},
      {"basedeen.dic", Place::kDirectory, 255, answered, "Error 21 opening file " + dir + "basedeen.dic\n",
       true},
      {"basedeen.dic", Place::kDamaged, 255, answered, "\nDictionary " + dir + "basedeen.dic Not Loaded\n",
       true},
      {"baseen.dig", Place::kMissing, 255, answered, "Error 2 opening file " + dir + "baseen.dig\n", true},
      {"prefde.pre", Place::kMissing, 255, "", "Error 2 opening file " + dir + "prefde.pre\n", false},
      {"prefde.pre", Place::kDirectory, 255, "", "Error 21 opening file " + dir + "prefde.pre\n", false},
      {"prefde.pre", Place::kEmpty, 1, "", "No memory\n", false},
      {"prefde.pre", Place::kComments, 1, "", "No memory\n", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(static_cast<int>(c.place)));
    const std::filesystem::path file = dir_ / c.file;
    std::string image = qxtest::ReadFile(file);
    std::filesystem::remove(file);
    if (c.place == Place::kDamaged) image[115] = 9;  // the index depth
    bool made = true;
    if (c.place == Place::kDirectory) made = std::filesystem::create_directory(file);
    if (c.place == Place::kDamaged) made = qxtest::WriteFile(file, image);
    if (c.place == Place::kEmpty) made = qxtest::WriteFile(file, "");
    if (c.place == Place::kComments) made = qxtest::WriteFile(file, "* comments only\n");
    ASSERT_TRUE(made);
    qxtest::RunResult run = Run({}, "Typed\n");
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(qxtest::FileExists(dir_ / "input.txt"), c.logged);
    std::filesystem::remove_all(file);
    std::filesystem::remove(dir_ / "input.txt");
    SetUp();
  }
}

TEST_F(QacoreRun, TheLayoutWritesTheOutputOfALongSentenceWhole) {
  // Each "ab" becomes "abcdefgh": 500 words in 1,500 characters give an
  // output text about three times the size of its 2,049-byte buffer.
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "lexicon.txt", "ab*N[]Nabcdefgh\n"));
  ASSERT_TRUE(CompileDictionary(dir_ / "lexicon.txt", dir_ / "basedeen.dic", "C"));
  ASSERT_TRUE(CompileDictionary(dir_ / "lexicon.txt", dir_ / "baseen.dig", "G"));
  std::string sentence;
  for (int i = 0; i < 500; ++i) sentence += "ab ";
  qxtest::RunResult run = Run({"-F", "-SE-"}, sentence + "zz.\n");
  EXPECT_EQ(run.status, 0);
  size_t words = 0;
  for (size_t at = run.out.find("abcdefgh"); at != std::string::npos; at = run.out.find("abcdefgh", at + 1))
    ++words;
  EXPECT_EQ(words, 500u);
  EXPECT_NE(run.out.find("abcdefgh zz.\n"), std::string::npos) << run.out.substr(run.out.size() - 40);
}

TEST_F(QacoreRun, ADirectoryVariableTooLongIsReportedAndStartUpFails) {
  qxtest::RunOptions options;
  options.input = "abc\n";
  options.cwd = dir_.path();
  options.env = {{"QXBIN", dir_.path()}, {"QXLIB", "/" + std::string(300, 'l')}, {"QXTMP", ""}};
  qxtest::RunResult run = qxtest::RunProgram(qxtest::BinDir() + "/qacore", options);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "Directory of QXLIB too long: 301 characters, at most 258\n");
  EXPECT_FALSE(qxtest::FileExists(dir_ / "input.txt"));
}

TEST_F(QacoreRun, WordBuffersAreFoundInTheLibraryDirectoryToo) {
  // Started from another directory: "words.not" and "changes.cha" come from
  // the library directory (here the program directory).
  qxtest::ScratchDir elsewhere;
  qxtest::RunOptions options;
  options.args = {"-F", "-SE-"};
  options.input = "The colour xyz.\n";
  options.cwd = elsewhere.path();
  // Without a dictionary the changed word and xyz are unknown words: their messages
  // come first, and their pauses are skipped. Without the English lexicon
  // the untranslated word is written as the buffer changed it.
  options.env = {{"QXBIN", dir_.path()}, {"QXLIB", ""}, {"QXTMP", ""}, {"PATH", dir_.path()}};
  qxtest::RunResult run = qxtest::RunProgram(qxtest::BinDir() + "/qacore", options);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "Unknown word: color.\nUnknown word: xyz.\nThe color xyz.\n");
  // A buffer in the working directory comes first.
  ASSERT_TRUE(qxtest::WriteFile(elsewhere / "changes.cha", "\r\ncolour=hue\r\n"));
  run = qxtest::RunProgram(qxtest::BinDir() + "/qacore", options);
  EXPECT_EQ(run.out, "Unknown word: hue.\nUnknown word: xyz.\nThe hue xyz.\n");
}

// The lookup lower-cases a noun's first letter; the generated translation
// still takes the typed capitals: a capital or capitals in mid-sentence, a
// word found through its stem, and a merged combination.
TEST_F(QacoreRun, TranslationsTakeTheCapitalsOfTheTypedWords) {
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "lexicon.txt",
                                "and*C[]Cand\ncat*N[]Ncat\ndog*N[]Ndog\nice cream*N[]Nice cream\n"
                                "sleep*V[]Vsleep\nthe*T[]Tthe\n"));
  ASSERT_TRUE(CompileDictionary(dir_ / "lexicon.txt", dir_ / "basedeen.dic", "C"));
  ASSERT_TRUE(CompileDictionary(dir_ / "lexicon.txt", dir_ / "baseen.dig", "G"));
  qxtest::RunResult run =
      Run({"-F", "-SE-"},
          "The dog Cat and Ice cream sleeps. The Dogs sleeps. Cats and ICE CREAM and Ice Cream.\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // More than one capital in a word puts its translation in capitals; a
  // merged combination takes the capitals of each of its words. (The
  // lexicon's language is EN, not English into English: a case of the
  // generator and rows written for other target languages. The correction
  // rules make the verb agree with the plural "Dogs"; the nouns joined by
  // "and" keep the number their lookup read, the one narrowing of those rows
  // that this case needs.)
  EXPECT_EQ(run.out, "The dog Cat and Ice cream sleeps. The Dogs sleep. Cats and ICE CREAM and Ice Cream.\n");
}

// A combination found under the stem of a plural first word ("ices cream")
// is written in the plural; typed with the first word in its base form it
// stays singular, as its article has it. A case of the generator and rows
// written for other target languages (the lexicon translates into other
// words): the middle "ice cream" stays singular after "Ices cream and"
// since a noun keeps the number its lookup read, where the row as written
// would give it the number of the noun before it.
TEST_F(QacoreRun, ACombinationUnderThePluralOfItsFirstWordIsPlural) {
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "lexicon.txt",
                                "and*C[]Cand\nice*N[]led\nice cream*N[]morozhenoe\ncream*N[]slivki\n"));
  ASSERT_TRUE(CompileDictionary(dir_ / "lexicon.txt", dir_ / "basedeen.dic", "C"));
  ASSERT_TRUE(CompileDictionary(dir_ / "lexicon.txt", dir_ / "baseen.dig", "G"));
  qxtest::RunResult run = Run({"-F", "-SE-"}, "Ices cream and ice cream and ices cream.\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "Morozhenoes and morozhenoe and morozhenoes.\n");
}

// English output is one switch, the lexicon's language: a lexicon of the
// pair English into English gives back the words as typed, where a row kept
// them; any other keeps the generator written for other target languages,
// whose pronoun rule writes "I" for a translation "i", whatever the
// translations are.
TEST_F(QacoreRun, TheLexiconsLanguageChoosesEnglishAsTypedOrTheGenerator) {
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "lexicon.txt", "gehen*V[]Vgo\ngo*V[]Vgo\ni*R[]Ri\nthen*D[]Dthen\n"));
  ASSERT_TRUE(CompileDictionary(dir_ / "lexicon.txt", dir_ / "baseen.dig", "G"));
  const LanguageCase kCases[] = {
      {"EN", "Then I go, then I go.\n"},
      {"DEEN", "Then I go, then I go.\n"},
      // The typed "i" and "go" are written as typed; "gehen", whose
      // translation is another word, is generated.
      {"ENEN", "Then i go, then i go.\n"},
  };
  ExpectOutputPerLanguage(kCases, "Then i gehen, then i go.\n");
}

// The agreement rows read the subject as English does only under the
// lexicon of English into English; under any other the rows work as
// written, and the nearest noun before "are" makes it "is".
TEST_F(QacoreRun, TheAgreementRowsReadTheEnglishSubjectOnlyUnderTheEnglishLexicon) {
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "lexicon.txt",
                                "are*X[P]Xare\nclear*A[]Aclear\nhe*R[S]Rhe\nhere*D[]Dhere\nis*X[S]Xis\n"
                                "license*N[]Nlicense\nof*P[]Pof\nterm*N[]Nterm\nterms*n[]Nterm\\term\\\n"
                                "the*T[]Tthe\nthis*S[S]Sthis\n"));
  ASSERT_TRUE(CompileDictionary(dir_ / "lexicon.txt", dir_ / "baseen.dig", "G"));
  const LanguageCase kCases[] = {
      {"EN", "The terms of this license is clear. He is here.\n"},
      {"ENEN", "The terms of this license are clear. He is here.\n"},
  };
  ExpectOutputPerLanguage(kCases, "The terms of this license are clear. He are here.\n");
}

// The rows and actions that leave out a word another target language has
// none for ("to" after have, "more" before an adjective) do so under any
// lexicon but the one of English into English, which keeps every word typed.
TEST_F(QacoreRun, RowsLeaveOutWordsOnlyUnderALexiconOfAnotherTargetLanguage) {
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "lexicon.txt",
                                "go*V[]Vgo\nhave*Y[]Yhave\ni*R[]Ri\nit*R[]Rit\nis*X[S]Xis\nmore*D[]Dmore\n"
                                "nice*A[]Anice\nto*B[]Bto\n"));
  ASSERT_TRUE(CompileDictionary(dir_ / "lexicon.txt", dir_ / "baseen.dig", "G"));
  const LanguageCase kCases[] = {
      // The answer to the sentence ("Yes.") comes before the generated text.
      {"EN", "Yes.\nI have go. It is nice.\n"},
      {"ENEN", "Yes.\nI have to go. It is more nice.\n"},
  };
  ExpectOutputPerLanguage(kCases, "I have to go. It is more nice.\n");
}

// The rows that set a present verb's person and number read the subject as
// English does only under a lexicon of English into English: there a form
// that is also the past stays after "she"; any other dictionary keeps the
// rows as written. A plain disagreement after a pronoun or a plural is
// mended under both.
TEST_F(QacoreRun, TheVerbPersonRowsReadTheEnglishSubjectOnlyUnderTheEnglishLexicon) {
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "lexicon.txt",
                                "book*N[]Nbook\ndog*N[]Ndog\ndogs*n[]Ndog\\dog\\\nfood*N[]Nfood\ngo*V[]Vgo\n"
                                "goes*v[]Vgo\\go\\\nhe*R[S]Rhe\nhome*D[]Dhome\nread*e[]Vread\nshe*R[S]Rshe\n"
                                "the*T[]Tthe\nthey*R[P]Rthey\nwant*V[]Vwant\nwants*v[]Vwant\\want\\\n"));
  ASSERT_TRUE(CompileDictionary(dir_ / "lexicon.txt", dir_ / "baseen.dig", "G"));
  const LanguageCase kCases[] = {
      {"EN", "She reads the book. He goes home. They go home. The dogs want food.\n"},
      {"ENEN", "She read the book. He goes home. They go home. The dogs want food.\n"},
  };
  ExpectOutputPerLanguage(kCases, "She read the book. He go home. They goes home. The dogs wants food.\n",
                          true);
}

// A word found after its prefix is split off: the typed capital belongs to
// the prefix, whose text is written first, and the word's own translation
// stays small, in mid-sentence and at the start alike.
TEST_F(QacoreRun, TheCapitalOfAPrefixedWordGoesToThePrefix) {
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "lexicon.txt", "cat*N[]Nkot\ndog*N[]Ndog\nthe*T[]Tthe\n"));
  ASSERT_TRUE(CompileDictionary(dir_ / "lexicon.txt", dir_ / "basedeen.dic", "C"));
  ASSERT_TRUE(CompileDictionary(dir_ / "lexicon.txt", dir_ / "baseen.dig", "G"));
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "prefdeen.pre", "anti protivo\n"));
  qxtest::RunResult run = Run({"-F", "-SE-"}, "The dog Anticat. Anticat and ANTICAT and anticat.\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "The dog Protivokot. Protivokot and PROTIVOKOT and protivokot.\n");
}

// A word combination merged into one word comes back as typed: each of its
// words keeps its own capitals, in mid-sentence and at the start alike.
TEST_F(QacoreRun, AMergedCombinationKeepsTheCapitalsOfEachWord) {
  ASSERT_TRUE(
      qxtest::WriteFile(dir_ / "lexicon.txt",
                        "an*T[]Tan\nand*C[]Cand\natom*N[]Natom\natom bomb*N[]Natom bomb\\atom bomb\\\n"
                        "britain*N[N]Nbritain\ngreat*A[]Agreat\n"
                        "great britain*N[N]Ngreat britain\\great britain\\\n"));
  ASSERT_TRUE(CompileDictionary(dir_ / "lexicon.txt", dir_ / "baseen.dig", "G"));
  const LanguageCase kCases[] = {
      // The generator as written gives a name written small the capital of
      // the name, as a single word ("london" gives "London").
      {"EN",
       "An atom bomb and Great Britain. Great Britain and an atom bomb. Great britain and Great Britain.\n"},
      // English output writes the capitals typed: a name typed small stays
      // small, as a single word does ("linux").
      {"ENEN",
       "An atom bomb and Great Britain. Great Britain and an atom bomb. Great britain and great Britain.\n"},
  };
  ExpectOutputPerLanguage(
      kCases,
      "An atom bomb and Great Britain. Great Britain and an atom bomb. Great britain and great Britain.\n");
}

}  // namespace
