// The grammar-code parser: turns the code of a dictionary article (the text
// after '[') into the flag words of a GRAM_RECORD.
#pragma once

#include <cstdint>

#include "kernel/gram_record.h"
#include "kernel/qx_export.h"

// Parses one grammar code. text starts after the opening '['; letter is the
// article's grammar letter, which chooses the group table ('=' in the code
// switches it). out_letter receives the current letter whenever a group
// character is processed; sem receives the bits of a '%' part; label the
// Latin letter and digit after a '&'. Any of out_letter, sem and label may
// be NULL. The code ends at NUL, ']' or backslash, which is stepped over
// (never the NUL); at a '|' the result points at the '|' (a second code
// follows). The parser never reads past the terminating NUL. NULL text
// gives NULL.
QX_API const char* get_rgramc(const char* text, unsigned char* out_letter, GRAM_RECORD* record, uint32_t* sem,
                              int letter, char* label);

// Parses the letters of a '%' part into *sem (ORed); stops at NUL, ']' or
// backslash and returns that position.
QX_API const char* get_semantics(const char* text, uint32_t* sem);
