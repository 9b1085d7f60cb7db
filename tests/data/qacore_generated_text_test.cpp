// qacore with the layout setting (-F) on the shipped lexicon writes the
// generated text: each word's translation chosen among its variants and
// inflected from its tag.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/generated_text.h"
#include "tests/support/process.h"

namespace {

std::string Generated(std::vector<std::string> args, const std::string& input) {
  qxtest::ScratchDir dir;
  qxtest::RunOptions options;
  options.args = std::move(args);
  options.args.push_back("-SE-");  // no banner, no statistics
  options.input = input;
  options.cwd = dir.path();
  options.env = {{"QXBIN", ""}, {"QXLIB", ""}, {"QXTMP", ""}, {"QX_FIXED_TIME", "1700000000"}};
  qxtest::RunResult run = qxtest::RunProgram(qxtest::BinDir() + "/qacore", options);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  return run.out;
}

const char kSentences[] =
    "The dog Cat runs home.\n"
    "I saw a DOG and an eagle.\n"
    "She has made a apple pie for the cats.\n"
    "Boxes came from London.\n"
    "He tries to find a house.\n";

TEST(QacoreGeneratedText, WordFormsArticlesAndCapitals) {
  // The typed words come back as typed, with their capitals ("Cat", "DOG",
  // "London"), plurals, third persons and pasts; a typed "a" stays before
  // the word it was typed with. The rules read "runs" after "Cat" as a plural noun.
  // The statement "I saw ..." gets a short answer of the sentence rules,
  // printed while the sentence is parsed, before its text.
  EXPECT_EQ(Generated({"-F"}, kSentences),
            "The dog Cat runs home.\n"
            "Yes, I also saw.\n"
            "I saw a DOG and an eagle.\n"
            "She has made a apple pie for the cats.\n"
            "Boxes came from London.\n"
            "He tries to find a house.\n");
}

TEST(QacoreGeneratedText, WithoutParsingTheFormsAreShownAsMeanings) {
  // -G-: no rules and no post-generation, so nothing is inflected and the
  // English forms of a past verb stand as its meanings; the verb reading
  // of the noun house stands beside it.
  EXPECT_EQ(Generated({"-F", "-G-"}, kSentences),
            "The dog Cat run home.\n"
            "I see;saw;sees;seeing a DOG and a eagle.\n"
            "She has make;made;makes;making a apple pie for the cat.\n"
            "Box come;came;comes;coming from London.\n"
            "He try to find a house{house}.\n");
  // An irregular plural that the lexicon writes after its form marker is
  // a further meaning too, never a bare marker digit ("man3men").
  EXPECT_EQ(Generated({"-F", "-G-"}, "The men gave the child a book.\n"),
            "The man;men give;gave;gives;giving the child;children a book.\n");
}

TEST(QacoreGeneratedText, OtherVariantsAreShownBetweenTheMarks) {
  // "addict" is a noun that may be a verb, "abort" a verb that may be a
  // noun: with alternatives marked, the variant of the other letter that
  // the tag filter (V and N by default) lets through follows in braces.
  const char kInput[] = "The addict will abort the plan.\n";
  EXPECT_EQ(Generated({"-F"}, kInput), "The addict will abort the plan.\n");
  // The sentence rules make "plan" after "the" a noun, so its verb reading
  // is the variant shown.
  EXPECT_EQ(Generated({"-F", "-MA+"}, kInput), "The addict{addict} will abort{abort} the plan{plan}.\n");
  EXPECT_EQ(Generated({"-F", "-MA+", "-#-V"}, kInput), "The addict will{will} abort the plan.\n");
}

// Sentences in, each with the text generated from it. All of them go
// through one run from an input file, whose generated text goes to the
// output file (the answers stay on the console); the expected text is the
// lines in order.
using qxtest::ExpectedLines;
using qxtest::GeneratedFromFile;
using qxtest::GeneratedLine;
using qxtest::GeneratedLines;

TEST(QacoreGeneratedText, NoWordOfTheSentenceIsLost) {
  const GeneratedLine kLines[] = {
      // An adverb or preposition written in front of the next word.
      {"We ran away today.", "We ran away today."},
      {"He went in and out of the house.", "He went in and out of the house."},
      // "be" after will and would, with what it governs.
      {"I will be there.", "I will be there."},
      {"She would be happy.", "She would be happy."},
      // "have" (and the modal) before a participle.
      {"You should have received the letter.", "You should have received the letter."},
      {"You must have received it.", "You must have received it."},
      {"The rights that you have may vary.", "The rights that you have may vary."},
      // The copula before a number and before "to" and a verb.
      {"He is twenty years old.", "He is twenty years old."},
      {"The intent of this document is to state the conditions.",
       "The intent of this document is to state the conditions."},
      // "to" before an infinitive, after "subject"; "one", "those"; an
      // article after "such" and "everyone".
      {"He is registered to do business.", "He is registered to do business."},
      {"Subject to the terms of this License, you may copy it.",
       "Subject to the terms of this License, you may copy it."},
      {"Do at least one of the following things.", "Do at least one of the following things."},
      // "one" after an adjective.
      {"Replace the old one on the shelf.", "Replace the old one on the shelf."},
      {"Add no conditions to those of this License.", "Add no conditions to those of this License."},
      {"We assure everyone the effective freedom.", "We assure everyone the effective freedom."},
      // A word moved in front of a preposition moves on with it.
      {"Distribution is permitted only in or among countries.",
       "Distribution is permitted only in or among countries."},
      // "by" before an -ing form.
      {"He learns by reading books.", "He learns by reading books."},
      // The copula between a noun and the end of the sentence.
      {"A Modification is:", "A Modification is:"},
      // A noun for a person keeps its small letter; a name its capital.
      {"Are you a woman? My mother met Anna.", "Are you a woman? My mother met Anna."},
      // A contraction with n't: the verb and "not".
      {"She doesn't swim, and they weren't there.", "She does not swim, and they were not there."},
      {"He can't go and won't stay.", "He can not go and will not stay."},
  };
  EXPECT_EQ(GeneratedLines(kLines), ExpectedLines(kLines));
}

// Without the articles' texts (-T) every word is written as it was typed:
// a contraction too, with nothing of its expansion after it.
TEST(QacoreGeneratedText, WithoutTheArticlesTextsAContractionStaysAsTyped) {
  const GeneratedLine kLines[] = {
      {"He didn't go.", "He didn't go."},
      {"She doesn't swim, and they weren't there.", "She doesn't swim, and they weren't there."},
      {"He can't go and won't stay.", "He can't go and won't stay."},
      {"He's nice and I'm here.", "He's nice and I'm here."},
      {"They'll come, we'd go.", "They'll come, we'd go."},
      {"Let's go.", "Let's go."},
      {"The dog's big.", "The dog's big."},
      {"What's a dog?", "What's a dog?"},
  };
  EXPECT_EQ(GeneratedLines(kLines, {"-T"}), ExpectedLines(kLines));
  // The rules still read the expansion: the answers stay as they are.
  const char kQuestions[] = "Isn't a dog an animal?\nDoesn't a cat have a tail?\nWhat's a dog?\n";
  const std::string answers = Generated({}, kQuestions);
  EXPECT_NE(answers.find("Yes, cat has tail.\n"), std::string::npos) << answers;
  EXPECT_EQ(Generated({"-T"}, kQuestions), answers);
}

TEST(QacoreGeneratedText, WordFormsOfTheTypedWords) {
  const GeneratedLine kLines[] = {
      // The article takes the sound of the next word, not of a quote mark.
      {"It is provided \"AS IS\" and an \"AS IS\" copy.", "It is provided \"AS IS\" and an \"AS IS\" copy."},
      // The -ing form of a verb ending in 'g'.
      {"I am debugging the program.", "I am debugging the program."},
      // -ing forms that the rules read as participles before their objects.
      {"The file containing the data is here.", "The file containing the data is here."},
      {"A program implementing the method.", "A program implementing the method."},
  };
  EXPECT_EQ(GeneratedLines(kLines), ExpectedLines(kLines));
}

TEST(QacoreGeneratedText, PhrasesOfTheLexiconComeBackAsTyped) {
  // A phrase that the lexicon holds as one word is written as typed. After
  // another form of its first word ("sleeps", "slept", "buzzed", "wider")
  // the words stay apart and keep their forms: found through the base form,
  // the phrase would take them in and write its own text ("She sleep
  // wells", "I sleep welled").
  const GeneratedLine kLines[] = {
      {"Is an atom bomb dangerous?", "Is an atom bomb dangerous?"},
      {"Sleep well, my friend.", "Sleep well, my friend."},
      {"The door is wide open.", "The door is wide open."},
      {"Provided that you pay, it is yours.", "Provided that you pay, it is yours."},
      {"In case of fire, call us.", "In case of fire, call us."},
      {"She sleeps well and I slept well.", "She sleeps well and I slept well."},
      {"He buzzed off.", "He buzzed off."},
      {"This door is wider open.", "This door is wider open."},
      // A word whose base opens a group of another class stays itself: the
      // adjective "oldest" does not become the noun "old boy".
      {"He is the oldest boy in the class.", "He is the oldest boy in the class."},
      {"It took place yesterday.", "It took place yesterday."},
      // Nor does a plural join the singular group of its base form, the first
      // time its first word is met or later.
      {"All rights reserved.", "All rights reserved."},
      {"We may publish revised versions.", "We may publish revised versions."},
      // A plural group with a noun tail keeps its plural on the first word.
      {"The cups of tea are hot.", "The cups of tea are hot."},
      // A plural group that the regular spelling would miss, on its last word
      // or on its first before a tail, and the singulars of both.
      {"The best men won.", "The best men won."},
      {"My best man is here.", "My best man is here."},
      {"The alter egos met.", "The alter egos met."},
      {"Men of letters read books.", "Men of letters read books."},
      {"The women and the firemen came.", "The women and the firemen came."},
      {"A man of letters reads books.", "A man of letters reads books."},
  };
  EXPECT_EQ(GeneratedLines(kLines), ExpectedLines(kLines));
}

TEST(QacoreGeneratedText, MergedWordsKeepTheCapitalsAndPunctuationTyped) {
  // No blank before a comma or a closing bracket after a merged word or a
  // noun that the comma joins to what follows, none doubled before a
  // conjunction, no capital spilt onto the word after a merged word or
  // after a first word that no dictionary holds (written as typed, it keeps
  // its own capitals), and a name of two words typed in small letters stays
  // so.
  const GeneratedLine kLines[] = {
      {"Good night, Anna.", "Good night, Anna."},
      {"Hello, ice cream, and cake.", "Hello, ice cream, and cake."},
      {"Hello, cake, and ice cream.", "Hello, cake, and ice cream."},
      {"So long, my friend.", "So long, my friend."},
      {"The major components (compiler, kernel, and so on) run.",
       "The major components (compiler, kernel, and so on) run."},
      {"You may offer such warranty or additional liability.",
       "You may offer such warranty or additional liability."},
      {"Thank you very much.", "Thank you very much."},
      {"Where is the united kingdom?", "Where is the united kingdom?"},
      {"Zorbo is here.", "Zorbo is here."},
      {"Zorbo runs fast.", "Zorbo runs fast."},
      {"Zorbo's here.", "Zorbo's here."},
      {"ZORBO is here.", "ZORBO is here."},
      {"42 Zorbo is here.", "42 Zorbo is here."},
      {"\"Zorbo\" is here.", "\"Zorbo\" is here."},
      {"Zorbo, my friend, is here.", "Zorbo, my friend, is here."},
      {"Frobnitz ice cream is good.", "Frobnitz ice cream is good."},
      {"Anna is here.", "Anna is here."},
      // A name after a greeting that is written in front of it keeps its
      // capital; the greeting takes the sentence's.
      {"Hello Anna.", "Hello Anna."},
      {"Hi Anna.", "Hi Anna."},
      {"Hello Mary.", "Hello Mary."},
      {"Hello, Anna.", "Hello, Anna."},
      {"Good morning Anna.", "Good morning Anna."},
  };
  EXPECT_EQ(GeneratedLines(kLines), ExpectedLines(kLines));
}

TEST(QacoreGeneratedText, AMergeTakesInNoTypedLetterAndCrossesNoPhrase) {
  // A possessive keeps its "'s" after a word that may open a group, and
  // opens no group with the word after it; a word typed in capitals is no
  // other abbreviation with an ending; "so long as"
  // is one conjunction, so neither "so long" nor "as such" takes its words
  // (the plural after it stays), while "as such" on its own is kept whole.
  const GeneratedLine kLines[] = {
      {"The police officer's car is fast.", "The police officer's car is fast."},
      {"The post office's door is red.", "The post office's door is red."},
      {"The water spring's water is cold.", "The water spring's water is cold."},
      {"The NYS law is new.", "The NYS law is new."},
      {"The AWS servers run.", "The AWS servers run."},
      {"The NYT article is long.", "The NYT article is long."},
      {"They stay so long as such parties remain in full compliance.",
       "They stay so long as such parties remain in full compliance."},
      {"It has no title page as such.", "It has no title page as such."},
      // A noun group has its plural on its last word: a plural typed as its
      // first word is a subject before its verb, while the group stays one
      // noun where it is typed so.
      {"Dogs bite people.", "Dogs bite people."},
      {"A dog bite hurts.", "A dog bite hurts."},
      {"Dog bites are common.", "Dog bites are common."},
  };
  EXPECT_EQ(GeneratedLines(kLines), ExpectedLines(kLines));
}

TEST(QacoreGeneratedText, AnSFormOfANounVerbKeepsItsNumber) {
  // "sleeps", "works", "books" are nouns and verbs in the lexicon: read as
  // the verb of a singular subject they keep their -s; read as a noun they
  // stay plural.
  const GeneratedLine kLines[] = {
      {"The cat sleeps on the mat.", "The cat sleeps on the mat."},
      {"The sun rises in the east.", "The sun rises in the east."},
      {"My sister works in a hospital.", "My sister works in a hospital."},
      {"She has written three books.", "She has written three books."},
      {"Wash your hands before dinner.", "Wash your hands before dinner."},
      // "lives" names the noun "life" as its base: read as a verb after
      // "who" it keeps its -s all the same.
      {"The man who lives next door is old.", "The man who lives next door is old."},
      {"He lives next door.", "He lives next door."},
  };
  EXPECT_EQ(GeneratedLines(kLines), ExpectedLines(kLines));
}

TEST(QacoreGeneratedText, TheNumberOfTheTypedWordsIsKept) {
  const GeneratedLine kLines[] = {
      // A word combination takes its number from its own article, not from
      // the end of its first word ("tennis", "business", "bus", "gas",
      // "news") nor from the first word's code ("fifty").
      {"The business cards are ready.", "The business cards are ready."},
      {"The tennis courts are wet.", "The tennis courts are wet."},
      {"The dress codes are strict.", "The dress codes are strict."},
      {"Two bus drivers came.", "Two bus drivers came."},
      {"The gas station is closed.", "The gas station is closed."},
      {"The news report is short.", "The news report is short."},
      {"He owns fifty percent of the shares.", "He owns fifty percent of the shares."},
      {"The ace of spades is high.", "The ace of spades is high."},
      // A plural noun after a numeral stays a plural noun.
      {"I saw two dogs.", "I saw two dogs."},
      {"We have three cars.", "We have three cars."},
      {"I bought two ice creams.", "I bought two ice creams."},
      {"She has two cats and a dog.", "She has two cats and a dog."},
      // An irregular plural after an adjective keeps its number.
      {"The local fishermen came.", "The local fishermen came."},
      {"Two old men came.", "Two old men came."},
      // A word that can only be a noun (or a name), opening a sentence of
      // two words, is its subject, not a verb of an order.
      {"Dogs run.", "Dogs run."},
      {"Cats sleep.", "Cats sleep."},
      {"Birds fly.", "Birds fly."},
      {"Children laugh.", "Children laugh."},
      {"DOGS RUN.", "DOGS RUN."},
      {"Cat toys.", "Cat toys."},
      {"John runs.", "John runs."},
      {"Mary smiles.", "Mary smiles."},
      {"Anna runs.", "Anna runs."},
      // A plural typed in capitals after an adjective or a noun keeps its
      // number.
      {"The big DOGS are here.", "The big DOGS are here."},
      {"My old GLASSES broke.", "My old GLASSES broke."},
      {"GOVERNMENT END USERS.", "GOVERNMENT END USERS."},
      // Names that are plural keep their verb.
      {"The Alps are high.", "The Alps are high."},
      {"The Himalayas are high.", "The Himalayas are high."},
      {"The Andes are long.", "The Andes are long."},
      {"The Philippines are islands.", "The Philippines are islands."},
      {"The Canary Islands are warm.", "The Canary Islands are warm."},
      {"Creative Commons is a licence.", "Creative Commons is a licence."},
      // A capitalised plural of a common noun is no singular name.
      {"Third Party Claims.", "Third Party Claims."},
      {"Derivative Works.", "Derivative Works."},
      {"Where is Nice?", "Where is Nice?"},
      {"Paris is big.", "Paris is big."},
      // An adverbial phrase read as a noun takes no plural.
      {"Were they at home?", "Were they at home?"},
      // "once" begins with the sound of a w (the lexicon marks it), also
      // when the rules write it in front of the next word.
      {"He is a once famous actor.", "He is a once famous actor."},
      // A form of be or have read as a verb takes no ending.
      {"Isaac Newton was a scientist.", "Isaac Newton was a scientist."},
      {"Albert Einstein was a physicist.", "Albert Einstein was a physicist."},
  };
  EXPECT_EQ(GeneratedLines(kLines), ExpectedLines(kLines));
}

TEST(QacoreGeneratedText, TypedEnglishKeepsItsNumberTenseAndCapitals) {
  // English in, English out: the number of a noun and of its verb, the
  // tense and participle of a verb and the capitals are the ones typed. A
  // verb agrees with the head of its subject ("terms", "list", "owners"),
  // with the noun after "there are", and only a verb that does not agree is
  // changed.
  const GeneratedLine kLines[] = {
      {"There are 3 dogs.", "There are 3 dogs."},
      {"The terms of this License are clear.", "The terms of this License are clear."},
      {"The list of files is long.", "The list of files is long."},
      {"The owners of the house are away.", "The owners of the house are away."},
      {"Thousands of people live there.", "Thousands of people live there."},
      {"I saw two men.", "I saw two men."},
      {"The Free Software Foundation publishes the General Public License.",
       "The Free Software Foundation publishes the General Public License."},
      // An irregular participle after a modal and "have", and "had" after
      // the forms of have.
      {"We would have taken it.", "We would have taken it."},
      {"She will have kept the keys.", "She will have kept the keys."},
      {"They had had enough.", "They had had enough."},
      {"We have had a good time.", "We have had a good time."},
      {"We might have had it.", "We might have had it."},
      // A name that may take either number keeps the verb typed.
      {"The Philippines is a country.", "The Philippines is a country."},
      // A possessive typed in capitals, singular or plural.
      {"It is the big DOG'S.", "It is the big DOG'S."},
      {"It is the big MEN'S.", "It is the big MEN'S."},
      {"My mother said NO to the trip.", "My mother said NO to the trip."},
      {"NASA's rockets are expensive.", "NASA's rockets are expensive."},
      // A plural whose ending is on its first word.
      {"The attorneys general met.", "The attorneys general met."},
      // A name found behind a prefix split off the typed word takes no
      // capital inside it (it came back "AntiSana").
      {"Antisana is a volcano.", "Antisana is a volcano."},
      {"We saw Antisana.", "We saw Antisana."},
      // A verb that does not agree with its subject is made to agree.
      {"He are here.", "He is here."},
  };
  EXPECT_EQ(GeneratedLines(kLines), ExpectedLines(kLines));
}

TEST(QacoreGeneratedText, ATypedArticleStaysAsTyped) {
  // A typed "a" or "an" is written as typed before a word written as typed,
  // the right one and a wrong one alike; the lexicon's sound marks choose
  // the article only before a word that the rows changed.
  const GeneratedLine kLines[] = {
      {"She studies at a university.", "She studies at a university."},
      {"He is an honest man.", "He is an honest man."},
      {"It is a European city.", "It is a European city."},
      {"He waited an hour.", "He waited an hour."},
      {"It is a one-way street.", "It is a one-way street."},
      {"He is an FBI agent.", "He is an FBI agent."},
      {"She ate a apple.", "She ate a apple."},
      {"He drove an car.", "He drove an car."},
  };
  EXPECT_EQ(GeneratedLines(kLines), ExpectedLines(kLines));
}

TEST(QacoreGeneratedText, NoFormThatNoEnglishWordHasIsWritten) {
  // The lexicon holds no regular form that an English word list rejects
  // ("nowadayses"), and a noun without a plural is marked singular, so that
  // the generator makes none; a verb in a vowel and o takes -s (woos).
  const GeneratedLine kLines[] = {
      {"It is nowadays common.", "It is nowadays common."},
      {"He woos her.", "He woos her."},
      {"She tattoos the arm.", "She tattoos the arm."},
  };
  EXPECT_EQ(GeneratedLines(kLines), ExpectedLines(kLines));
}

TEST(QacoreGeneratedText, AfterAOrAnTheWordsBeforeTheNounAreNoSubjectAndTheNounNoVerb) {
  const GeneratedLine kLines[] = {
      // An adjective or a merged adjective between "a" and a noun that is
      // also a verb: the noun keeps its number ("offer" is a noun too).
      {"It was a bona fide offer.", "It was a bona fide offer."},
      {"We want a fair offer.", "We want a fair offer."},
      {"It was a good plan.", "It was a good plan."},
      {"She has a nice smile.", "She has a nice smile."},
      {"It was a long walk.", "It was a long walk."},
      {"He is the owner of a small shop in town.", "He is the owner of a small shop in town."},
      {"I read a review of a recent work by him.", "I read a review of a recent work by him."},
      // After "of an", "original" may be read as a noun: "work" after it is
      // no present verb of a singular noun, and keeps the number typed.
      {"He is the owner of an original work of authorship.",
       "He is the owner of an original work of authorship."},
      {"A dog barks at night.", "A dog barks at night."},
      // A numeral after "a" qualifies the noun: the word after it is no verb.
      {"It was a one way street.", "It was a one way street."},
      {"It was a two day trip.", "It was a two day trip."},
      // The noun and the verb "offer" both keep their number.
      {"The offers are good.", "The offers are good."},
      {"She offers help.", "She offers help."},
      {"I offer you a deal.", "I offer you a deal."},
      // "one" as the subject still takes its verb.
      {"One finds peace.", "One finds peace."},
  };
  EXPECT_EQ(GeneratedLines(kLines), ExpectedLines(kLines));
}

TEST(QacoreGeneratedText, AnIngFormThatTheSpellingRulesWouldMissComesFromTheFormList) {
  // The regular spelling would double the last consonant of an unstressed
  // syllable (offerring, visitting), not double that of a stressed one
  // (refering) and keep the "ie" of lie (liing). "lying" is read as a noun
  // here, the others as -ing forms.
  const GeneratedLine kLines[] = {
      {"They are offering help.", "They are offering help."},
      {"The dog is lying on the floor.", "The dog is lying on the floor."},
      {"We are referring to freedom.", "We are referring to freedom."},
      {"She is visiting her aunt.", "She is visiting her aunt."},
      // Read as a noun after "are", an -ing form takes no plural.
      {"The children are playing in the garden.", "The children are playing in the garden."},
  };
  EXPECT_EQ(GeneratedLines(kLines), ExpectedLines(kLines));
}

TEST(QacoreGeneratedText, APossessiveIsItsOwnNounAndNoPlural) {
  // "dog's" is dog, not doge (a headword of the stem and an ending), and
  // one dog's: neither it nor the noun after it becomes plural.
  const GeneratedLine kLines[] = {
      {"This is my dog's bone.", "This is my dog's bone."},
      {"The program's name is short.", "The program's name is short."},
      // The possessive before a plural is no "is": the plural and its verb
      // stay as typed.
      {"The author's books are good.", "The author's books are good."},
      // A possessive that the rules read as an attribute keeps its "'s".
      {"I like my mother's cooking.", "I like my mother's cooking."},
      {"John's car is red.", "John's car is red."},
      // A contraction of "is" is still expanded, not given a second "'s".
      {"It's here, and that's John's.", "It is here, and that is John's."},
  };
  EXPECT_EQ(GeneratedLines(kLines), ExpectedLines(kLines));
}

TEST(QacoreGeneratedText, TheLayoutMovesAWordWholeToTheNextRow) {
  // A sentence that begins late in a line whose row the sentence before
  // has filled: its first word does not fit before the margin and goes
  // whole to the next row ("EX" and "CEPT" were written on two rows).
  EXPECT_EQ(GeneratedFromFile("  11. BECAUSE THE PROGRAM IS LICENSED FREE OF CHARGE, THERE IS NO WARRANTY\n"
                              "FOR THE PROGRAM, TO THE EXTENT PERMITTED BY APPLICABLE LAW.  EXCEPT WHEN\n"
                              "OTHERWISE STATED IN WRITING THE COPYRIGHT HOLDERS AND/OR OTHER PARTIES\n"),
            "  11. BECAUSE THE PROGRAM IS LICENSED FREE OF CHARGE, THERE IS NO\n"
            "WARRANTY FOR THE PROGRAM, TO THE EXTENT PERMITTED BY APPLICABLE LAW.  \n"
            "EXCEPT WHEN OTHERWISE\n"
            "STATED IN WRITING THE COPYRIGHT HOLDERS AND/OR OTHER PARTIES\n");
}

TEST(QacoreGeneratedText, TheLayoutWritesAWordLongerThanARowWhole) {
  // A word longer than the whole row (an address, a rule of dashes) goes
  // whole on a row of its own past the margin; it was cut in two at the
  // margin ("row.txt" came back as "r" and "ow.txt" on two rows).
  EXPECT_EQ(GeneratedFromFile(
                "See https://example.org/docs/a/very/long/path/that/does/not/fit/on/a/row.txt for more.\n"
                "A rule of dashes: "
                "---------------------------------------------------------------------------- ends.\n"),
            "See\n"
            "https://example.org/docs/a/very/long/path/that/does/not/fit/on/a/row.txt\n"
            "for more.\n"
            "A rule of dashes:\n"
            "----------------------------------------------------------------------------\n"
            "ends.\n");
}

// The last line of the output: the generated text of a one-sentence input,
// after any answer the sentence rules print before it.
std::string LastLine(std::string out) {
  if (!out.empty() && out.back() == '\n') out.pop_back();
  const size_t newline = out.rfind('\n');
  return newline == std::string::npos ? out : out.substr(newline + 1);
}

TEST(QacoreGeneratedText, FormsTheGeneratorCannotMakeFromTheBaseComeBackAsTyped) {
  // The lexicon gives these forms as themselves or after their form marker:
  // a participle is not the past, a comparison not its base, an irregular
  // plural not base + s.
  const char* const kCases[] = {
      "I have seen the film.",
      "She has given me a book.",
      "He has sung a song.",
      "My house is larger than yours.",
      "This cake is better than that cake.",
      "The lesser part stays here.",
      "The mice ate the cheese.",
  };
  for (const char* sentence : kCases) {
    EXPECT_EQ(LastLine(Generated({"-F"}, std::string(sentence) + "\n")), sentence);
  }
}

TEST(QacoreGeneratedText, NothingIsWrittenWithoutTheLayoutSetting) {
  // Only the answers of the sentence rules are printed.
  EXPECT_EQ(Generated({}, kSentences), "Yes, I also saw.\n");
}

TEST(QacoreGeneratedText, OnlyAWordThatMayBeAVerbOpensAnOrderOfTwoWords) {
  // "Book tickets." is an order and is answered; "Dogs run." is a statement
  // about dogs, since "dogs" is no verb.
  EXPECT_EQ(Generated({}, "Book tickets.\n"), "Yes, of course.\nYes.\n");
  EXPECT_EQ(Generated({}, "Dogs run.\nCats sleep.\nBirds fly.\n"), "");
}

}  // namespace
