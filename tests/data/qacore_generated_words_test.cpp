// qacore -F on the shipped lexicon writes every word of an English sentence
// once, where it was typed: the rows that read a sentence for another
// language's grammar drop no word, glue none onto the next, invent none and
// move none. The only words written otherwise are the contractions written
// out ("don't" as "do not", "That's" as "That is").
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "tests/support/generated_text.h"

namespace {

using qxtest::ExpectedLines;
using qxtest::GeneratedLine;
using qxtest::GeneratedLines;

TEST(QacoreGeneratedWords, NoWordIsDropped) {
  const GeneratedLine kLines[] = {
      // "have to" read as one modal kept its "to".
      {"I have to go now.", "I have to go now."},
      {"He has to go now.", "He has to go now."},
      {"They had to leave early.", "They had to leave early."},
      {"You don't have to be there.", "You do not have to be there."},
      // The future, the modal "be able to", "be to" and "about to be".
      {"She will be staying with her aunt in July.", "She will be staying with her aunt in July."},
      {"You may be able to download it.", "You may be able to download it."},
      {"The file is to be removed.", "The file is to be removed."},
      {"We are about to be done.", "We are about to be done."},
      // "over" before a time, the copula before "on" and "over", the
      // copula and "who" of a cleft sentence, "in" of "in substance".
      {"It changes over time.", "It changes over time."},
      {"Be aware of variation over time.", "Be aware of variation over time."},
      {"The TV is on.", "The TV is on."},
      {"The game is over.", "The game is over."},
      {"It is I who decide.", "It is I who decide."},
      {"In substance, it is fine.", "In substance, it is fine."},
      // An article after a dash, a word that begins with '_', a '>'.
      {"fpcsubst - The Free Pascal macro processing program.",
       "fpcsubst - The Free Pascal macro processing program."},
      {"The attribute is __u8 value.", "The attribute is __u8 value."},
      {"The operator is >, the rate is 9600.", "The operator is >, the rate is 9600."},
  };
  EXPECT_EQ(GeneratedLines(kLines), ExpectedLines(kLines));
}

// A word that the rows move in front of the next one is written there as
// typed, also when the next word is one no dictionary holds, which is
// written from its typed text.
TEST(QacoreGeneratedWords, AWordMovedInFrontOfAWordWrittenAsTypedStays) {
  const GeneratedLine kLines[] = {
      {"Therefore Memcheck does not support it.", "Therefore Memcheck does not support it."},
      {"In theory Valgrind can run any program.", "In theory Valgrind can run any program."},
      {"Occasionally Valgrind stack traces get the wrong name.",
       "Occasionally Valgrind stack traces get the wrong name."},
      {"Then Valgrind will keep the debuginfo.", "Then Valgrind will keep the debuginfo."},
      // Such a word itself, one no dictionary holds, stays in its place
      // whole, with the prefix split off it, and adds no blank.
      {"The unwieldily unstable tower fell.", "The unwieldily unstable tower fell."},
      {"It was hardily done.", "It was hardily done."},
  };
  EXPECT_EQ(GeneratedLines(kLines), ExpectedLines(kLines));
}

// A title before a name and a particle that the sense lexicons drop from
// the sentence they read are written where they were typed.
TEST(QacoreGeneratedWords, ATitleOrAParticleThatTheLexiconsDropStays) {
  const GeneratedLine kLines[] = {
      {"Sir Edward is here.", "Sir Edward is here."},
      {"I met Sir Edward yesterday.", "I met Sir Edward yesterday."},
      {"SIR EDWARD IS HERE.", "SIR EDWARD IS HERE."},
      {"\"Sir Edward,\" said Mary, \"is here.\"", "\"Sir Edward,\" said Mary, \"is here.\""},
      {"Some contributors may sign off on the pull request.",
       "Some contributors may sign off on the pull request."},
      {"They signed off early.", "They signed off early."},
  };
  EXPECT_EQ(GeneratedLines(kLines), ExpectedLines(kLines));
}

// The question or relative word typed after a person is written as typed:
// after a form of address it opens a question, "who" stays before a verb
// the lexicon does not know, and a noun the lexicon may read as a person
// is often a thing ("the compiler, which").
TEST(QacoreGeneratedWords, AQuestionOrRelativeWordAfterAPersonStays) {
  const GeneratedLine kLines[] = {
      {"Pray, Colonel, how came you here?", "Pray, Colonel, how came you here?"},
      {"Junior, what are you up to?", "Junior, what are you up to?"},
      {"Tell me, John, where did you put it?", "Tell me, John, where did you put it?"},
      {"Prizes go to pupils who self-correct.", "Prizes go to pupils who self-correct."},
      {"Logitech has a decent mouse driver, which can be found here.",
       "Logitech has a decent mouse driver, which can be found here."},
      {"Add the flag to the compiler, which will fail the compilation.",
       "Add the flag to the compiler, which will fail the compilation."},
      {"Unlike the upgrade target, which installs the newest version.",
       "Unlike the upgrade target, which installs the newest version."},
  };
  EXPECT_EQ(GeneratedLines(kLines), ExpectedLines(kLines));
}

// A word in its base form that the rows read as a verb after a noun, but
// that ends the noun group (the sentence or clause ends, or the group's own
// verb follows), is the group's last noun and takes no -s. With an object
// after it, it is a verb that agrees with its subject.
TEST(QacoreGeneratedWords, ANounThatEndsANounGroupTakesNoVerbEnding) {
  const GeneratedLine kLines[] = {
      {"Run it before a translation update.", "Run it before a translation update."},
      {"A missing Svgalib library in your UNIX install.", "A missing Svgalib library in your UNIX install."},
      {"A policy manifest resource had an invalid value.",
       "A policy manifest resource had an invalid value."},
      {"A policy manifest was loaded.", "A policy manifest was loaded."},
      {"Note that a rebase merge works by replaying each commit.",
       "Note that a rebase merge works by replaying each commit."},
      {"A top level make invokes sub-makes.", "A top level make invokes sub-makes."},
      {"An entry swap denotes a file or partition.", "An entry swap denotes a file or partition."},
      {"A dog want food.", "A dog wants food."},
  };
  EXPECT_EQ(GeneratedLines(kLines), ExpectedLines(kLines));
}

TEST(QacoreGeneratedWords, NoWordIsGluedOntoTheNext) {
  const GeneratedLine kLines[] = {
      {"I want half a cake.", "I want half a cake."},
      {"Half the dogs are here.", "Half the dogs are here."},
  };
  EXPECT_EQ(GeneratedLines(kLines), ExpectedLines(kLines));
}

TEST(QacoreGeneratedWords, NoWordIsInvented) {
  const GeneratedLine kLines[] = {
      // "from" between nouns is no article.
      {"Bug fixes and a port from Andreas Schwab.", "Bug fixes and a port from Andreas Schwab."},
      {"Old structures from legacy kernels are kept.", "Old structures from legacy kernels are kept."},
      // A typed "a" before a noun in -s stays "a"; "be" stays "be".
      {"It is a commons of culture.", "It is a commons of culture."},
      {"The best course would be to refrain from it.", "The best course would be to refrain from it."},
      // No "no" before the verb of "neither ... nor".
      {"It is neither a directory nor a symbolic link.", "It is neither a directory nor a symbolic link."},
      {"The source is neither copied nor unpacked.", "The source is neither copied nor unpacked."},
      // A name of two words written as typed takes its "'s" once.
      {"That's Neil Simon's play.", "That is Neil Simon's play."},
      {"I read Neil Simon's.", "I read Neil Simon's."},
      // "the ditch" is no channel.
      {"He fell into the ditch.", "He fell into the ditch."},
  };
  EXPECT_EQ(GeneratedLines(kLines), ExpectedLines(kLines));
}

TEST(QacoreGeneratedWords, TheWordsStayInTheOrderTyped) {
  const GeneratedLine kLines[] = {
      // A preposition left at the end of a clause, and the words moved
      // along with it.
      {"The method in which it runs is fixed, regardless of which.",
       "The method in which it runs is fixed, regardless of which."},
      {"When a process writes to a FIFO not opened for read, it stops.",
       "When a process writes to a FIFO not opened for read, it stops."},
      {"Xman only creates the widgets for its topbox when it starts up.",
       "Xman only creates the widgets for its topbox when it starts up."},
      {"It happens when you save the value and restart the application.",
       "It happens when you save the value and restart the application."},
      // The words of a noun group.
      {"Does zlib work on a big-endian or little-endian architecture?",
       "Does zlib work on a big-endian or little-endian architecture?"},
      {"You need to install the glibc static-devel package.",
       "You need to install the glibc static-devel package."},
      {"Lines of this type do not influence the effect of r or R lines.",
       "Lines of this type do not influence the effect of r or R lines."},
      {"It is section 7 additional terms to the whole of the work.",
       "It is section 7 additional terms to the whole of the work."},
      // An unknown word before a participle.
      {"Send me the xyzzy made can.", "Send me the xyzzy made can."},
      // "get", its object and a participle; no word moves over a sentence
      // end kept inside the sentence.
      {"String valued options get an empty string assigned.",
       "String valued options get an empty string assigned."},
      {"Lines get removed. xed The car is red.", "Lines get removed. xed The car is red."},
      {"If you already got 0.7.x installed, it works.", "If you already got 0.7.x installed, it works."},
      // An adverb before an -ing form after a preposition.
      {"Added support for seperately negotiating client and server.",
       "Added support for seperately negotiating client and server."},
      {"The practice of arbitarily smashing vowels out of names is bad.",
       "The practice of arbitarily smashing vowels out of names is bad."},
  };
  EXPECT_EQ(GeneratedLines(kLines), ExpectedLines(kLines));
}

}  // namespace
