// qacore with the layout setting (-F) on the shipped lexicon writes each
// contraction out: the typed part before the apostrophe, then the word it
// stands for, chosen by the words after it.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "tests/support/generated_text.h"

namespace {

using qxtest::ExpectedLines;
using qxtest::GeneratedLine;
using qxtest::GeneratedLines;

// "'s" is has before a participle read as a perfect, is before one read as
// passive or adjective and before anything else; "'d" is would before a
// base verb and had before a participle; "let's" is "let us".
TEST(QacoreContractionText, EachContractionIsWrittenOutAsTheWordsAfterItRead) {
  const GeneratedLine kLines[] = {
      {"Let's go home.", "Let us go home."},
      {"I'd like a cup of tea.", "I would like a cup of tea."},
      {"I'd gone home before the rain.", "I had gone home before the rain."},
      {"They'd like tea, but we'd been there.", "They would like tea, but we had been there."},
      {"You'd better go, you'd never know.", "You had better go, you would never know."},
      {"I'd rather stay.", "I would rather stay."},
      // A participle read as passive or adjective.
      {"It's recommended to use it.", "It is recommended to use it."},
      {"It's based on the book.", "It is based on the book."},
      {"That's not allowed.", "That is not allowed."},
      {"It's already done.", "It is already done."},
      {"It's being done.", "It is being done."},
      // A perfect: "been", a participle before its object, one of a verb
      // that takes no object.
      {"It's been raining.", "It has been raining."},
      {"There's been an error.", "There has been an error."},
      {"He's taken the car.", "He has taken the car."},
      {"Who's done this?", "Who has done this?"},
      {"What's happened?", "What has happened?"},
      {"She's arrived.", "She has arrived."},
      {"It's become clear.", "It has become clear."},
      // An -ing form, an adjective, a noun group.
      {"He's going home.", "He is going home."},
      {"She's nice.", "She is nice."},
      {"Since it's part of zlib, it works.", "Since it is part of zlib, it works."},
      {"That's John's book.", "That is John's book."},
  };
  EXPECT_EQ(GeneratedLines(kLines), ExpectedLines(kLines));
}

// "'d" before a verb in its base form is would ("be", "have", "do" and
// "like" among them), also after an adverb or "not"; "had better" and a
// participle keep had.
TEST(QacoreContractionText, ApostropheDBeforeABaseVerbIsWould) {
  const GeneratedLine kLines[] = {
      {"He'd be happy.", "He would be happy."},
      {"I'd have chased the cat.", "I would have chased the cat."},
      {"You'd be well advised to read the manual.", "You would be well advised to read the manual."},
      {"He'd never be late.", "He would never be late."},
      {"She'd not have known.", "She would not have known."},
      {"I'd do it again.", "I would do it again."},
      {"He said I'd never do that.", "He said I would never do that."},
      {"I'd done it.", "I had done it."},
      {"She'd really like it.", "She would really like it."},
      {"We'd always walk home.", "We would always walk home."},
      {"I'd already seen it.", "I had already seen it."},
      {"She'd really had enough.", "She had really had enough."},
      {"THEY'D BE FINE.", "THEY WOULD BE FINE."},
      {"You'd better be quick.", "You had better be quick."},
      {"I'd had enough.", "I had had enough."},
  };
  EXPECT_EQ(GeneratedLines(kLines), ExpectedLines(kLines));
}

// In a question the "not" of n't goes after a pronoun subject; before any
// other subject the contraction stays as typed. A question word makes a
// question without '?'; a sentence that opens with n't and a pronoun but no
// '?' keeps it as typed. After its subject, or with no subject after it,
// n't is written out where it stands.
TEST(QacoreContractionText, NotInAQuestionGoesAfterAPronounSubject) {
  const GeneratedLine kLines[] = {
      {"Don't you know?", "Do you not know?"},
      {"Isn't it?", "Is it not?"},
      {"DON'T YOU KNOW?", "DO YOU NOT KNOW?"},
      {"Don't they exist in liblzma?", "Do they not exist in liblzma?"},
      {"Isn't that a bug?", "Is that not a bug?"},
      {"Why didn't you tell me?", "Why did you not tell me?"},
      {"You need to duplicate the bug, haven't you?", "You need to duplicate the bug, have you not?"},
      {"Why can't the linker find the library?", "Why can't the linker find the library?"},
      {"Why doesn't Memcheck find the overruns?", "Why doesn't Memcheck find the overruns?"},
      {"Can't you guys write proper code?", "Can't you guys write proper code?"},
      {"Don't include the brackets!", "Do not include the brackets!"},
      {"Did you see that he isn't there?", "Did you see that he is not there?"},
      {"Can't be?", "Can not be?"},
      {"7. Why don't you use GNU autoconf or libtool or ...",
       "7. Why do you not use GNU autoconf or libtool or ..."},
      {"Don't you dare.", "Don't you dare."},
      {"Please, don't you think so.", "Please, don't you think so."},
      {"Don't go there.", "Do not go there."},
      {"That is why I don't know.", "That is why I do not know."},
  };
  EXPECT_EQ(GeneratedLines(kLines), ExpectedLines(kLines));
}

// Every contraction of the lexicon's pronouns and question words, typed in
// small letters, with a capital and in capitals. A typographic apostrophe
// does not make a contraction: the word is written as it was typed.
TEST(QacoreContractionText, EveryContractionOfTheClassInEveryCase) {
  const GeneratedLine kLines[] = {
      {"I'm happy, you're late and they've gone.", "I am happy, you are late and they have gone."},
      {"I'M HAPPY, YOU'RE LATE AND THEY'VE GONE.", "I AM HAPPY, YOU ARE LATE AND THEY HAVE GONE."},
      {"LET'S GO HOME.", "LET US GO HOME."},
      {"IT'S HERE.", "IT IS HERE."},
      {"I'D LIKE TEA.", "I WOULD LIKE TEA."},
      {"We're here and they're there.", "We are here and they are there."},
      {"I'll go, it'll rain and we'll see.", "I will go, it will rain and we will see."},
      {"He'll come, she'll stay and they'll wait.", "He will come, she will stay and they will wait."},
      {"You'll see what you've done.", "You will see what you have done."},
      {"I've seen it and we've seen it.", "I have seen it and we have seen it."},
      {"Where's the cat?", "Where is the cat?"},
      {"Here's a dog.", "Here is a dog."},
      {"How's it going?", "How is it going?"},
      {"Where're they?", "Where are they?"},
      {"Who're you?", "Who are you?"},
      {"There're two cats.", "There are two cats."},
      {"There's a cat.", "There is a cat."},
      {"What's a dog?", "What is a dog?"},
      {"WON'T GO.", "WILL NOT GO."},
      {"It\xE2\x80\x99s here.", "It\xE2\x80\x99s here."},
  };
  EXPECT_EQ(GeneratedLines(kLines), ExpectedLines(kLines));
}

// Without the articles' texts (-T) every contraction is written as typed,
// whichever word the rows read in it.
TEST(QacoreContractionText, WithoutTheArticlesTextsEveryContractionStaysWhole) {
  const GeneratedLine kLines[] = {
      {"Let's go home.", "Let's go home."},
      {"LET'S GO HOME.", "LET'S GO HOME."},
      {"I'd like a cup of tea.", "I'd like a cup of tea."},
      {"It's recommended to use it.", "It's recommended to use it."},
      {"It's been raining.", "It's been raining."},
      {"IT'S HERE.", "IT'S HERE."},
  };
  EXPECT_EQ(GeneratedLines(kLines, {"-T"}), ExpectedLines(kLines));
}

}  // namespace
