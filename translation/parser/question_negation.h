// English output of an n't contraction in a question. The contraction rows
// write n't out as "not" right after the verb, which in a question comes
// before the subject: "Don't you know?" would read "Do not you know?". After
// the final pass, with the sentence's tags settled, English output puts the
// "not" after a pronoun subject ("Do you not know?", "Is it not?") and keeps
// the contraction as typed before any other subject ("Why can't the linker
// find it?", "Can't you guys write proper code?").
#pragma once

#include "translation/parser/parser.h"

namespace qx::parser {

// Over the parser's word array of a sentence, for each such contraction
// that opens a question (first, after a sign or after a question word, in a
// sentence that ends in '?'; after a question word in any sentence): marks
// its "not" to be written after the pronoun that follows it (the generator
// moves it there once the words are inflected), or gives the contraction
// its typed text again and drops the "not". A contraction before a pronoun
// that opens a sentence without '?' ("Don't you dare.") keeps its typed
// text too. Rebuilds the array when a word was dropped.
void PlaceQuestionNegations(CParser& parser);

}  // namespace qx::parser
