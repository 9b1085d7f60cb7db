// The input-file reader: line ends, NUL bytes, over-long lines and the line
// and column range; the unknown-word logs on a full disk.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/engine_limits.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/files.h"

namespace {

class FileReader : public ::testing::Test {
 protected:
  void SetUp() override { engine().line_buffer = static_cast<char*>(std::calloc(kTextBufferSize, 1)); }
  void TearDown() override {
    std::free(engine().line_buffer);
    engine().line_buffer = nullptr;
    if (engine().input_file != nullptr) std::fclose(engine().input_file);
    engine().input_file = nullptr;
  }
  CEngine& engine() { return fixture_.engine(); }
  ENGINE_SETTINGS& settings() { return fixture_.settings(); }

  // Reads the file from the settings' range; the text of the last line
  // handed on stays in the line buffer.
  void Read(const std::string& content) {
    std::string name = dir_ / "input.bin";
    ASSERT_TRUE(qxtest::WriteFile(name, content));
    ASSERT_EQ(engine().OpenInputFile(name.c_str()), 0);
    EXPECT_EQ(engine().ReadInputFile(0), 0);
  }
  // Reads line n (from 2) alone, by its start and end line.
  std::string Line(const std::string& content, int n) {
    settings().start_line = n - 1;
    settings().end_line = n - 1;
    Read(content);
    EXPECT_EQ(+settings().run_counters.lines, n);
    return engine().line_buffer;
  }

  qxtest::ScratchDir dir_;
  qxtest::EngineWithDefaults fixture_;
};

TEST(FileReaderLines, CrLfLoneCrAndLoneLfEndLinesAlike) {
  // Line n alone, chosen by its start and end line.
  const std::string text = "zero\none\r\ntwo\rthree\nfour";
  const char* expected[] = {"one\n", "two\n", "three\n", "four\n"};  // lines 2 to 5
  for (int n = 2; n <= 5; ++n) {
    qxtest::ScratchDir dir;
    qxtest::EngineWithDefaults fixture;
    CEngine& e = fixture.engine();
    std::string name = dir / "input.bin";
    ASSERT_TRUE(qxtest::WriteFile(name, text));
    e.line_buffer = static_cast<char*>(std::calloc(kTextBufferSize, 1));
    fixture.settings().start_line = n - 1;
    fixture.settings().end_line = n - 1;
    ASSERT_EQ(e.OpenInputFile(name.c_str()), 0);
    EXPECT_EQ(e.ReadInputFile(0), 0);
    EXPECT_STREQ(e.line_buffer, expected[n - 2]) << n;
    EXPECT_EQ(+fixture.settings().run_counters.lines, n);
    EXPECT_EQ(e.end_of_input, 1);
    std::fclose(e.input_file);
    e.input_file = nullptr;
    std::free(e.line_buffer);
    e.line_buffer = nullptr;
  }
}

TEST_F(FileReader, CountsLinesAndTrimmedCharacters) {
  Read("zero\none  \r\ntwo\rthree\nfour");
  EXPECT_EQ(+settings().run_counters.lines, 5);
  EXPECT_EQ(+settings().run_counters.chars, 5 + 4 + 4 + 6 + 5);
  EXPECT_EQ(engine().end_of_input, 1);
}

TEST_F(FileReader, CountersAtTheLargestValueStayThere) {
  settings().run_counters.lines = INT32_MAX - 1;
  settings().run_counters.chars = INT32_MAX - 3;
  Read("one\ntwo\nthree\n");
  EXPECT_EQ(+settings().run_counters.lines, INT32_MAX);
  EXPECT_EQ(+settings().run_counters.chars, INT32_MAX);
}

TEST_F(FileReader, ANulByteBecomesABlank) {
  Read(std::string("a\0b  \n", 6));
  EXPECT_STREQ(engine().line_buffer, "a b\n");
}

TEST_F(FileReader, ALineLongerThanTheBufferArrivesInPieces) {
  Read(std::string(3000, 'x') + "\n");
  EXPECT_EQ(+settings().run_counters.lines, 2);
  EXPECT_EQ(+settings().run_counters.chars, 2047 + 955);
  EXPECT_EQ(std::string(engine().line_buffer), std::string(954, 'x') + "\n");
}

TEST_F(FileReader, StartLineSkipsLinesAndStartsTheCounterThere) {
  settings().start_line = 4;
  Read("l1\nl2\nl3\nl4\nl5\nl6\n");
  EXPECT_EQ(+settings().run_counters.lines, 6);
  EXPECT_EQ(+settings().run_counters.chars, 6);
}

TEST_F(FileReader, AStartLineBeyondTheFileReadsNothing) {
  settings().start_line = 5;
  Read("l1\nl2\n");
  EXPECT_EQ(+settings().run_counters.lines, 5);
  EXPECT_EQ(+settings().run_counters.chars, 0);
  EXPECT_EQ(engine().end_of_input, 1);
}

TEST_F(FileReader, EndColumnKeepsTheStartOfTheLastLine) {
  settings().end_column = 3;
  EXPECT_EQ(Line("first\nsecond\nthird\n", 2), "sec\n");
}

TEST_F(FileReader, StartColumnAndStartOffsetMoveTheStart) {
  settings().start_line = 1;
  settings().start_column = 2;
  Read("first\nsecond\n");
  EXPECT_STREQ(engine().line_buffer, "cond\n");
  EXPECT_EQ(+settings().run_counters.lines, 2);
}

TEST_F(FileReader, StartOffsetIsAByteOffset) {
  settings().start_offset = 3;
  Read("abcdef\n");
  EXPECT_STREQ(engine().line_buffer, "def\n");
}

TEST_F(FileReader, AMissingFileGivesMinusOneAndTheMessage) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(engine().OpenInputFile((dir_ / "missing.txt").c_str()), -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error 2 opening file " + (dir_ / "missing.txt") + "\n");
}

TEST_F(FileReader, ADirectoryIsNoInputFile) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(engine().OpenInputFile(dir_.path().c_str()), -1);
  EXPECT_EQ(engine().input_file, nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error 21 opening file " + dir_.path() + "\n");
}

TEST_F(FileReader, EndRunNeverClosesTheStandardStreams) {
  settings().show_banner = 0;
  engine().input_file = stdin;
  engine().output_file = stdout;
  engine().EndRun("", "");
  EXPECT_EQ(engine().output_file, nullptr);
  EXPECT_NE(fcntl(0, F_GETFD), -1);
  EXPECT_NE(fcntl(1, F_GETFD), -1);
  EXPECT_GE(std::fprintf(stdout, "%s", ""), 0);
}

TEST_F(FileReader, EndRunLeavesItsTwoRecordValuesAndRestoresTheWriteFlag) {
  settings().show_banner = 0;
  settings().reserved_5570 = 3.0f;
  settings().run_mode = 2;
  settings().write_output = 0;
  settings().output_to_file_saved = 1;
  engine().input_from_file = 1;
  engine().EndRun("", "");
  EXPECT_EQ(+settings().reserved_5570, 0.0f);
  EXPECT_EQ(+settings().reserved_5574, 1.875f);
  EXPECT_EQ(+settings().write_output, 1);
  EXPECT_EQ(engine().input_from_file, 0);
}

// Points the two unknown-word logs at first and second.
void SetUnknownLogPaths(ENGINE_SETTINGS& s, const std::string& first, const std::string& second) {
  std::snprintf(s.unknown_log_file, sizeof s.unknown_log_file, "%s", first.c_str());
  std::snprintf(s.unknown_log_file2, sizeof s.unknown_log_file2, "%s", second.c_str());
}

}  // namespace

