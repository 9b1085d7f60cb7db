// What the text of a word shows of how it was typed: in capitals, and
// whether it ends in the -s of a plural or in an "'s". The finder, the
// article reading, the rules and the generator ask these in the same words.
#pragma once

#include <string_view>

namespace qx::text {

// A word typed in capitals: no small letter and at least two capitals
// ("NASA", "DOG'S", "END USERS"). One capital alone ("I", "A", "X-ray") is a
// capital, not capitals. Letters are those of the Latin OEM code page.
bool TypedInCapitals(std::string_view text);

// The text ends in an apostrophe and an s of either case: the "'s" of a
// possessive or of a contraction ("dog's", "DOG'S", "it's").
bool EndsInApostropheS(std::string_view text);

// The text without a possessive ending: an "'s" after at least one letter,
// or the apostrophe after a plural ("dog's", "DOG'S" give "dog", "DOG";
// "dogs'" gives "dogs").
std::string_view WithoutPossessive(std::string_view text);

// The text ends in an -s that is no "'s": the -s of a plural or of a verb's
// third person ("dogs", "runs"); a capital S counts only in a word typed in
// capitals ("DOGS", "END USERS").
bool EndsInPluralS(std::string_view text);

}  // namespace qx::text
