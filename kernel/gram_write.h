// Writers of grammar notation: case letters, semantic letters and the code
// characters of a grammar record, and the debug dumps of word queues. The
// dumps format into local buffers and print nothing.
#pragma once

#include <cstdint>

#include "kernel/gram_record.h"
#include "kernel/qx_export.h"

struct QUE_HEAD;

// Room set_crgram needs for its output, terminator included.
constexpr int kGramNotationSize = 256;

// Case number of case bits: 1 genitive (2), 2 dative (4), 3 accusative (8),
// 4 instrumental (16), 5 prepositional (32); the lowest of these bits wins;
// 0 when none is set.
QX_API short x_case(uint32_t case_bits);

// Writes one Cyrillic case letter per set case bit (at most 6, nominative
// first) and returns the position after them; writes no terminator.
QX_API char* c_case(uint32_t case_bits, char* out);

// Writes '%' and the semantic letters of *sem when it is non-zero (at most
// 9 characters) and returns the position after them; writes nothing for a
// missing or zero word. No terminator.
QX_API char* set_semantics(char* out, const uint32_t* sem);

// Writes the grammar code of record (as parsed under letter, with the
// semantic word sem, which may be NULL) into out, which holds
// kGramNotationSize bytes, and terminates it. Returns the terminator's
// position. Parsing the result under the same letter gives the record back
// for every bit that a code character can set.
QX_API char* set_crgram(int letter, const GRAM_RECORD* record, const uint32_t* sem, char* out);

// Formats one debug line per word record of a word queue; returns the
// number of lines formatted. Nothing is printed.
QX_API short wrque(QUE_HEAD* q);

// Walks a segment queue and each node's member list; returns the number of
// records visited. Nothing is printed.
QX_API short wrsegs(QUE_HEAD* q);

// Formats into a 512-byte buffer and returns the length kept (at most 511).
// Nothing is printed. The format must be a fixed text, never input.
QX_API short wnprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
