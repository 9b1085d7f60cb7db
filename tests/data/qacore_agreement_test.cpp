// The agreement of verbs in the generated text (-F) on the shipped lexicon:
// a verb that agrees with its subject as English reads it comes back as
// typed, whatever kind of subject it has; a plain disagreement of is/are,
// has/have or of a present verb after a pronoun is mended; "'s" before a
// participle is written out as is or has.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/generated_text.h"

namespace {

struct Line {
  const char* typed;
  const char* written;  // nullptr: as typed
};

// The generated text of the lines, one line each: one run from an input
// file, whose generated text goes to the output file while the answers stay
// on the console.
std::vector<std::string> Generated(const std::vector<Line>& lines) {
  std::string input;
  for (const Line& line : lines) input += std::string(line.typed) + "\n";
  std::vector<std::string> out;
  std::istringstream text(qxtest::GeneratedFromFile(input));
  for (std::string line; std::getline(text, line);) out.push_back(line);
  return out;
}

void ExpectWritten(const std::vector<Line>& lines) {
  const std::vector<std::string> out = Generated(lines);
  ASSERT_EQ(out.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string expected = lines[i].written != nullptr ? lines[i].written : lines[i].typed;
    EXPECT_EQ(out[i], expected) << "typed: " << lines[i].typed;
  }
}

TEST(QacoreAgreement, AVerbThatAgreesWithItsSubjectComesBackAsTyped) {
  ExpectWritten({
      // Pronouns.
      {"He is here.", nullptr},
      {"They are here.", nullptr},
      {"I have a car.", nullptr},
      {"Why does he leave?", nullptr},
      // The head of the noun group; a count noun in its base form after
      // "the", "a", a possessive or alone is singular.
      {"The terms of this License are clear.", nullptr},
      {"The list of files is long.", nullptr},
      {"The boy is here.", nullptr},
      {"My brother is here.", nullptr},
      {"The man's son has a car.", nullptr},
      {"Water is wet.", nullptr},
      // A gerund phrase, or an -ing form before a plural noun.
      {"Reading books is good for you.", nullptr},
      {"Reading the books is good for you.", nullptr},
      {"Making games is difficult.", nullptr},
      {"Swimming is fun.", nullptr},
      // Amounts of money, time or distance, one sum or many.
      {"Ten dollars is enough.", nullptr},
      {"Ten dollars were found on the floor.", nullptr},
      {"Five miles is a long way.", nullptr},
      {"Two hours is enough time.", nullptr},
      {"A couple of minutes is enough.", nullptr},
      // Names ending in s.
      {"General Motors builds cars.", nullptr},
      {"Wales is part of Great Britain.", nullptr},
      {"The United States is large.", nullptr},
      {"Cygnus Solutions is now Red Hat.", nullptr},
      {"The Philippines is a country.", nullptr},
      {"The Philippines are islands.", nullptr},
      // "a number of" and "the number of".
      {"A number of users have complained.", nullptr},
      {"The number of users is growing.", nullptr},
      {"There are a number of options.", nullptr},
      {"One of the dogs is old.", nullptr},
      {"Each of the files has its own header.", nullptr},
      {"Ten percent of the users are active.", nullptr},
      {"The rest of the code is simple.", nullptr},
      // Subjects joined by "and", "either ... or", "neither ... nor".
      {"The dog and the cat are here.", nullptr},
      {"John and Mary are here.", nullptr},
      {"Every user and every group has a quota.", nullptr},
      {"Packages for Debian and Ubuntu are available.", nullptr},
      {"Either the dog or the cats are here.", nullptr},
      {"Neither John nor Mary is here.", nullptr},
      // The noun before a relative clause, with or without a relative word.
      {"The car which runs is red.", nullptr},
      {"The dog that bites is mine.", nullptr},
      {"The man who owns the dogs is here.", nullptr},
      {"The people the company employs live nearby.", nullptr},
      {"The car I drive is red.", nullptr},
      {"Those that work are kept.", nullptr},
      {"Whatever works is fine.", nullptr},
      // A numeral before a noun in its base form is a label.
      {"The x86/64 version is faster.", nullptr},
      {"The pull request modifies the file.", nullptr},
      // A form that is both past and present is the past after he or she.
      {"She read the book yesterday.", nullptr},
      {"He put his glasses on the table yesterday.", nullptr},
      {"He cut the paper yesterday.", nullptr},
      {"She let the dog out yesterday.", nullptr},
      {"He shut the door yesterday.", nullptr},
      {"She quit her job last year.", nullptr},
      {"He set the table yesterday.", nullptr},
      {"He hit the ball yesterday.", nullptr},
      // Nouns that the lexicon lets take either number.
      {"The sheep are here.", nullptr},
      {"The fish are here.", nullptr},
      {"The oxen are here.", nullptr},
      {"The data is stored.", nullptr},
      {"The data are stored.", nullptr},
      {"The people are here.", nullptr},
      {"The police are here.", nullptr},
      {"The staff are friendly.", nullptr},
      {"The team is working on it.", nullptr},
      // The noun after "there is/are".
      {"There are 3 dogs.", nullptr},
      {"There is a dog here.", nullptr},
      // The parts of a word joined by a hyphen or a slash stand inside the
      // noun group, whose head is its last noun.
      {"There are a few client/server tools.", nullptr},
      {"There is a client/server tool.", nullptr},
      {"There are several 64-bit builds.", nullptr},
      {"The client/server tools are here.", nullptr},
      // An acronym or a word the lexicon does not hold before the head is
      // a modifier.
      {"Note that the GTK tests are always run.", nullptr},
      {"The GTK test is always run.", nullptr},
      {"The CPU cores are busy.", nullptr},
      {"The HTTP headers are sent.", nullptr},
      // Subjects joined by "and", whatever stands before the first; an
      // "and" inside the group after a quantity or container's "of".
      {"No other tools and library are needed.", nullptr},
      {"Only the dog and the cat are here.", nullptr},
      {"A list of open bugs and patches is kept.", nullptr},
      {"The number of open bugs and patches is growing.", nullptr},
      {"A number of users and groups have access.", nullptr},
      // A noun added by "as well as", "along with", "together with" or "in
      // addition to": the subject before it sets the number.
      {"The tools as well as the manual are installed.", nullptr},
      {"The manual as well as the tools is installed.", nullptr},
      {"The dogs along with the cat are here.", nullptr},
      {"The man together with his dogs is here.", nullptr},
      {"The tools in addition to the manual are installed.", nullptr},
      // Lists joined by commas and "and", with or without a comma before
      // "and", and in capitals; pronouns joined by "and".
      {"Tom, Anna and Peter are friends.", nullptr},
      {"Tom, Anna, and Peter are friends.", nullptr},
      {"TOM, ANNA AND PETER ARE FRIENDS.", nullptr},
      {"The dog, the cat and the bird are here.", nullptr},
      {"You and he are friends.", nullptr},
      {"Tom and I are friends.", nullptr},
      {"Copying is permitted provided the notice and this notice are kept.", nullptr},
      // Quantities before "of": their own number, else the noun's after it.
      {"Both of my sisters are nurses.", nullptr},
      {"All of the users are active.", nullptr},
      {"Some of the files are missing.", nullptr},
      {"Most of my friends are here.", nullptr},
      {"Half of the users are active.", nullptr},
      {"None of the dogs is hungry.", nullptr},
      {"None of the dogs are hungry.", nullptr},
      // The pronoun or noun before a relative clause.
      {"Those who fear change are often left behind.", nullptr},
      {"He who hesitates is lost.", nullptr},
      {"The people who live here are friendly.", nullptr},
      // A quantifier after "there is/are".
      {"There are few text processing tools.", nullptr},
      {"There are many options.", nullptr},
      {"There are several package specific configure options.", nullptr},
      {"There are a lot of people here.", nullptr},
      {"There is a lot of work.", nullptr},
      // A gerund phrase whose object holds joined or plural nouns.
      {"Putting inputs and outputs on tmpfs avoids touching the disk.", nullptr},
      // Nouns only plural, nouns spelled alike in both numbers, names in s.
      {"The children are playing.", nullptr},
      {"THE CHILDREN ARE PLAYING OUTSIDE.", nullptr},
      {"The women have gone.", nullptr},
      {"The men are here.", nullptr},
      {"The people are here.", nullptr},
      {"The cattle are grazing.", nullptr},
      {"The sheep is here.", nullptr},
      {"The deer are here.", nullptr},
      {"Windows is installed.", nullptr},
      {"The windows are open.", nullptr},
      {"The Netherlands is a country.", nullptr},
      // "'s" before a participle: is before a name of a verb of naming, has
      // after been.
      {"It's called a pipe.", "It is called a pipe."},
      {"It's named after its author.", "It is named after its author."},
      {"It's been a while.", "It has been a while."},
  });
}

TEST(QacoreAgreement, APlainDisagreementIsMended) {
  ExpectWritten({
      {"He are here.", "He is here."},
      {"The boy are here.", "The boy is here."},
      {"A boy are here.", "A boy is here."},
      {"My brother are here.", "My brother is here."},
      {"The dogs is hungry.", "The dogs are hungry."},
      {"The boys is here.", "The boys are here."},
      // A form of be that a row wrote takes no regular ending.
      {"The boys is playing.", "The boys are playing."},
      {"I has a car.", "I have a car."},
      {"The cats has toys.", "The cats have toys."},
      {"The man have a car.", "The man has a car."},
      {"There is 3 dogs.", "There are 3 dogs."},
      // The person of a present verb after a pronoun.
      {"He go to school every day.", "He goes to school every day."},
      {"She like apples.", "She likes apples."},
      {"He walk home.", "He walks home."},
      {"They goes home.", "They go home."},
      {"We likes it.", "We like it."},
      // After a noun group that shows its number, a word that is nothing
      // but a verb.
      {"A dog want food.", "A dog wants food."},
      {"The dogs wants food.", "The dogs want food."},
      {"These options enables logging.", "These options enable logging."},
      // The same subjects as above, with a verb that disagrees.
      {"There is a few client/server tools.", "There are a few client/server tools."},
      {"No other tools and library is needed.", "No other tools and library are needed."},
      {"The tools as well as the manual is installed.", "The tools as well as the manual are installed."},
      {"Note that the GTK tests is always run.", "Note that the GTK tests are always run."},
      {"Tom, Anna and Peter is friends.", "Tom, Anna and Peter are friends."},
      {"You and he is friends.", "You and he are friends."},
      {"Both of my sisters is nurses.", "Both of my sisters are nurses."},
      {"Those who fear change is often left behind.", "Those who fear change are often left behind."},
      {"There is few text processing tools.", "There are few text processing tools."},
      {"The children is here.", "The children are here."},
      {"The women has gone.", "The women have gone."},
      {"The men is here.", "The men are here."},
      {"THE CHILDREN IS PLAYING OUTSIDE.", "THE CHILDREN ARE PLAYING OUTSIDE."},
      {"The people is here.", "The people are here."},
      {"The Netherlands are a country.", "The Netherlands is a country."},
  });
}

}  // namespace
