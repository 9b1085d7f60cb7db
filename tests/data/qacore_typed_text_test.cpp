// English in, English out (-F on the shipped lexicon and changes buffer):
// the capitals and the spelling typed come back as typed, and so does a
// typed "a" or "an" before a word that the output writes unchanged.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "tests/support/generated_text.h"

namespace {

using qxtest::ExpectedLines;
using qxtest::GeneratedLine;
using qxtest::GeneratedLines;

TEST(QacoreTypedText, CapitalsAsTyped) {
  const GeneratedLine kLines[] = {
      // Names of the lexicon typed in small letters (they came back
      // "Linux", "Url", "Dvd", "Pc", "Dos", "Exec", "Cpu", "Ftp", "Html").
      {"I use linux and gdb every day.", "I use linux and gdb every day."},
      {"Open the url in a browser.", "Open the url in a browser."},
      {"Burn a dvd on the pc.", "Burn a dvd on the pc."},
      {"It runs on dos and calls exec.", "It runs on dos and calls exec."},
      {"The cpu speaks ftp and http, not html.", "The cpu speaks ftp and http, not html."},
      {"I visited paris and london.", "I visited paris and london."},
      // The sentence's first word, typed small.
      {"linux is a kernel.", "linux is a kernel."},
      {"gdb is a debugger.", "gdb is a debugger."},
      // A small letter before capitals in the same word (it came back
      // "IOS", "ACC").
      {"It builds for iOS with Clang.", "It builds for iOS with Clang."},
      {"Using HP's ANSI C++ compiler (aCC) works.", "Using HP's ANSI C++ compiler (aCC) works."},
      // The part before a slash: the capitals of the token are not its own
      // (it came back "Gdb/NEWS").
      {"A summary of new features is in the file gdb/NEWS.",
       "A summary of new features is in the file gdb/NEWS."},
      // Capitals typed on common words.
      {"The Dog chased the Cat.", "The Dog chased the Cat."},
      {"See the document entitled NON-UNIX-USE for details.",
       "See the document entitled NON-UNIX-USE for details."},
  };
  EXPECT_EQ(GeneratedLines(kLines), ExpectedLines(kLines));
}

TEST(QacoreTypedText, SpellingAsTyped) {
  const GeneratedLine kLines[] = {
      // British spellings that the changes buffer respells for the lookup
      // (they came back "neighbor", "color", "favorite", "behavior", ...).
      {"He is my neighbour.", "He is my neighbour."},
      {"The colour is red and the colours are bright.", "The colour is red and the colours are bright."},
      {"My favourite behaviour is in the harbour.", "My favourite behaviour is in the harbour."},
      {"Flavours and honours are fine.", "Flavours and honours are fine."},
      {"Labour and rumours travel fast.", "Labour and rumours travel fast."},
      {"It was a colourful and flavourful dish.", "It was a colourful and flavourful dish."},
      {"They coloured it and the neighbouring towns watched.",
       "They coloured it and the neighbouring towns watched."},
      // A word of a combination that the lexicon holds ("colour bar").
      {"The colour bar and colour blindness.", "The colour bar and colour blindness."},
      // Typed with a capital, which the buffer's keys do not match.
      {"Colour matters, and COLOUR too.", "Colour matters, and COLOUR too."},
      // Words that the lexicon holds only as typed: respelt, no dictionary
      // holds them, and the untranslated word is written as typed.
      {"The labourite painted a watercoloured card.", "The labourite painted a watercoloured card."},
      // Words split at a prefix: "misspelled" came back "misspelt",
      // "unfavourable" "unfavorable", "Sublicensing" "Sublicense".
      {"The word is misspelled.", "The word is misspelled."},
      {"The offer is unfavourable.", "The offer is unfavourable."},
      {"Sublicensing is not allowed.", "Sublicensing is not allowed."},
      // A plural noun that the rows read as a modifier, as a verb or in a
      // group of words keeps its -s (it came back "setting", "other than").
      {"The default settings use a block size bigger than the dictionary.",
       "The default settings use a block size bigger than the dictionary."},
      {"Run it with the --print-settings parameter.", "Run it with the --print-settings parameter."},
      {"It overrides the general settings for individual packages.",
       "It overrides the general settings for individual packages."},
      {"It is reserved for changes by others than the maintainers.",
       "It is reserved for changes by others than the maintainers."},
  };
  EXPECT_EQ(GeneratedLines(kLines), ExpectedLines(kLines));
}

TEST(QacoreTypedText, ArticlesAsTyped) {
  const GeneratedLine kLines[] = {
      // Before an acronym or a word that no dictionary holds, written
      // unchanged (they came back "a LGPL", "a MMC", "an USB", "a NDA").
      {"We read an LGPL text.", "We read an LGPL text."},
      {"It has an MMC card.", "It has an MMC card."},
      {"It has a USB port.", "It has a USB port."},
      {"I waited for a XYZ report and an NDA.", "I waited for a XYZ report and an NDA."},
      {"He wrote an \"SQL\" query.", "He wrote an \"SQL\" query."},
      // "A" that is no article, before a preposition (it came back "An").
      {"See Exhibit A in the file.", "See Exhibit A in the file."},
      // A name that no dictionary holds, split into a prefix and an
      // article ("Un" and "a": it came back "Unan" before a vowel, "una"
      // before a consonant).
      {"We saw Una Unamuno.", "We saw Una Unamuno."},
      {"We met Una yesterday.", "We met Una yesterday."},
      // A row read the next word as a plural and wrote "the".
      {"Where can I get a Windows DLL version?", "Where can I get a Windows DLL version?"},
  };
  EXPECT_EQ(GeneratedLines(kLines), ExpectedLines(kLines));
}

}  // namespace
