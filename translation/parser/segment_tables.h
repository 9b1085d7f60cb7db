// The segment rules: patterns over the segment tag string with the type of
// change the segment pass makes where one matches.
#pragma once

#include "translation/parser/pattern_rule.h"

// Result types of the segment rules.
constexpr short kSegmentDropBefore = 5;  // the segment before the match's end loses its word
constexpr short kSegmentSwapNext = 10;   // the segment after the start and the last one swap
constexpr short kSegmentSwap = 11;       // the first and the last segment swap
constexpr short kSegmentMoveText = 15;   // the first segment's translation moves to the last

// Ended by a row whose pattern is NULL.
extern const TYPED_PATTERN g_segment_rules[];