// The unknown-word logs: lines that a full disk refuses (here links to
// /dev/full) are reported once for each log, when the writer or the close
// finds them lost, and the run is marked failed; the writers go on.
TEST(UnknownWordLogs, OnAFullDiskEachIsReportedOnceAndTheRunMarkedFailed) {
  qxtest::ScratchDir dir;
  qxtest::EngineWithDefaults fixture;
  CEngine& e = fixture.engine();
  const std::string first = dir / "unkndeen.unw";
  const std::string second = dir / "unknen.ung";
  ASSERT_EQ(symlink("/dev/full", first.c_str()), 0);
  ASSERT_EQ(symlink("/dev/full", second.c_str()), 0);
  SetUnknownLogPaths(fixture.settings(), first, second);
  ASSERT_EQ(e.OpenUnknownLogs(), 0);
  testing::internal::CaptureStderr();
  // The first log's lines fill its buffer, so a write fails; the second's
  // fail when it is closed.
  for (int i = 0; i < 2000; ++i) e.LogUnknownWord("zorb");
  e.LogUnknownWord2("zorb", 'N');
  e.CloseUnknownLogs();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "Error 28 writing file " + first + "\nError 28 writing file " + second + "\n");
  EXPECT_TRUE(e.context.log_failures.any());
  EXPECT_EQ(e.unknown_log, nullptr);
  EXPECT_EQ(e.unknown_log2, nullptr);
}

// Unknown-word logs that cannot be opened (a directory in the place of one,
// a directory that does not exist for the other) are reported once each,
// however often they are opened, and the run is marked failed.
TEST(UnknownWordLogs, ThatCannotBeOpenedAreReportedOnceEachAndTheRunMarkedFailed) {
  qxtest::ScratchDir dir;
  qxtest::EngineWithDefaults fixture;
  CEngine& e = fixture.engine();
  const std::string first = dir / "unkndeen.unw";
  const std::string second = dir / "nodir/unknen.ung";
  ASSERT_EQ(mkdir(first.c_str(), 0755), 0);
  SetUnknownLogPaths(fixture.settings(), first, second);
  testing::internal::CaptureStderr();
  EXPECT_EQ(e.OpenUnknownLogs(), -1);
  EXPECT_EQ(e.OpenUnknownLogs(), -1);
  e.LogUnknownWord("zorb");
  e.LogUnknownWord2("zorb", 'N');
  e.CloseUnknownLogs();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Error 21 opening file " + first + "\nError 2 opening file " + second + "\n");
  EXPECT_TRUE(e.context.log_failures.any());
  EXPECT_FALSE(qxtest::FileExists(second));
}
