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

// One run from an input file holding `input`, with -F and the options
// after the file names: the generated text (the output file) and the
// answers (standard output). A failed run fails the test.
struct FileRun {
  std::string generated;
  std::string answers;
};
inline FileRun RunFromFile(const std::string& input, const std::vector<std::string>& options_after) {
  ScratchDir dir;
  EXPECT_TRUE(WriteFile(dir / "in.txt", input));
  RunOptions options;
  options.args = {"in.txt", "out.txt", "-F"};
  options.args.insert(options.args.end(), options_after.begin(), options_after.end());
  options.cwd = dir.path();
  options.env = {{"QXBIN", ""}, {"QXLIB", ""}, {"QXTMP", ""}, {"PATH", dir.path()}};
  const RunResult run = RunProgram(BinDir() + "/qacore", options);
  EXPECT_EQ(run.status, 0) << run.err;
  return FileRun{ReadFile(dir / "out.txt"), run.out};
}

// The words and the words found of the statistics at the end of an output
// file ("Words: 11 Found: 9 (81 %)"); empty when it has no statistics.
inline std::string WordCounts(const std::string& generated) {
  const std::size_t at = generated.find("Words: ");
  if (at == std::string::npos) return "";
  return generated.substr(at, generated.find(" Time", at) - at);
}

// The generated text of one run from an input file holding `input`, with
// the options after the file names (-F -SE- first); a failed run fails the
// test.
inline std::string GeneratedFromFile(const std::string& input,
                                     const std::vector<std::string>& options_after = {}) {
  std::vector<std::string> options = {"-SE-"};
  options.insert(options.end(), options_after.begin(), options_after.end());
  return RunFromFile(input, options).generated;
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
