// qacore with the layout setting (-F) on the shipped lexicon gives back the
// marks typed around words, the hyphens at line ends and inside words as
// typed, and lays a wrapped line out under its text. Sentences from the
// documentation of real packages stand beside made-up ones.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/generated_text.h"

namespace {

using qxtest::ExpectedLines;
using qxtest::FileRun;
using qxtest::GeneratedFromFile;
using qxtest::GeneratedLine;
using qxtest::GeneratedLines;
using qxtest::RunFromFile;
using qxtest::WordCounts;

TEST(QacoreMarksLayoutText, EveryTypedMarkComesBackInItsPlace) {
  const GeneratedLine kLines[] = {
      // A bracket, a quote or a slash with its full stop before a small
      // letter lost both marks ("(big maybe").
      {"It is (big). maybe I missed it.", "It is (big). maybe I missed it."},
      {"He said \"yes\". maybe I missed it.", "He said \"yes\". maybe I missed it."},
      {"See /usr/lib/. maybe I missed it.", "See /usr/lib/. maybe I missed it."},
      {"Read \"keep all notices\". c) Then go home.", "Read \"keep all notices\". c) Then go home."},
      {"They appear as \"NAME'('PARAMETERS')'\". *Note Functions::, for more.",
       "They appear as \"NAME'('PARAMETERS')'\". *Note Functions::, for more."},
      {"It is at (time). time and more.", "It is at (time). time and more."},
      // A blank typed before the marks that end a sentence stays.
      {"It uses the &&, ||, and !", "It uses the &&, ||, and !"},
      {"See http://zlib.net/ . It is here.", "See http://zlib.net/ . It is here."},
      {"Run sed '1p; $p' on it, or die ?", "Run sed '1p; $p' on it, or die ?"},
      {"The errors have the form :", "The errors have the form :"},
      // A comma before a conjunction and a verb or a list's last part
      // (licences, manual pages).
      {"It is normally used for personal, family, or household purposes.",
       "It is normally used for personal, family, or household purposes."},
      {"Do not create a commit, but show a list.", "Do not create a commit, but show a list."},
      {"You can read them, or print them.", "You can read them, or print them."},
      // A word with digits in quotes or before a comma (an info manual, a
      // README): the closing mark stays attached.
      {"'bzip2' compresses files using the Burrows-Wheeler algorithm.",
       "'bzip2' compresses files using the Burrows-Wheeler algorithm."},
      {"The automatically created \"bond0\" interface does not conflict.",
       "The automatically created \"bond0\" interface does not conflict."},
      {"With libjpeg v7 and v8, new features were added.",
       "With libjpeg v7 and v8, new features were added."},
      // Marks typed alone between blanks keep the blank before them.
      {"Run find . -name foo now.", "Run find . -name foo now."},
      {"Do not list implied . and .. here.", "Do not list implied . and .. here."},
      {"The error message will be full of ??? entries.", "The error message will be full of ??? entries."},
      // Without a blank the marks stay attached.
      {"It is big. Is it?", "It is big. Is it?"},
  };
  EXPECT_EQ(GeneratedLines(kLines), ExpectedLines(kLines));
}

TEST(QacoreMarksLayoutText, AFullStopKeptAfterAMarkIsNoUnknownWord) {
  // The marks kept before a small letter are delimiters to the answers as
  // to the text: the full stop among them was reported and counted as an
  // unknown word ("Unknown word: .."), and it joined the unknown words
  // around it in a manual page's line (":poke_enter" and the value before
  // it), which a comma there does not.
  const std::string text =
      "It is (big). maybe I missed it.\n"
      "Read \"keep all notices\". c) Then go home.\n"
      "Data is in hex (for example :poke_enter=@arg1=0000DEAD0000BEEF). :poke_enter modifies memory.\n";
  const FileRun run = RunFromFile(text, {"-R", "3072"});
  EXPECT_EQ(run.answers,
            "Yes, I also missed.\n"
            "Unknown word: poke_enter=@arg1=0000DEAD0000BEEF.\n"
            "Unknown word: poke_enter.\n"
            "Yes.\n");
  EXPECT_EQ(WordCounts(run.generated), "Words: 23 Found: 23 (100%)");
  EXPECT_NE(run.generated.find(text), std::string::npos) << run.generated;
}

TEST(QacoreMarksLayoutText, HyphensAndCapitalsAsTyped) {
  // A hyphen at a line end joins its parts only where they make one
  // English word and the hyphenated form is none.
  EXPECT_EQ(GeneratedFromFile("Install the python-dev-is-\npython2 package.\n"),
            "Install the python-dev-is-python2\npackage.\n");
  EXPECT_EQ(GeneratedFromFile("Read /usr/lib/python2.6/dist-\npackages/foo.py now.\n"),
            "Read /usr/lib/python2.6/dist-packages/foo.py\nnow.\n");
  EXPECT_EQ(GeneratedFromFile("See git-\nconfig and apt-\nconfig on big-\nendian hosts.\n"),
            "See git-config\nand apt-config on\nbig-endian hosts.\n");
  EXPECT_EQ(GeneratedFromFile("The commu-\nnication is fine-\nly done.\n"),
            "The communication\nis finely done.\n");
  // A multi-part word is judged by its last part too.
  EXPECT_EQ(GeneratedFromFile("It is non-inter-\nactive.\n"), "It is non-interactive.\n");

  const GeneratedLine kLines[] = {
      // The capitals of each part, also at the start of a sentence.
      {"The-Dog is red-colour and big.", "The-Dog is red-colour and big."},
      {"The/Dog is here.", "The/Dog is here."},
      {"RED-colour is here.", "RED-colour is here."},
      // The spelling typed in a part the lookup respelt.
      {"I like red-colour and Red-Colours.", "I like red-colour and Red-Colours."},
      // A typed a/an before a contraction written out from its typed part.
      {"It is a I'd guess.", "It is a I would guess."},
      {"He saw an I'm moment.", "He saw an I am moment."},
  };
  EXPECT_EQ(GeneratedLines(kLines), ExpectedLines(kLines));
}

TEST(QacoreMarksLayoutText, WrappedRowsGoOnUnderTheTextWithoutTheLabel) {
  EXPECT_EQ(
      GeneratedFromFile("     4. Why can't you ever tell me where the nice old shops in this city are ?\n"),
      "     4. Why can you not ever tell me where the nice old shops in this\n"
      "        city are ?\n");
  EXPECT_EQ(
      GeneratedFromFile("  d) Why can't you ever tell me where the nice old shops in this city are ?\n"),
      "  d) Why can you not ever tell me where the nice old shops in this city\n"
      "     are ?\n");
  // From a manual page: a label glued to its word ("--fixup") is no row
  // prefix; the row keeps the line's indentation.
  EXPECT_EQ(GeneratedFromFile("           --fixup=reword:<commit> is shorthand for --fixup=amend:<commit>\n"),
            "           --fixup=reword:<commit> is shorthand for\n"
            "           --fixup=amend:<commit>\n");
}

}  // namespace
