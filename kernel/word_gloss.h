// Whether a word's translation is an English gloss of the word as typed.
//
// The English lexicon glosses each word with itself or with its base form
// ("dogs*n[..]Ndog\dog\", "kept*E[..]#kept/Vkeep\keep\"). English output
// (a lexicon that says it translates English into English) writes a word
// as it was typed, and the rows that make a verb agree read its subject as
// English does, only for words that still pass this test: a word a row
// wrote anew ("is" for a typed "are") does not.
#pragma once

#include <cstddef>

struct in_word;

namespace qx {

// Whether one of the readings of w's translation (the whole article text
// before the generator's choice, or the chosen reading and the variants
// after it) is the typed word or its base form, ignoring case and the form
// markers after a digit. A word with no typed text (a combination's part, a word the rules
// made) never passes.
bool GlossesTypedWord(const in_word* w);

// Whether w was typed in a form other than its base form: the lookup gave
// it a base (text2) that the typed word, without a possessive ending and
// ignoring case, is not ("dogs" of "dog", "men" of "man").
bool TypedAsInflectedForm(const in_word* w);

}  // namespace qx
