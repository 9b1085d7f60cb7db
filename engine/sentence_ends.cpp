/*
 * Holds the sentence-end characters and the abbreviations whose period ends no sentence.
 */
#include "engine/sentence_ends.h"

// NUL slots never match; a TAB in the tab slot makes TAB end sentences.
char g_sentence_ends[7] = {'.', '?', '!', ':', ';', '\0', '\0'};

// Compared without case to the letters before a '.', so "Dr." continues the sentence.
const std::array<const char*, 11> g_abbreviations = {"mr", "ms", "mrs", "messrs", "dr", "prof",
                                                     "vs", "v",  "no",  "st",     "ft"};
