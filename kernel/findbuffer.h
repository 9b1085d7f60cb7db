// A small word file held in memory: lines of "key" or "key=replacement".
//
// The text sits in one block with CR LF in front of the first line and after
// the last, so every line, the first included, is found by a plain substring
// search for LF + key + CR (or + '='). Files are read with any line ends and
// held (and saved) with CR LF. Every write is bounded by the block's
// capacity.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/qx_export.h"

namespace qx {
class ChangeTable;
}

constexpr uint16_t kFindBufferDefaultSize = 16100;
constexpr size_t kFindBufferFileLimit = 16000;  // files and texts stay below
constexpr size_t kFindBufferMaxText = kFindBufferFileLimit - 1;

class QX_EXPORT CFindBuffer {
 public:
  explicit CFindBuffer(short tag = 0);
  virtual ~CFindBuffer();
  CFindBuffer(const CFindBuffer&) = delete;  // owns its block
  CFindBuffer& operator=(const CFindBuffer&) = delete;

  // 0 = the default size. 1 done or a block exists; 0 no memory.
  short Allocate(uint16_t size = 0);
  short Free();
  char* Clear();
  char* GetBuffer();

  // Status: 0 done, 195 cannot open/create/write, 196 bad argument or no
  // buffer, 202 file too large or short read. Save gives 1 without a block.
  short Load(const char* name);
  short Save(const char* name);

  short SetBuffer(const char* text);
  short Concat(const char* text);
  short Add(const char* word);
  short Add(const char* word, const char* replacement);
  // Mode 0: a line that is the word; 1: a line "word=..."; other: a line
  // that begins with the word. Returns the line in the text, or NULL.
  char* Find(const char* word, short mode);
  short Find(const char* word);
  // Outputs hold size bytes and are cut to fit. A NULL output is allowed
  // where noted; GetWordFor, First and Next then return the key's position
  // in the text instead of the output.
  char* Replace(const char* word, char* output, size_t size);
  char* GetWordFor(const char* line, char* output, size_t size);
  char* GetWordTo(const char* line, char* output, size_t size);
  char* First(char* output, size_t size);
  char* Next(char* output, size_t size);

  // The lines compiled for ChangeWord; compiled again when the text has
  // changed since. NULL without a block or without memory.
  const qx::ChangeTable* CompiledChanges();

  short GetModified() const { return modified; }
  short SetModified(short value) { return modified = value; }
  short GetCorrected() const { return corrected; }
  short SetCorrected(short value) { return corrected = value; }

 private:
  // The constructor's argument (the engine gives 0 to its not-words buffer,
  // 1 to its changes buffer): kept, never read.
  [[maybe_unused]] int16_t tag;
  int16_t modified;
  int16_t corrected;
  uint16_t capacity;
  char* cursor;
  char* text;
  char* block;
  std::unique_ptr<qx::ChangeTable> change_table;
};

// The two exported file functions carry reserved names; the kernel's own
// code calls these implementations.
namespace qx {
// Reads a whole file (below 16000 bytes) into destination, which holds
// size bytes, followed by two NULs.
short LoadBuffer(const char* name, char* destination, size_t size);
short SaveBuffer(const char* name, const char* text);
}  // namespace qx

QX_API char* qx_comm_find_word_in_buffer(const char* text, const char* word, short mode);

namespace qx {
// The words that qx_comm_find_word_in_buffer(text, word, 0) finds in a
// buffer text, gathered into a set: each stretch between a LF and the CR
// that ends it. The set is gathered again whenever the text differs from
// the one it was gathered from.
class BufferWordSet {
 public:
  // The same answer as qx_comm_find_word_in_buffer(text, word, 0) != NULL.
  bool Contains(const char* text, const char* word);
  // The same for the first n bytes of word, which hold no NUL.
  bool Contains(const char* text, const char* word, size_t n);

  // While a Held lives, a text found unchanged once is taken as unchanged
  // at its address: the owner of the text knows that nothing writes it
  // meanwhile (while one sentence is cut into words), and the whole text
  // is not compared again at every word. Helds may nest.
  class Held {
   public:
    explicit Held(BufferWordSet& set) : set_(set) { ++set_.holds_; }
    ~Held() {
      if (--set_.holds_ == 0) set_.held_text_ = nullptr;
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

   private:
    BufferWordSet& set_;
  };

 private:
  bool Gather(const char* text);

  std::string source_;
  bool gathered_ = false;
  int holds_ = 0;                            // Helds alive
  const char* held_text_ = nullptr;          // the text found unchanged under them
  std::vector<std::string_view> words_;      // views into source_, by first byte
  std::array<uint32_t, 257> first_begin_{};  // where each first byte's words begin
  std::bitset<256> after_line_feed_;         // the bytes that follow a LF in the text
};
}  // namespace qx
// Copies text into output (size bytes, always terminated), replacing every
// key of the buffer met in it by its replacement (or dropping it when the
// line has none). Input and output must not overlap.
QX_API char* ChangeWord(CFindBuffer* buffer, const char* text, char* output, size_t size);
