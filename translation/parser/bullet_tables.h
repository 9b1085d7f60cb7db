// The bullet patterns: marks at the start of a line (numbers and letters
// with a period or a parenthesis, small roman numbers in parentheses,
// dashes, slashes) with the type that says how a match is checked and where
// the text after the mark begins.
#pragma once

#include "translation/parser/pattern_rule.h"

// Ended by a row whose pattern is NULL.
extern const TYPED_PATTERN g_bullet_patterns[];

// How many entries from the line's start the detection reads at most: the
// four tokens of the longest pattern (every element stands for one token)
// and the token after a match. A queue cut after this many entries gives
// the same result as the whole line's.
constexpr short kBulletEntriesRead = 5;
