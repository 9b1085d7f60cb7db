// The lines of a changes buffer ("key" or "key=replacement", CR LF after
// each) compiled for replacing keys in words: the keys are filed by their
// first character, in line order, so a character is tried only against the
// keys that begin with it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qx {

class ChangeTable {
 public:
  // Compiles the lines of text (which may begin with CR LF). Throws
  // std::bad_alloc when memory runs out.
  explicit ChangeTable(const char* text);

  // True when the table was compiled from this text.
  bool CompiledFrom(const char* text) const;

  // What ChangeWord does with the lines: copies text into output (size
  // bytes, always terminated), replacing every key met by its replacement,
  // or dropping it when its line has none. At each position the keys are
  // tried in line order; after a dropped key only the keys of the following
  // lines are tried at the new position.
  char* Apply(const char* text, char* output, size_t size) const;

  // Whether a key stands anywhere in the n bytes at text (no NUL among
  // them), whole. When none does, Apply copies them as they are.
  bool MayChange(const char* text, size_t n) const;

 private:
  struct Key {
    uint32_t key;  // offset of the key in source_
    uint32_t key_len;
    uint32_t replacement;  // offset of the replacement in source_
    uint32_t replacement_len;
    bool replaces;  // the line has '=' after the key
  };
  std::string source_;
  std::vector<Key> keys_;                  // in line order, empty keys left out
  size_t shortest_ = SIZE_MAX;             // the length of the shortest key
  std::vector<uint32_t> by_first_;         // key numbers grouped by first character, rising
  std::array<uint32_t, 257> first_begin_;  // where each character's numbers begin in by_first_
  // Bit (first << 8 | second) is set when a key can begin with these two
  // characters (a key of one character allows every second one): most
  // positions of a word are passed over with one test.
  std::array<uint64_t, 1024> pairs_{};
};

}  // namespace qx
