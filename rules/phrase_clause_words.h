// Word edits shared by the phrase and clause actions: bounded translation
// writes, the prefix translation, and the entries of the word array read as
// "no word" beyond its ends.
#pragma once

#include <string_view>

#include "kernel/word.h"

class CParser;

namespace qx::rules {

// Copies text into the word's own translation buffer (cut at its size) and
// points tran there, wherever tran pointed before.
void SetTran(in_word* w, std::string_view text);
// Puts text and a blank in front of the word's prefix translation; the result
// is cut to the 59 characters the field holds.
void PrependPrefixTran(in_word* w, std::string_view text);
// Cuts the text that tran points at before its first Latin letter or ';'.
void CutTranAtLatin(in_word* w);
// Entry k of the parser's word array, or nullptr outside 0 .. count - 1.
in_word* Entry(CParser& parser, int k);

}  // namespace qx::rules
