// The index of a dictionary's exact searches, a file beside the dictionary
// ("NAME.idx" for the dictionary "NAME") that the dictionary compiler
// writes. It answers an exact search ("\nword*") by halves without the
// search: for each word that begins a line followed by '*' (a headword) or
// by a blank, a control character or the line's end, it holds a line that
// begins so and, for a headword, whether that line is the one the search by
// halves finds. A word it does not hold begins no such line: the search
// finds nothing, and it has shown that no line begins with the word and a
// blank either. Words it cannot answer for sure go to the search.
//
// The file: a 40-byte header (the mark "QXDIX3", the dictionary file's
// size, its article and index offsets, a hash of a fixed sample of its
// mapped bytes, the number of slots and of regions, the read window's size
// the index was made for and the number of windows), then the regions,
// then the slots, then the windows. The words a search by halves looks for
// in one range of lines have a region of slots of their own, so that
// searches of words near each other in headword order read the index near
// each other too. A region is four 32-bit numbers: the range's first and
// end offsets, the region's first slot and its first window, in the order
// of the ranges; one more ends the last region. A slot is 32 bits: the
// line feed's offset in the low 24 bits, bit 24 set when the search must
// be run, and 7 bits of the word's hash above; 0 is an empty slot. A word's
// slot is found by open addressing in its region from a place its hash
// gives (the hash of the dictionary's remembered searches, mode 0).
// A region's windows are the file offsets at which the reading of its
// range starts its read windows, one after another (NextWindowStart),
// until a window reaches the range's end: the window that holds a line
// found is found among them without reading the windows before it.
// The index is mapped read-only and never read whole; one that is missing,
// short or does not match its dictionary is not used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace qx::dic {

class ExactIndex {
 public:
  enum class Answer {
    kUnknown,  // the search must be run
    kAbsent,   // no line matches, and none begins with the word and a blank
    kFound,    // the search finds the line feed at *offset
  };
  ExactIndex() = default;
  ExactIndex(const ExactIndex&) = delete;
  ExactIndex& operator=(const ExactIndex&) = delete;
  ~ExactIndex();

  // Maps the index of the dictionary file at dic_path when it belongs to
  // it: data holds the first data_size bytes of the file (file_size bytes
  // long), whose article area is [article_offset, index_offset), read
  // through windows of window bytes. False, with nothing kept, otherwise.
  bool Open(const char* dic_path, const char* data, size_t data_size, int64_t file_size,
            int32_t article_offset, int32_t index_offset, int32_t window);
  bool IsOpen() const { return slots_ != nullptr; }

  // The answer for an exact search of word (len bytes, its search hash
  // hash) by halves in [begin, end) of the data. With kFound, *window is
  // the start of the first window of the range's reading that holds the
  // whole key ("\nword*") at *offset, or -1 when the index does not tell.
  Answer Find(const char* word, size_t len, uint32_t hash, int32_t begin, int32_t end, int64_t* offset,
              int32_t* window);

 private:
  // The slots and windows of the region for the range [begin, end); false
  // when the index has none.
  struct Region {
    uint32_t from, to;                // slots
    uint32_t window_from, window_to;  // windows
  };
  bool RegionOf(int32_t begin, int32_t end, Region* region);
  // The first of the region's windows that reaches key_end, or -1.
  int32_t WindowOf(const Region& region, int64_t key_end) const;

  void* map_ = nullptr;
  size_t map_size_ = 0;
  const uint32_t* regions_ = nullptr;  // quadruples, one more than region_count_
  uint32_t region_count_ = 0;
  const uint32_t* slots_ = nullptr;
  const uint32_t* windows_ = nullptr;  // NULL when made for another window size
  int32_t window_ = 0;
  const char* data_ = nullptr;
  int32_t article_offset_ = 0;
  int32_t index_offset_ = 0;
  // The region found last: searches come in runs in one range.
  int32_t last_begin_ = -1, last_end_ = -1;
  Region last_{};
};

// The file offset of the read window that follows a full window of window
// bytes at start: its last line, unfinished, is carried into the next one,
// unless that line is the window's only one. data holds the window.
int32_t NextWindowStart(const char* data, int32_t start, int32_t window);

// Where the index of the dictionary at dic_path stands.
std::string ExactIndexPath(const std::string& dic_path);

// Builds the index file's image for a dictionary laid out as for Open.
// search tells for a word (len bytes) whether its exact search is made by
// halves and, if so, the range [*begin, *end) searched and what the search
// finds: the line feed's offset, or -1. False, with nothing built, when the
// dictionary is too large for the index.
using ExactSearch =
    std::function<bool(const char* word, size_t len, int32_t* begin, int32_t* end, int64_t* found)>;
bool BuildExactIndex(const char* data, size_t data_size, int64_t file_size, int32_t article_offset,
                     int32_t index_offset, int32_t window, const ExactSearch& search, std::string* image);

}  // namespace qx::dic
