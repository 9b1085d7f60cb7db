// A paragraph kept on one line, longer than the reader's buffer, through
// qacore with -F on the shipped lexicon: it gives back the same words as
// the same paragraph wrapped, read from a file and piped to the console.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/generated_text.h"
#include "tests/support/process.h"

namespace {

// The generated text of one run: the input file names in.txt (holding
// file_text) or the console, which is given console_text; the generated
// text goes to the output file.
std::string Generated(const std::string& input_name, const std::string& file_text,
                      const std::string& console_text) {
  qxtest::ScratchDir dir;
  EXPECT_TRUE(qxtest::WriteFile(dir / "in.txt", file_text));
  qxtest::RunOptions options;
  options.args = {input_name, "out.txt", "-F", "-SE-"};
  options.input = console_text;
  options.cwd = dir.path();
  options.env = {{"QXBIN", ""}, {"QXLIB", ""}, {"QXTMP", ""}, {"PATH", dir.path()}};
  qxtest::RunResult run = qxtest::RunProgram(qxtest::BinDir() + "/qacore", options);
  EXPECT_EQ(run.status, 0) << run.err;
  return qxtest::ReadFile(dir / "out.txt");
}

TEST(QacoreLongLine, AOneLineParagraphGivesBackTheWordsOfTheParagraphWrapped) {
  // Real prose of many sentences, wrapped at 72 columns.
  const std::string wrapped = qxtest::ReadFile(QX_TEXT_DIR "/long_paragraph.txt");
  std::string one_line = wrapped;
  for (std::size_t at = 0; at + 1 < one_line.size(); ++at) {
    if (one_line[at] == '\n') one_line[at] = ' ';
  }
  ASSERT_GT(one_line.size(), 10240u);
  const std::vector<std::string> expected = qxtest::Words(Generated("in.txt", wrapped, ""));
  ASSERT_GT(expected.size(), 1800u);
  EXPECT_EQ(qxtest::Words(Generated("in.txt", one_line, "")), expected);
  EXPECT_EQ(qxtest::Words(Generated("CON", "", one_line)), expected);
}

}  // namespace
