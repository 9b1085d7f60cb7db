// The shipped help page shows each option with a value in the form that
// qacore accepts: a form the option reader would reject ("-R72" reads the
// margin from its second digit) sends the reader to "Bad argument".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/option_rows.h"
#include "tests/support/files.h"
#include "tests/support/process.h"

namespace {

struct OptionForm {
  const char* shown;              // as the help page writes it
  std::vector<std::string> args;  // the same form with a value
};

TEST(HelpPage, EveryOptionFormShownWithAValueIsAccepted) {
  const std::string page = qxtest::ReadFile(qxtest::BinDir() + "/zurozaro.hlp");
  ASSERT_FALSE(page.empty());
  const OptionForm forms[] = {
      {"-#+ TAGS", {"-#+", "VN"}},
      {"-#- TAGS", {"-#-", "VN"}},
      {"-$ RATE", {"-$", ".20"}},
      {"-<XY", {"-<[["}},
      {"->XY", {"->]]"}},
      {"-{XY", {"-{(("}},
      {"-}XY", {"-}))"}},
      {"-CDEEN NAME:MODE;NAME:MODE", {"-CDEEN", "a.dic:0;b.dig:1"}},
      {"-Cn   NAME:MODE", {"-C0   a.dic:1"}},
      {"-CBn", {"-CB2"}},
      {"-CEn", {"-CE9"}},
      {"-D DIR", {"-D", "lib"}},
      {"-ES n", {"-ES", "8"}},
      {"-EW n", {"-EW", "4"}},
      {"-FI=NAME", {"-FI=koi8"}},
      {"-FO=NAME", {"-FO=ansi"}},
      {"-I @FILE", {"-I", "@options.txt"}},
      {"-I #FILE", {"-I", "#words.not"}},
      {"-I +FILE", {"-I", "+prefdeen.pre"}},
      {"-J FILE", {"-J", "user.dic"}},
      {"-LIn", {"-LI2"}},
      {"-LOn", {"-LO2"}},
      {"-LBn", {"-LB2"}},
      {"-LEn", {"-LE9"}},
      {"-LHn", {"-LH10"}},
      {"-LSn", {"-LS100"}},
      {"-L EN", {"-L", "EN"}},
      {"-PBn", {"-PB10"}},
      {"-PEn", {"-PE99"}},
      {"-RIn", {"-RI100"}},
      {"-R n", {"-R", "72"}},
      {"-SL+ TOPICS", {"-SL+", "food", "sport"}},
      {"-TU[X|-]", {"-TUX"}},
  };
  for (const OptionForm& form : forms) {
    SCOPED_TRACE(form.shown);
    EXPECT_NE(page.find(form.shown), std::string::npos) << "not on the help page";
    qxtest::ScratchDir dir;
    ASSERT_TRUE(qxtest::WriteFile(dir / "options.txt", "-N\n"));  // the option file the form names
    qxtest::RunOptions options;
    options.args = form.args;
    options.args.push_back("-?");
    options.cwd = dir.path();
    options.env = {{"QXBIN", ""}, {"QXLIB", ""}, {"QXTMP", ""}};
    qxtest::RunResult run = qxtest::RunProgram(qxtest::BinDir() + "/qacore", options);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("Bad argument"), std::string::npos);
  }
}

// Every row of the option table is on the help page: the letter with the
// character that selects the row ("-AM"), a sign shown as "-B[-]", "-G-" or
// "-ES[+|-]", or the bare letter for a letter's row for any character.
TEST(HelpPage, ShowsEveryRowOfTheOptionTable) {
  const std::string page = qxtest::ReadFile(qxtest::BinDir() + "/zurozaro.hlp");
  ASSERT_FALSE(page.empty());
  for (const OptionRow& row : OptionRows()) {
    const std::string letter = std::string("-") + row.letter;
    std::vector<std::string> forms;
    if (row.selector == OptionRow::kAnySelector) {
      forms = {letter};
    } else if (row.selector == '-' || row.selector == '+') {
      const char sign = static_cast<char>(row.selector);
      forms = {letter + sign, letter + "[" + sign, letter + "[+|-]"};
    } else {
      forms = {letter + static_cast<char>(row.selector)};
    }
    bool shown = false;
    for (const std::string& form : forms) shown = shown || page.find(form) != std::string::npos;
    EXPECT_TRUE(shown) << forms.front() << " is not on the help page";
  }
}

TEST(HelpPage, TheUsageNamesTheFilesBeforeTheOptions) {
  const std::string page = qxtest::ReadFile(qxtest::BinDir() + "/zurozaro.hlp");
  EXPECT_NE(page.find("\nUsage: qacore [input [output]] [options]\n"), std::string::npos);
  EXPECT_NE(page.find("\nAn option ends only at the next option, so give the file names first.\n"),
            std::string::npos);
}

}  // namespace
