#include <gtest/gtest.h>

#include <string>

#include "engine/option_values.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/files.h"

namespace {

TEST(OptionFile, AppliesEachLineSkipsCommentsAndKeepsALastLineWithoutLineEnd) {
  qxtest::ScratchDir dir;
  std::string file = dir / "opts";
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
  qxtest::EngineWithDefaults fixture;
  fixture.engine().ReadOptionFile(file.c_str());
  EXPECT_EQ(+fixture.settings().quiet, 1);
  EXPECT_EQ(+fixture.settings().article_text_off, 0);
  EXPECT_EQ(+fixture.settings().output_mode, 'N');
}

TEST(OptionFile, FilesThatNameEachOtherStopAtAFixedDepth) {
  qxtest::ScratchDir dir;
  std::string a = dir / "a";
  std::string b = dir / "b";
  ASSERT_TRUE(qxtest::WriteFile(a, "-I @" + b + "\n-N\n"));
  ASSERT_TRUE(qxtest::WriteFile(b, "@" + a + "\n-X\n"));
  std::string self = dir / "self";
  ASSERT_TRUE(qxtest::WriteFile(self, "@" + self + "\n"));
  qxtest::EngineWithDefaults fixture;
  CEngine& e = fixture.engine();
  EXPECT_EQ(e.ReadOptionFile(a.c_str()), 0);
  EXPECT_EQ(e.ReadOptionFile(self.c_str()), 0);
  EXPECT_EQ(e.option_file_depth, 0);
  EXPECT_EQ(+fixture.settings().output_mode, 'N');
  EXPECT_EQ(+fixture.settings().latin_output, 1);
}

TEST(OptionFile, AFileThatCannotBeOpenedEndsTheOptionsWithItsError) {
  qxtest::ScratchDir dir;
  std::string outer = dir / "outer";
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
    EXPECT_EQ(+fixture.settings().latin_output, c.latin ? 1 : 0) << c.text;
  }
  // No name is no file.
  qxtest::EngineWithDefaults fixture;
  EXPECT_EQ(fixture.engine().ReadOptionFile(""), 0);
  EXPECT_EQ(fixture.engine().ReadOptionFile(nullptr), 0);
}

}  // namespace
