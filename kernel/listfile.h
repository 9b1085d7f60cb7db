// A list of words, each optionally with a counterpart, loaded from a text
// file of "word [counterpart]" lines, and looked up as whole words (ASCII
// case ignored) or as prefixes of a given word.
//
// A line is used when its first character is a Latin or Russian letter of
// the internal code page; comments ('*'), empty lines and anything else are
// skipped. Lines end with LF, CR LF or CR and are read in pieces of at most
// 79 characters.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kernel/qx_export.h"

struct tagLIST_ITEM {
  char* word;      // own copy; NULL marks the end of the array
  int16_t length;  // length of word
  char* to;        // own copy of the counterpart, or NULL
};

constexpr int kListSpareItems = 12;
constexpr short kListCannotOpen = 195;  // Load: the file cannot be opened or read
constexpr size_t kListLineSize = 80;    // read limit of one line piece

class QX_EXPORT CListFile {
 public:
  explicit CListFile(short tag = 0);
  virtual ~CListFile();
  CListFile(const CListFile&) = delete;  // owns its block
  CListFile& operator=(const CListFile&) = delete;

  // 0 loaded; 195 cannot open or read (errno tells why); 196 bad name,
  // empty list or no memory. The bare name is tried first, then dir
  // followed by the name.
  short Load(const char* name, const char* dir);
  // The two passes of a load (defined beside the other reserved names).
  short _LoadList(const char* name);
  // 1 allocated; 0 when count is 0 or no memory.
  short AllocateList();
  short FreeList();
  // Fills the item at index filled from a line: 1 filled; 0 no token, a word
  // longer than 79 characters or no free item; -1 no memory.
  short GetWord(const char* line);
  // Mode 0: the first item whose word begins the given word; other modes:
  // the item equal to it, ASCII case ignored. The end item when none.
  tagLIST_ITEM* Find(const char* word, short mode);
  // Outputs hold size bytes (cut to fit); NULL outputs are allowed.
  char* GetWordFor(char* output, size_t size);
  char* GetWordTo(char* output, size_t size);
  char* First(char* output, size_t size);
  char* Next(char* output, size_t size);
  tagLIST_ITEM* GetList() const { return list; }
  tagLIST_ITEM* GetCurrentItem() const { return current; }

 private:
  short LoadList(const char* name);

  int16_t tag;
  int16_t count;
  int16_t filled;
  int16_t length;
  tagLIST_ITEM* current;
  tagLIST_ITEM* list;
};

QX_API tagLIST_ITEM* qx_comm_find_word_in_list(tagLIST_ITEM* items, const char* word, short mode);
