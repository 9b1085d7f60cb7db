// Semantic labels: the subject-field prefixes ("name)") at the start of a
// translation. The kernel skips them when it takes a translation and, when
// labels are on, gives every label a bit so that the generator can prefer
// translations of one subject field across a sentence.
//
// An engine holds two tables of kLabelTableSize entries: table 0 for labels
// known in advance, table 1 for the labels of the current sentence.
#pragma once

#include <cstdint>

#include "kernel/qx_export.h"

class CKernelEngine;
struct QUE_HEAD;
struct in_word;

struct LABEL_ITEM {
  uint8_t used;    // 1 once filled
  uint8_t number;  // 1-based position at which the label was added
  uint32_t mask;   // the label's bit
  uint32_t count;  // use count
  char name[9];    // the label without ')', at most 8 characters
};

constexpr int kLabelTableSize = 33;  // entries allocated per table
constexpr int kMaxLabels = 32;       // labels a table numbers
constexpr int kMaxLabelName = 8;

// Finds name in table t (counting one more use) or adds it. A non-zero mask
// replaces the mask of a found label and is the mask of a new one; a new
// label without a mask gets 1 for number 1, else 1 << (number % 32). With
// lookup_only an absent name is not added. Returns the label's number, or 0
// (absent with lookup_only, table full, no table). Names are compared and
// stored cut at 8 characters.
QX_API short AddLabel(CKernelEngine* engine, short t, const char* name, uint32_t mask, short lookup_only);

// The mask of a label: table 0's mask when table 0 knows (or, without
// lookup_only, takes) it; table 1 always takes the label, with table 0's
// mask when there is one. 0 for names shorter than 2 characters.
QX_API uint32_t GetLabMask(CKernelEngine* engine, const char* name, short lookup_only);

// The number of name in table t, or 0; counts nothing.
QX_API short FindLabel(CKernelEngine* engine, short t, const char* name);

// Binary search over the entries from index first: an entry matches when
// its mask shares a bit with mask and counts as greater otherwise. The
// matching entry's number, or 0.
QX_API short FindLabelByMask(CKernelEngine* engine, short t, short first, uint32_t mask);

// 1 when name is in the engine's second topic list, or when the first
// topic list is not empty and does not hold it; otherwise 0.
QX_API short IsLabelFiltered(CKernelEngine* engine, const char* name);

// Skips the labels at the start of the word's translation and moves tran
// behind them. With labels on and out_mask given, the labels' masks are
// ORed into *out_mask. skipsem skips Cyrillic labels, skipsemr Latin ones.
QX_API char* skipsem(CKernelEngine* engine, in_word* word, uint32_t* out_mask, short lookup_only);
QX_API char* skipsemr(CKernelEngine* engine, in_word* word, uint32_t* out_mask, short lookup_only);

// The same on a text: returns the position after its leading labels.
QX_API char* skipsems(CKernelEngine* engine, char* text, uint32_t* out_mask, short lookup_only);
QX_API char* skipsemsr(CKernelEngine* engine, char* text, uint32_t* out_mask, short lookup_only);

// The position of the first "name)" of the current engine's table 1, else
// of table 0, in text (counting a use of that label); text when none.
QX_API char* sem_parse(char* text);

// Rebuilds the word's translation in tran_buf: text (closed with ';', and
// with '/' first when its last meaning is a 'W' part) followed by the word's
// translation without its leading labels. text is emptied. Returns 0.
QX_API short get_sem1(CKernelEngine* engine, char* text, in_word* word);
QX_API short get_sem1r(CKernelEngine* engine, char* text, in_word* word);

// ORs the label masks of the translated words of a word queue into *out,
// when at least one of them has no variant labels or at least two count.
QX_API void SetWordLabelMask(QUE_HEAD* q, uint32_t* out);

// Table t of the current engine: sorts it by use count, descending, and
// returns its entry count; print_tab only returns the count.
QX_API short srt_tab(short t);
QX_API short print_tab(short t);
