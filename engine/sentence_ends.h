// The characters that can end a sentence and the abbreviations after which
// a '.' does not.
#pragma once

#include <array>

// ".?!:;" and a sixth character: NUL, or TAB while TAB ends sentences
// (CEngine::SetTabEndsSentence). The seventh byte terminates the text.
extern char g_sentence_ends[7];
constexpr int kSentenceEndTabIndex = 5;

// Compared without regard to case with the word before a '.'.
extern const std::array<const char*, 11> g_abbreviations;
