// qacore with the layout setting (-F) on the shipped lexicon writes the
// generated text of words that the lookup takes apart: words split at a
// hyphen or a slash, and words split at a prefix. English in, each such word
// comes back as it was typed.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "tests/support/generated_text.h"

namespace {

using qxtest::ExpectedLines;
using qxtest::GeneratedLine;
using qxtest::GeneratedLines;

TEST(QacoreHyphenPrefixText, HyphenatedAndSlashedWordsComeBackAsTyped) {
  const GeneratedLine kLines[] = {
      // A number or an unknown word before the hyphen was written twice
      // ("64-64-bit", "gdb-gdb-multiarch"), in a markdown anchor too.
      {"It is a 64-bit system.", "It is a 64-bit system."},
      {"Install gdb-multiarch first.", "Install gdb-multiarch first."},
      {"Read [the notes](#breaking-changes) first.", "Read [the notes](#breaking-changes) first."},
      {"It takes 16/32-bit values in 256-byte blocks.", "It takes 16/32-bit values in 256-byte blocks."},
      // Hyphens that rows deleted ("red winged", "two door", "single
      // threaded"), and an article between hyphens ("setting--time-unit").
      {"The red-winged bird has a two-door car.", "The red-winged bird has a two-door car."},
      {"The single-threaded code is fast-tracked.", "The single-threaded code is fast-tracked."},
      {"See setting-the-time-unit and exiting-with-an-error now.",
       "See setting-the-time-unit and exiting-with-an-error now."},
      {"It is a black-and-white film.", "It is a black-and-white film."},
      // Several hyphens, and numbers among the parts.
      {"It is a three-year-old dog.", "It is a three-year-old dog."},
      {"A point-to-point link is fast.", "A point-to-point link is fast."},
      {"See step-1-fork now.", "See step-1-fork now."},
      // Capitals in every part ("MS-windows", "I/o", "FPK-pascal"), and a
      // part in small letters beside one in capitals ("Architectures/OSes").
      {"I run MS-Windows and I/O and FPK-Pascal.", "I run MS-Windows and I/O and FPK-Pascal."},
      {"The End-of-Life date of RISC-V is near.", "The End-of-Life date of RISC-V is near."},
      {"Hans-Peter likes e-Business and TCP/IP.", "Hans-Peter likes e-Business and TCP/IP."},
      {"We port architectures/OSes and x86/64 code.", "We port architectures/OSes and x86/64 code."},
      // A hyphen and slashes together.
      {"Run it on MS-DOS/MS-Windows machines.", "Run it on MS-DOS/MS-Windows machines."},
      {"Install gdb-VERSION/gdb/configure first.", "Install gdb-VERSION/gdb/configure first."},
      // Rows that wrote a word for the suffix or a second hyphen ("a like
      // dog-like animal", "English--French").
      {"It is a dog-like animal.", "It is a dog-like animal."},
      {"The English-French dictionary is here.", "The English-French dictionary is here."},
      // A double hyphen between words (it came back as one), and a word
      // after a hyphen that a row moves in front of the next word ("binary-
      // only version").
      {"It took time--for weeks.", "It took time--for weeks."},
      {"Use a binary-only version of the unit.", "Use a binary-only version of the unit."},
      // Hyphenated words that the lexicon holds whole.
      {"It is a well-known fact and an up-to-date T-shirt.",
       "It is a well-known fact and an up-to-date T-shirt."},
      {"Use and/or here.", "Use and/or here."},
  };
  EXPECT_EQ(GeneratedLines(kLines), ExpectedLines(kLines));
}

TEST(QacoreHyphenPrefixText, WordsSplitAtAPrefixComeBackAsTyped) {
  const GeneratedLine kLines[] = {
      // The rest's base form was written behind the prefix ("Sublicense",
      // "The unbundle").
      {"Sublicensing is not allowed.", "Sublicensing is not allowed."},
      {"Relicensing is not allowed.", "Relicensing is not allowed."},
      {"The unbundlings were costly.", "The unbundlings were costly."},
      {"The counterproposals were overreacting.", "The counterproposals were overreacting."},
      {"Preinstalled and misconfigured tools are disallowed.",
       "Preinstalled and misconfigured tools are disallowed."},
      // The prefix in the case it was typed, and a prefix with its hyphen
      // ("semi-cola", "non-io").
      {"The SUBLICENSED code is here.", "The SUBLICENSED code is here."},
      {"Use semi-colons here.", "Use semi-colons here."},
      {"It runs on non-iOS devices.", "It runs on non-iOS devices."},
      // A rest that no dictionary holds.
      {"The unfoobar thing is here.", "The unfoobar thing is here."},
      // A prefixed verb that does not agree with its subject is made to
      // agree, written from its parts.
      {"He reinstall the app.", "He reinstalls the app."},
  };
  EXPECT_EQ(GeneratedLines(kLines), ExpectedLines(kLines));
}

}  // namespace
