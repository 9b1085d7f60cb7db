// The table of a dictionary's remembered searches: recent searches through
// the group index, with where they ended, so a word that a text repeats is
// found again without the index or the windows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace qx::dic {

class RememberedSearches {
 public:
  // How an indexed search ended: whether it found a line and, if so, the
  // window it copied that holds the line and the bytes of the group left
  // after that window (reading goes on at start + total).
  struct Outcome {
    int32_t start;      // file offset of the window's first byte
    int32_t remaining;  // bytes of the group not yet read
    uint16_t skip;      // the line feed's place in the window
    uint16_t total;     // the window's length (a window is at most 32767 bytes)
    bool found;
    bool without_blank_line;  // a miss that showed no line begins with the word and a blank
  };
  // A search of the word (len bytes) in mode, with its hash worked out
  // once for Recall and Remember. The word is not copied.
  struct Search {
    const char* word;
    size_t len;
    short mode;
    uint32_t hash;
  };
  static Search Of(const char* word, size_t len, short mode);
  // The outcome remembered for the search, or NULL. Searches of words up
  // to kWordMax bytes are remembered, up to a few thousand of them; then
  // the table starts afresh.
  const Outcome* Recall(const Search& search) const;
  void Remember(const Search& search, const Outcome& outcome);
  const Outcome* Recall(const char* word, size_t len, short mode) const {
    return Recall(Of(word, len, mode));
  }
  void Remember(const char* word, size_t len, short mode, const Outcome& outcome) {
    Remember(Of(word, len, mode), outcome);
  }
  static constexpr size_t kWordMax = 22;

 private:
  struct Recalled {
    Outcome outcome;
    uint8_t len;
    int8_t mode;
    char word[kWordMax];
    // The slot holds the search of the word (len bytes) in mode.
    bool Holds(const char* search_word, size_t search_len, short search_mode) const;
  };
  // The remembered searches stand one after another in blocks, in the
  // order they were made, so a text's searches touch no more memory than
  // they fill; a small open table of their numbers finds them. Each entry
  // of the table holds the number plus one in its low 16 bits (0 for an
  // empty entry) and the high 16 bits of the search's hash, so a lookup
  // compares a word only when those agree.
  const Recalled& RecalledAt(size_t number) const { return blocks_[number / kBlock][number % kBlock]; }
  Recalled& RecalledAt(size_t number) { return blocks_[number / kBlock][number % kBlock]; }
  // The entry of the table that holds the search, or the empty entry where
  // it would go.
  size_t Place(const Search& search) const;
  // Enters the remembered search of number, whose hash is hash, into the
  // table.
  void Enter(size_t number, uint32_t hash);
  // Makes the table twice as large (or the first one) and enters the
  // remembered searches anew; false when no memory can be had.
  bool Grow();
  // Makes room for one more search: grows the table, or empties it when it
  // is full at its largest; false when no memory can be had. The table's
  // entries may move.
  bool MakeRoom();
  // A slot for a new search, numbered count_; false when no memory can be
  // had.
  bool NewSlot(const Search& search);
  static constexpr size_t kBlock = 256;
  struct FreeBlock {
    void operator()(void* block) const { std::free(block); }
  };
  std::vector<std::unique_ptr<Recalled[], FreeBlock>> blocks_;
  std::unique_ptr<uint32_t[], FreeBlock> table_;  // zeroed from calloc
  size_t table_size_ = 0;                         // entries of the table, a power of two
  size_t count_ = 0;                              // searches remembered, numbered from 0
};

}  // namespace qx::dic
