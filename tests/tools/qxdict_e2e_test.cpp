/*
 * Runs the built qxdict program as a child process and checks only what it shows from outside:
 * exit status, standard output, standard error and the files it leaves behind. The tests cover
 * three things: compiling a text lexicon into a dictionary file and dumping it back, reporting a
 * bad source line by file and line number, and rejecting malformed command lines. Each test writes
 * its inputs into its own ScratchDir, so no test sees another's files. Status 0 marks success, 1 a
 * bad input file and 2 a usage error.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/files.h"
#include "tests/support/process.h"

namespace {

using qxtest::RunOptions;
using qxtest::RunProgram;
using qxtest::ScratchDir;

// The program under test is looked up in qxtest::BinDir(), so it must have been built there before
// these tests run.
std::string Qxdict() { return qxtest::BinDir() + "/qxdict"; }

// Sets only the argument list; every test then compares the result's status, out and err fields.
qxtest::RunResult RunQxdict(std::vector<std::string> args) {
  RunOptions options;
  options.args = std::move(args);
  return RunProgram(Qxdict(), options);
}

TEST(QxdictProgram, CompilesTheShippedKindsAndDumpsThem) {
  ScratchDir dir;
  ASSERT_TRUE(qxtest::WriteFile(dir / "lexicon.txt", "the*S[]der\nbe*V[]sein\na*O[]ein\n"));
  auto compiled = RunQxdict({"compile", dir / "lexicon.txt", dir / "basedeen.dic", "--kind", "C",
                             "--language", "EN", "--title", "English lexicon"});
  EXPECT_EQ(compiled.status, 0) << compiled.err;
  // A successful compile prints nothing to standard output.
  EXPECT_EQ(compiled.out, "");
  auto dumped = RunQxdict({"dump", dir / "basedeen.dic"});
  EXPECT_EQ(dumped.status, 0) << dumped.err;
  // The short name in the dump is the output file's name without its extension, here basedeen from
  // basedeen.dic.
  EXPECT_NE(dumped.out.find("short name: basedeen\nlanguage: EN\nkind: C\ntitle: English lexicon\n"),
            std::string::npos)
      << dumped.out;
  // Neither --index nor --alphabet was given, so these are the defaults for EN: depth 2 and 26
  // letters.
  EXPECT_NE(dumped.out.find("index depth: 2\nalphabet size: 26\n"), std::string::npos);
  // The source listed the articles as the, be, a; the dump lists them sorted as a, be, the, and
  // counts three walked articles.
  EXPECT_NE(dumped.out.find("articles:\na*O[]ein\nbe*V[]sein\nthe*S[]der\nwalked: 3\n"), std::string::npos);

  ASSERT_TRUE(qxtest::WriteFile(dir / "forms.txt", "went*=go\ngo*V[]\n"));
  // Kind G with an explicit --index 3 and --alphabet 43, which replace the EN defaults shown
  // above.
  compiled = RunQxdict({"compile", dir / "forms.txt", dir / "baseen.dig", "--kind", "G", "--language", "EN",
                        "--index", "3", "--alphabet", "43"});
  EXPECT_EQ(compiled.status, 0) << compiled.err;
  dumped = RunQxdict({"dump", dir / "baseen.dig"});
  EXPECT_EQ(dumped.status, 0) << dumped.err;
  // With no --title the title line is still written, but empty.
  EXPECT_NE(dumped.out.find("kind: G\ntitle: \n"), std::string::npos) << dumped.out;
  EXPECT_NE(dumped.out.find("index depth: 3\nalphabet size: 43\n"), std::string::npos);
}

TEST(QxdictProgram, BadSourceNamesFileAndLine) {
  ScratchDir dir;
  const std::string source = dir / "bad.txt";
  ASSERT_TRUE(qxtest::WriteFile(source, "ab*N\nCap*N\n"));
  auto result = RunQxdict({"compile", source, dir / "out.dic", "--kind", "C", "--language", "EN"});
  EXPECT_EQ(result.status, 1);
  // The first line is accepted; the second fails because 'Cap' begins with an uppercase byte,
  // which EN does not count as a letter. The message carries the source path and the line's
  // number.
  EXPECT_EQ(result.err, source + ":2: character 0x43 of the headword is not a letter of language EN\n");
  // A compile that fails leaves no partial output file behind.
  EXPECT_FALSE(qxtest::FileExists(dir / "out.dic"));
  result = RunQxdict({"dump", source});
  EXPECT_EQ(result.status, 1);
  // A text file given to dump is refused with status 1.
  EXPECT_EQ(result.err, source + ": not a dictionary file\n");
}

TEST(QxdictProgram, BadCommandLinesShowTheUsage) {
  ScratchDir dir;
  ASSERT_TRUE(qxtest::WriteFile(dir / "s.txt", "ab*N\n"));
  const std::string s = dir / "s.txt", o = dir / "o.dic";
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"frobnicate"},
      {"dump"},
      {"compile", s, o, "--language", "EN"},
      {"compile", s, o, "--kind", "C"},
      {"compile", s, "--kind", "C", "--language", "EN"},
      {"compile", s, o, "--kind", "C", "--language", "EN", "--index", "4"},
      {"compile", s, o, "--kind", "C", "--language", "EN", "--alphabet", "30"},
      {"compile", s, o, "--kind", "C", "--language", "EN", "--title"},
      {"compile", s, o, "--kind", "C", "--language", "EN", "--colour", "red"},
      {"compile", s, o, "--kind", "%s%n", "--language", "EN"},
  };
  for (const auto& args : bad) {
    auto result = RunQxdict(args);
    EXPECT_EQ(result.status, 2) << (args.empty() ? "" : args.back());
    EXPECT_NE(result.err.find("usage: qxdict compile SOURCE OUTPUT"), std::string::npos);
  }
  // None of the rejected command lines may create the output file.
  EXPECT_FALSE(qxtest::FileExists(o));
}

}  // namespace
