// The segment rules. Tag bytes from 0x80 up are grammar letters of the
// dictionaries, written in octal.
#include "translation/parser/segment_tables.h"

const TYPED_PATTERN g_segment_rules[] = {
    {"A\227N", kSegmentDropBefore}, {"\227[*,CJj]", kSegmentDropBefore}, {"BDV", kSegmentSwapNext},
    {"\204[\214N]", kSegmentSwap},  {"\217[MN]", kSegmentSwap},          {"\217[\222N]", kSegmentSwap},
    {"\217P", kSegmentMoveText},    {"\227[Pp]", kSegmentMoveText},      {nullptr, 0},
};
