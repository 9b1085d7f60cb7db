// Whether a word's translation is an English gloss of the word as typed.
//
// The English lexicon glosses each word with itself or with its base form
// ("dogs*n[..]Ndog\dog\", "kept*E[..]#kept/Vkeep\keep\"). English output
// (a lexicon that says it translates English into English) writes a word
// as it was typed, and the rows that make a verb agree read its subject as
// English does, only for words that still pass this test: a word a row
// wrote anew ("is" for a typed "are") does not. It writes them in the
// letters typed (TypedLetters).
#pragma once

#include <cstddef>

class CFindBuffer;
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

// The typed letters of what w's prefix and text hold now, into out (size
// bytes): the word as it was typed, when the prefix and text are still that
// word in other capitals (the lookup, the article reading and the rows set
// the case of its first letter), or the word that the changes buffer
// respelt for the lookup. The first part of a word split at a hyphen or a
// slash is that part of the typed word; a group of words merged into one
// record holds the words typed, joined by blanks. False, and out untouched,
// when the record holds no typed word, or its prefix and text are no longer
// it (a contraction's part, a word the rules replaced).
bool TypedLetters(const in_word* w, CFindBuffer* changes, char* out, size_t size);

}  // namespace qx
