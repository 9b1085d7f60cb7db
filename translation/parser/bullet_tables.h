// The bullet patterns: marks at the start of a line (numbers and letters
// with a period or a parenthesis, small roman numbers in parentheses,
// dashes, slashes) with the type that says how a match is checked and where
// the text after the mark begins.
#pragma once

#include "translation/parser/pattern_rule.h"

// Ended by a row whose pattern is NULL.
extern const TYPED_PATTERN g_bullet_patterns[];
