#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qxtest {

struct RunOptions {
  std::vector<std::string> args;                         // arguments after the program name
  std::string input;                                     // piped to standard input
  bool close_stdin = false;                              // start with standard input closed instead
  std::string cwd;                                       // working directory; empty keeps the current one
  std::vector<std::pair<std::string, std::string>> env;  // set (or, with an empty value, unset)
  // The program runs with QX_NO_PAUSE=1, so that qacore's pauses after its
  // voices do not wait; a test of the real pauses asks for them here (and is
  // labelled slow).
  bool real_pauses = false;
};

struct RunResult {
  int status = -1;  // exit status 0-255; -1 when killed or not started
  std::string out;
  std::string err;
  double seconds = 0;  // wall time of the run
};

RunResult RunProgram(const std::string& program, const RunOptions& options);

// The clock time at which RunQacore stops the program's clock (seconds).
constexpr char kQacoreFixedTime[] = "1700000000";

// Compiles a dictionary source with the project's own compiler (qxdict).
bool CompileDictionary(const std::string& source, const std::string& output, const std::string& kind,
                       const std::string& language = "EN");
// Puts the two default dictionaries into dir, compiled empty: a run then
// loads its dictionaries and knows no word.
bool WriteEmptyDictionaries(const std::string& dir);

// Runs the built qacore in dir, which serves as its working, program and
// library directory, with the clock stopped at kQacoreFixedTime (UTC).
RunResult RunQacore(const std::string& dir, std::vector<std::string> args, const std::string& input);

}  // namespace qxtest
