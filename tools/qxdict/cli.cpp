/*
 * Parses the qxdict command line and runs one of two commands. dump passes its single FILE to
 * DumpFile. compile gathers SOURCE, OUTPUT and the options and hands them to CompileFile. A
 * command-line mistake prints a reason and the usage text to err and gives status 2; a failing
 * command prints its own error and returns its own status.
 */
#include "tools/qxdict/cli.h"

#include "tools/qxdict/dict_builder.h"
#include "tools/qxdict/dict_dump.h"

namespace qxdict {

namespace {

constexpr char kUsage[] =
    "usage: qxdict compile SOURCE OUTPUT --kind K --language LL [--title TEXT] [--index 2|3] "
    "[--alphabet 26|32|43]\n"
    "       qxdict dump FILE\n";

int Usage(FILE* err, const std::string& problem) {
  if (!problem.empty()) std::fprintf(err, "qxdict: %s\n", problem.c_str());
  std::fputs(kUsage, err);
  return 2;
}

// Accepts one to four ASCII digits, so "032" gives 32, while "", "-1", "3x" and "12345" are
// rejected; the four-digit limit keeps v below 10000.
bool ParseNumber(const std::string& text, int* value) {
  if (text.empty() || text.size() > 4) return false;
  int v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  *value = v;
  return true;
}

}  // namespace

int RunQxdict(const std::vector<std::string>& args, FILE* out, FILE* err) {
  if (args.empty()) return Usage(err, "");
  const std::string& command = args[0];
  if (command == "dump") {
    if (args.size() != 2) return Usage(err, "dump takes one FILE");
    std::string error;
    const int status = DumpFile(args[1], out, &error);
    if (status != 0) std::fprintf(err, "%s\n", error.c_str());
    return status;
  }
  if (command != "compile") return Usage(err, "unknown command '" + command + "'");

  std::vector<std::string> positional;
  DictOptions options;
  bool has_kind = false, has_language = false;
  for (size_t a = 1; a < args.size(); ++a) {
    const std::string& arg = args[a];
    // Anything not starting with two dashes, "-x" included, is positional. An option always takes
    // the next argument as its value, even one starting with "--", and a repeated option keeps its
    // last value.
    if (arg.rfind("--", 0) != 0) {
      positional.push_back(arg);
      continue;
    }
    if (a + 1 >= args.size()) return Usage(err, arg + " needs a value");
    const std::string& value = args[++a];
    if (arg == "--kind") {
      options.kind = value;
      has_kind = true;
    } else if (arg == "--language") {
      options.language = value;
      has_language = true;
    } else if (arg == "--title") {
      options.title = value;
    } else if (arg == "--index") {
      if (!ParseNumber(value, &options.index_depth)) return Usage(err, "--index takes 2 or 3");
    } else if (arg == "--alphabet") {
      if (!ParseNumber(value, &options.alphabet) || options.alphabet == 0)
        return Usage(err, "--alphabet takes 26, 32 or 43");
    } else {
      return Usage(err, "unknown option " + arg);
    }
  }
  if (positional.size() != 2) return Usage(err, "compile takes SOURCE and OUTPUT");
  if (!has_kind) return Usage(err, "--kind is required");
  if (!has_language) return Usage(err, "--language is required");
  // CheckOptions may change what it is given, so it runs on a copy here to report a bad option as
  // a usage error; CompileFile gets the options as typed and checks them again after filling in
  // the short name.
  DictOptions checked = options;
  const std::string bad = CheckOptions(&checked);
  if (!bad.empty()) return Usage(err, bad);

  std::string error;
  const int status = CompileFile(positional[0], positional[1], options, &error);
  if (status != 0) std::fprintf(err, "%s\n", error.c_str());
  return status;
}

}  // namespace qxdict
