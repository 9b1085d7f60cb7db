// One entry of the engine's line table: a buffered input line.
#pragma once

#include <cstdint>

struct LINE_ITEM {
  int16_t length;       // length of the line as handed in, final '\n' included
  int16_t first_token;  // offset of the line's first token (its indentation)
  int16_t current;      // where the not yet translated text begins
  int16_t token_count;  // records the bullet check's tokenizing produced
  bool count_cut;       // token_count counts only up to where the check stopped
  bool goes_on;         // a piece of a longer input line whose next piece follows
  char* text;           // the line's row of the line texts
};
