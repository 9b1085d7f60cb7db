/*
 * Checks reading option files. A word "@name", or "-I @name", reads the named file line by line
 * and applies each line as options; '*' lines are skipped, lines may end in LF, CR LF or a lone
 * CR, and an over-long line is cut without its rest becoming a line. A file is refused with an
 * error on stderr and kOptionFileUnreadable when it is already open further up its own chain, past
 * the run's file count, not a regular file, or not openable, and nothing after a refused file is
 * applied. Each case builds its own EngineWithDefaults, so settings start from the defaults.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "engine/option_values.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/files.h"

namespace {

TEST(OptionFile, AppliesEachLineSkipsCommentsAndKeepsALastLineWithoutLineEnd) {
  qxtest::ScratchDir dir;
  std::string file = dir / "opts";
  // The line '-#-' is a bad value on its own, yet ApplyOptionText returns 0 and the later lines
  // -LH10 and -U still apply, so a line's own result does not end the file.
  ASSERT_TRUE(qxtest::WriteFile(file, "-N\r\n* -T\n-#-\n-LH10\n-U"));
  qxtest::EngineWithDefaults fixture;
  EXPECT_EQ(fixture.engine().ApplyOptionText(("@" + file).c_str()), 0);
  EXPECT_EQ(+fixture.settings().output_mode, 'N');
  EXPECT_EQ(+fixture.settings().article_text_off, 0);
  EXPECT_EQ(+fixture.settings().tag_filter_on, 0);  // its result is not used
  EXPECT_EQ(+fixture.settings().max_lines, 10);
  EXPECT_EQ(+fixture.settings().log_unknown, 1);
}

TEST(OptionFile, LineNumbersOutOfRangeAreRefusedInFilesAndInputLines) {
  qxtest::ScratchDir dir;
  std::string file = dir / "opts";
  // Each of the first four lines is out of range and is skipped without storing anything, and the
  // file goes on: only -LB3 is stored, as start_line 3 - 1 = 2.
  ASSERT_TRUE(qxtest::WriteFile(file, "-LB2147483648\n-LE$80000000\n-CB2147483648\n-CE$80000000\n-LB3\n"));
  qxtest::EngineWithDefaults fixture;
  fixture.engine().ReadOptionFile(file.c_str());
  EXPECT_EQ(fixture.settings().start_line, 2);
  EXPECT_EQ(fixture.settings().end_line, 0);
  EXPECT_EQ(fixture.settings().start_column, 0);
  EXPECT_EQ(fixture.settings().end_column, 0);
  // An option line of the input text.
  EXPECT_NE(fixture.engine().ApplyInputOptionText("-LE2147483648\n"), 0);
  EXPECT_NE(fixture.engine().ApplyInputOptionText("-CB$80000000\n"), 0);
  EXPECT_EQ(fixture.settings().end_line, 0);
  EXPECT_EQ(fixture.settings().start_column, 0);
}

TEST(OptionFile, LinesMayEndInALoneCarriageReturn) {
  qxtest::ScratchDir dir;
  std::string file = dir / "opts";
  // The "\r\r" makes an empty line between -T and -X that changes nothing; the last line -X has no
  // line end and still applies.
  ASSERT_TRUE(qxtest::WriteFile(file, "-N\r-T\r\r-X"));
  qxtest::EngineWithDefaults fixture;
  fixture.engine().ReadOptionFile(file.c_str());
  EXPECT_EQ(+fixture.settings().output_mode, 'N');
  EXPECT_EQ(+fixture.settings().article_text_off, 'T');
  EXPECT_EQ(+fixture.settings().latin_output, 1);
}

TEST(OptionFile, ALonePrefixLineNamesTheConsole) {
  qxtest::ScratchDir dir;
  std::string file = dir / "opts";
  // Each line is a lone '-', taken as the console: the first names the input, the second the
  // output, as two SetOption("-") calls do.
  ASSERT_TRUE(qxtest::WriteFile(file, "-\n-\n"));
  qxtest::EngineWithDefaults fixture;
  EXPECT_EQ(fixture.engine().SetOption(("-I @" + file).c_str()), 0);
  EXPECT_STREQ(fixture.settings().input_path, "-");
  EXPECT_STREQ(fixture.settings().output_path, "-");
}

TEST(OptionFile, AnOverLongLineIsCutAndItsRestIsNotALine) {
  qxtest::ScratchDir dir;
  std::string file = dir / "opts";
  // The rest of the long line would read as the option -T if it were taken
  // as a line of its own.
  ASSERT_TRUE(qxtest::WriteFile(file, "-Q " + std::string(300, 'x') + " -T\n-N\n"));
  // The long line is cut: -Q at its start is applied, the -T at its end goes with the rest of the
  // line, and reading goes on at the next line, -N.
  qxtest::EngineWithDefaults fixture;
  fixture.engine().ReadOptionFile(file.c_str());
  EXPECT_EQ(+fixture.settings().quiet, 1);
  EXPECT_EQ(+fixture.settings().article_text_off, 0);
  EXPECT_EQ(+fixture.settings().output_mode, 'N');
}

TEST(OptionFile, AFileOpenFurtherUpItsOwnChainIsRefusedAsALoop) {
  qxtest::ScratchDir dir;
  std::string a = dir / "a";
  std::string b = dir / "b";
  // a names b through -I, and b names a again spelled with "/./", so the refusal does not rest on
  // the two names being spelled alike.
  ASSERT_TRUE(qxtest::WriteFile(a, "-X\n-I @" + b + "\n-N\n"));
  ASSERT_TRUE(qxtest::WriteFile(b, "@" + dir.path() + "/./a\n-T\n"));
  std::string self = dir / "self";
  ASSERT_TRUE(qxtest::WriteFile(self, "-X\n@" + dir.path() + "/link\n-N\n"));
  // link points at self, so self names itself under another name.
  ASSERT_EQ(symlink("self", (dir / "link").c_str()), 0);
  // Seven lines that each name the file itself: refused at the first.
  std::string seven = dir / "seven";
  std::string line = "-I @" + seven + "\n";
  ASSERT_TRUE(qxtest::WriteFile(seven, line + line + line + line + line + line + line));
  const struct {
    std::string file;
    std::string refused;  // the name in the message
  } kCases[] = {
      {a, dir.path() + "/./a"},
      {self, dir.path() + "/link"},
      {seven, seven},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.file);
    qxtest::EngineWithDefaults fixture;
    CEngine& e = fixture.engine();
    testing::internal::CaptureStderr();
    // Each case fails with kOptionFileUnreadable and an ELOOP message that names the file as
    // written on the line that named it (c.refused), not the first file read.
    EXPECT_EQ(e.ReadOptionFile(c.file.c_str()), kOptionFileUnreadable);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Error " + std::to_string(ELOOP) + " opening file " + c.refused + "\n");
    EXPECT_EQ(e.option_status, kOptionFileUnreadable);
    // After the failure the depth is back at 0 and the chain of open files is empty, so a later
    // read starts from nothing.
    EXPECT_EQ(e.option_file_depth, 0);
    EXPECT_TRUE(e.option_file_chain.empty());
    // Nothing after the refused name is applied.
    EXPECT_NE(+fixture.settings().output_mode, 'N');
    EXPECT_EQ(+fixture.settings().article_text_off, 0);
  }
}

TEST(OptionFile, AFileNamedAgainAfterItEndedAppliesAgain) {
  qxtest::ScratchDir dir;
  std::string topic = dir / "topic";
  ASSERT_TRUE(qxtest::WriteFile(topic, "-SL+ one\n"));
  std::string outer = dir / "outer";
  // outer names topic bare and then through -I, and the text names it a third time after outer;
  // each read ends before the next starts, so none is a loop and each adds the topic "one", giving
  // three names in the first topic list.
  ASSERT_TRUE(qxtest::WriteFile(outer, "@" + topic + "\n-I @" + topic + "\n"));
  qxtest::EngineWithDefaults fixture;
  EXPECT_EQ(fixture.engine().ApplyOptionText(("@" + outer + " -I @" + topic).c_str()), 0);
  EXPECT_EQ(fixture.engine().topic_count, 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(std::string(fixture.settings().topic_lists[0][i].name, 3), "one") << i;
}

TEST(OptionFile, ChainsEndAtAFixedDepthAndARunReadsAtMostAThousandFiles) {
  qxtest::ScratchDir dir;
  // A chain of distinct files deeper than the depth cap: the deeper files
  // are not read.
  for (int i = 0; i < kMaxOptionFileDepth + 2; ++i) {
    ASSERT_TRUE(qxtest::WriteFile(dir / ("chain" + std::to_string(i)),
                                  "@" + dir.path() + "/chain" + std::to_string(i + 1) + "\n"));
  }
  {
    qxtest::EngineWithDefaults fixture;
    // chain0 names chain1, chain1 names chain2 and so on; reading stops after kMaxOptionFileDepth
    // files with result 0 and no error, and option_files_read counts only the files read.
    EXPECT_EQ(fixture.engine().ReadOptionFile((dir / "chain0").c_str()), 0);
    EXPECT_EQ(fixture.engine().option_files_read, kMaxOptionFileDepth);
  }
  // One file names a leaf file many times over: with itself, exactly the
  // most files a run reads are accepted; one more is refused.
  ASSERT_TRUE(qxtest::WriteFile(dir / "leaf", "-SL+ leaf\n"));
  std::string leaf_line = "@" + dir.path() + "/leaf\n";
  for (int extra = 0; extra < 2; ++extra) {
    std::string many;
    // With extra 0, many names leaf kMaxOptionFiles - 1 times, so with many itself the run reads
    // exactly kMaxOptionFiles files and the closing -N applies; with extra 1 the last leaf is one
    // past the count, is refused with ELOOP, and -N is never reached.
    for (int i = 0; i < kMaxOptionFiles - 1 + extra; ++i) many += leaf_line;
    ASSERT_TRUE(qxtest::WriteFile(dir / "many", many + "-N\n"));
    qxtest::EngineWithDefaults fixture;
    testing::internal::CaptureStderr();
    short result = fixture.engine().ReadOptionFile((dir / "many").c_str());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(fixture.engine().option_files_read, kMaxOptionFiles);
    if (extra == 0) {
      EXPECT_EQ(result, 0);
      EXPECT_EQ(err, "");
      EXPECT_EQ(+fixture.settings().output_mode, 'N');
    } else {
      EXPECT_EQ(result, kOptionFileUnreadable);
      EXPECT_EQ(err, "Error " + std::to_string(ELOOP) + " opening file " + dir.path() + "/leaf\n");
      EXPECT_NE(+fixture.settings().output_mode, 'N');
    }
  }
  // A fan: each file names every later one, so the chains from the first
  // file are thousands (beyond 3,000 within the depth cap); the count ends
  // them, and the file after the thousandth read is refused.
  const int kFan = 13;
  for (int i = 0; i < kFan; ++i) {
    std::string text = "-SL+ fan\n";
    // File i names every file j > i, so fan0 reaches fan12 along many paths; no file is open twice
    // in one chain, so only the count of files read ends the run.
    for (int j = i + 1; j < kFan; ++j) text += "-I @" + dir.path() + "/fan" + std::to_string(j) + "\n";
    ASSERT_TRUE(qxtest::WriteFile(dir / ("fan" + std::to_string(i)), text));
  }
  qxtest::EngineWithDefaults fixture;
  testing::internal::CaptureStderr();
  EXPECT_EQ(fixture.engine().ReadOptionFile((dir / "fan0").c_str()), kOptionFileUnreadable);
  std::string err = testing::internal::GetCapturedStderr();
  // rfind at position 0 checks that the message begins with the ELOOP error and a fan file's path;
  // which fan file is the refused one is not fixed.
  EXPECT_EQ(err.rfind("Error " + std::to_string(ELOOP) + " opening file " + dir.path() + "/fan", 0), 0u)
      << err;
  EXPECT_EQ(fixture.engine().option_files_read, kMaxOptionFiles);
}

TEST(OptionFile, OnlyARegularFileIsReadAsAnOptionFile) {
  qxtest::ScratchDir dir;
  // A FIFO and a directory, so that neither is a regular file.
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
  ASSERT_EQ(mkdir((dir / "folder").c_str(), 0755), 0);
  const struct {
    std::string name;
    int error;
  } kCases[] = {
      {dir / "pipe", EINVAL},  // would wait for a writer for ever
      {dir / "folder", EISDIR},
      {"/dev/zero", EINVAL},  // would never end
      {"/dev/null", EINVAL},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    qxtest::EngineWithDefaults fixture;
    testing::internal::CaptureStderr();
    // The -N after the refused name shows that the options stop at the refusal; a directory gives
    // EISDIR, the FIFO and the two devices EINVAL.
    EXPECT_EQ(fixture.engine().ApplyOptionText(("-I @" + c.name + " -N").c_str()), kOptionFileUnreadable);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Error " + std::to_string(c.error) + " opening file " + c.name + "\n");
    EXPECT_EQ(fixture.engine().option_status, kOptionFileUnreadable);
    EXPECT_NE(+fixture.settings().output_mode, 'N');
  }
}

TEST(OptionFile, AFileThatCannotBeOpenedEndsTheOptionsWithItsError) {
  qxtest::ScratchDir dir;
  std::string outer = dir / "outer";
  // outer applies -X, then names a file that does not exist, so its own -N and the -N after it are
  // never reached.
  ASSERT_TRUE(qxtest::WriteFile(outer, "-X\n@/nonexistent/inner\n-N\n"));
  struct Case {
    std::string text;
    std::string named;
    bool latin;  // the outer file's first line was applied
  };
  const Case cases[] = {
      {"@/nonexistent/opts in.txt -N", "/nonexistent/opts", false},
      {"-I @/nonexistent/opts -N", "/nonexistent/opts", false},
      {"@" + outer + " -N", "/nonexistent/inner", true},
  };
  // The output path of a fresh engine, to show that no word after the failed file was taken as an
  // output name.
  const std::string console_output = qxtest::EngineWithDefaults().settings().output_path;
  for (const Case& c : cases) {
    qxtest::EngineWithDefaults fixture;
    testing::internal::CaptureStderr();
    EXPECT_EQ(fixture.engine().ApplyOptionText(c.text.c_str()), kOptionFileUnreadable) << c.text;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error 2 opening file " + c.named + "\n") << c.text;
    EXPECT_EQ(fixture.engine().option_status, kOptionFileUnreadable) << c.text;
    // Nothing after the file is applied: the plain word is no output file.
    EXPECT_NE(+fixture.settings().output_mode, 'N') << c.text;
    EXPECT_EQ(fixture.settings().output_path, console_output) << c.text;
    // Only the case that reads outer has its first line, -X, applied before the failure.
    EXPECT_EQ(+fixture.settings().latin_output, c.latin ? 1 : 0) << c.text;
  }
}

// A bare '@' (no name) is a file that cannot be opened, wherever it stands:
// reading on would take the next word as the output file. Taken as the
// output name, it would write a file called '@'.
TEST(OptionFile, ABareAtSignIsAFileThatCannotBeOpened) {
  qxtest::ScratchDir dir;
  std::string outer = dir / "outer";
  ASSERT_TRUE(qxtest::WriteFile(outer, "-X\n@\n-N\n"));
  std::string after_input = dir / "after_input";
  ASSERT_TRUE(qxtest::WriteFile(after_input, "-X\n@\n"));
  const std::string console_output = qxtest::EngineWithDefaults().settings().output_path;
  // A bare '@' stands at the start, after -I, inside an option file, alone, after an input name,
  // after the word CON, after an option file, and in a file read after an input name; each gives
  // the same failure.
  for (const std::string& text : {std::string("@ in.txt -N"), std::string("-I @ -N"), "@" + outer + " -N",
                                  std::string("@"), std::string("in.txt @ -N"), std::string("CON @ -N"),
                                  "@" + outer + " @", "in.txt -I @" + after_input + " -N"}) {
    SCOPED_TRACE(text);
    qxtest::EngineWithDefaults fixture;
    testing::internal::CaptureStderr();
    EXPECT_EQ(fixture.engine().ApplyOptionText(text.c_str()), kOptionFileUnreadable);
    // The message ends in an empty name, the missing one after '@'.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error 2 opening file \n");
    EXPECT_EQ(fixture.engine().option_status, kOptionFileUnreadable);
    EXPECT_NE(+fixture.settings().output_mode, 'N');
    EXPECT_EQ(fixture.settings().output_path, console_output);
  }
  qxtest::EngineWithDefaults fixture;
  testing::internal::CaptureStderr();
  // A null file name is treated as a bare '@': the same result and the same message with an empty
  // name.
  EXPECT_EQ(fixture.engine().ReadOptionFile(nullptr), kOptionFileUnreadable);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error 2 opening file \n");
}

}  // namespace
