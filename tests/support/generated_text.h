// The text that qacore generates with -F on the shipped data: one run from
// an input file, whose generated text goes to the output file while the
// answers stay on the console. The tests of the generated text compare it
// with the lines they expect.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/process.h"

namespace qxtest {

// A sentence in, the generated text out.
struct GeneratedLine {
  const char* input;
  const char* output;
};

// The generated text of one run from an input file holding `input`, with
// the options after the file names (-F -SE- first); a failed run fails the
// test.
inline std::string GeneratedFromFile(const std::string& input,
                                     const std::vector<std::string>& options_after = {}) {
  ScratchDir dir;
  EXPECT_TRUE(WriteFile(dir / "in.txt", input));
  RunOptions options;
  options.args = {"in.txt", "out.txt", "-F", "-SE-"};
  options.args.insert(options.args.end(), options_after.begin(), options_after.end());
  options.cwd = dir.path();
  options.env = {{"QXBIN", ""}, {"QXLIB", ""}, {"QXTMP", ""}, {"PATH", dir.path()}};
  const RunResult run = RunProgram(BinDir() + "/qacore", options);
  EXPECT_EQ(run.status, 0) << run.err;
  return ReadFile(dir / "out.txt");
}

// The generated text of the lines' inputs, one a line, through one run.
inline std::string GeneratedLines(std::span<const GeneratedLine> lines,
                                  const std::vector<std::string>& options_after = {}) {
  std::string input;
  for (const GeneratedLine& line : lines) input += std::string(line.input) + "\n";
  return GeneratedFromFile(input, options_after);
}

// The blank-delimited words of a text: the generated text of a paragraph
// is compared word by word with the paragraph, whatever its rows.
inline std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while ((at = text.find_first_not_of(" \t\r\n", at)) != std::string::npos) {
    const std::size_t end = text.find_first_of(" \t\r\n", at);
    words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

// The lines' outputs, one a line.
inline std::string ExpectedLines(std::span<const GeneratedLine> lines) {
  std::string output;
  for (const GeneratedLine& line : lines) output += std::string(line.output) + "\n";
  return output;
}

}  // namespace qxtest
