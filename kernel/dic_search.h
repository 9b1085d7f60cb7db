// Search in one dictionary file: open, find an article line through the
// letter index and a 2048-byte read window, step on line by line, close.
// The file is mapped (or read once) when it opens; the windows are filled
// from memory, and each group is searched through a line index built on its
// first search, or by halves when its lines are in headword order, so the
// lines a search and its walk return are those of a window scan of the file.
// Also the header reader and rewriter and the small tests of the interface.
//
// A returned line is NUL-terminated in place inside the dictionary's window;
// it stays valid until the next dicfind or dicnext on the same dictionary.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/dic_format.h"
#include "kernel/queue.h"
#include "kernel/qx_export.h"

struct DIC_SYSTEM;
namespace qx::dic {
struct SearchAids;
}

// One open dictionary. The QUE node comes first, so the record can sit in
// the dictionary system's lists: the first link chains it in its kind list,
// the second in the list of all dictionaries.
struct DIC_HANDLE {
  QUE que;
  uint8_t owns_buffer;  // buffer is this dictionary's own and freed with it
  char* path;           // own copy of the name given to dicopen
  uint8_t mode;         // 1 = area in memory; 0, 2 (and others) = from file
  uint8_t property;
  uint16_t version;
  int32_t create_time;  // file status at opening, 0 when unreadable
  int32_t mod_time;
  char language[5];
  char kind[2];
  int16_t index_depth;
  int16_t alphabet_size;
  int32_t remaining;  // bytes of the current group not yet read
  int32_t index_offset;
  int32_t article_offset;
  int fd;                     // -1 once closed
  int32_t buffer_size;        // g_dic_buf_size
  char* buffer;               // read window (buffer_size + 2) or the whole area + 2 NULs
  char* current;              // the current line, NUL-terminated in buffer
  char* scan;                 // where the next line begins, or NULL
  char* cut;                  // memory mode: the LF replaced by NUL to end current
  const char* index;          // the letter index where it lies in data, at any alignment
                              // (NULL in memory mode); read with qx::dic::IndexEntry
  int32_t* build_index;       // a compiler's builder table; never allocated here
  DIC_LETTER_ENTRY* letters;  // per-letter table, or NULL
  uint8_t in_memory;
  int32_t article_count;
  char spare[8];
  char* data;                        // the file up to the letter table, mapped or read at opening
                                     // (NULL in memory mode); never written
  int32_t data_size;                 // its length in bytes
  uint8_t mapped;                    // data is a mapping of the file, else a block of memory
  int32_t read_pos;                  // file offset the next window read starts at
  qx::dic::SearchAids* search_aids;  // what speeds up searches from the file, or NULL
  // The part of the read window not copied yet: bytes [rest_from, rest_to)
  // of the window that starts at file offset rest_start. rest_to is 0 when
  // the whole window is in the buffer.
  int32_t rest_start;
  int32_t rest_from;
  int32_t rest_to;
  // A number that no other dictionary opened by this process has, so that
  // what a reader keeps about a dictionary is not taken for one opened
  // later at the same address.
  uint64_t serial;
  // The file ends with the headword-order mark (dic_format.h).
  uint8_t in_headword_order;
  // The last dicfind was an exact search (mode 0) that found nothing and
  // showed that no line begins with its word and a blank either, so a
  // prefix search of that word and a blank (mode 1) would find nothing.
  // 0 says nothing: such a line may be there.
  uint8_t miss_without_blank_line;
};

extern "C" {
QX_EXPORT extern short g_dic_errno;
QX_EXPORT extern short g_dic_buf_size;
}

constexpr short kDicOk = 0;
constexpr short kDicErrIo = 195;
constexpr short kDicErrMemory = 196;
constexpr short kDicErrBadFile = 202;
constexpr int kDicMaxWord = 81;             // longest searchable word
constexpr int32_t kDicMemoryLimit = 65533;  // area kept in memory below this

QX_API DIC_HANDLE* dicopen(const char* path, short mode);
QX_API DIC_HANDLE* dicopensys(DIC_SYSTEM* system, const char* path, short mode);
QX_API char* dicfind(DIC_HANDLE* dic, const char* word, short mode);
QX_API char* dicnext(DIC_HANDLE* dic);
QX_API short dicclose(DIC_HANDLE* dic);

QX_API short dic_open_file_header(const char* path, DIC_HEADER* header, int32_t* time);
QX_API short qx_word_set_dic_properties(const char* path, const char* title, const char* short_name,
                                        short property, short extra);
QX_API short SetDicPw(char* field, short value);
QX_API uint16_t qx_dict_set_csd(const DIC_HEADER* header);
QX_API short qx_dict_chk_csd(const DIC_HEADER* header);
QX_API short qx_dict_dic_errno(void);
QX_API int qx_dict_errno(void);
QX_API short qx_dict_is_valid_char(unsigned char c);
QX_API short qx_dict_is_valid_char1(unsigned char c);
QX_API short qx_dict_is_valid_en_word_begin(const char* word);
QX_API short qx_dict_is_valid_ru_word_begin(const char* word);

namespace qx::dic {

// Whether an exact search of word (mode 0) in the open dictionary is made
// by halves; if so, [*begin, *end) is the range of the file it searches.
bool ExactSearchRange(DIC_HANDLE* dic, const char* word, int32_t* begin, int32_t* end);

// Builds the image of the index of exact searches for the dictionary file
// at dic_path (dic_exact_index.h); false when the dictionary cannot be
// opened, is not in headword order or is too large for the index.
bool BuildExactIndexOf(const char* dic_path, std::string* image);

}  // namespace qx::dic
