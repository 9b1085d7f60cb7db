/*
 * Keeps a word list as CR LF separated lines in one block that begins with CR LF, so every line,
 * the first included, follows a LF and a search for LF + word + CR or '=' finds it whole.
 * CFindBuffer owns that block: it is allocated on first use, filled by Load, SetBuffer, Concat or
 * Add, searched by Find and Replace, walked by First and Next, and compiled into a qx::ChangeTable
 * that ChangeWord applies to a text, with a walk of the lines as fallback. BufferWordSet answers
 * the same whole-word question from a set gathered once per text. LoadBuffer and SaveBuffer move a
 * whole small file in and out of a caller's buffer.
 */
#include "kernel/findbuffer.h"

#include <sys/types.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "kernel/byte_class.h"
#include "kernel/byte_groups.h"
#include "kernel/change_table.h"
#include "kernel/text_copy.h"
#include "kernel/utils.h"

namespace {

constexpr short kDone = 0;
constexpr short kCannotOpen = 195;
constexpr short kBadArgument = 196;
constexpr short kTooLarge = 202;

constexpr size_t kMaxConcat = 512;
constexpr size_t kMaxAddWord = 255;
// The 260 bytes bound a searchable word to 257 bytes.
constexpr size_t kSearchKeySize = 260;  // LF + word + CR/'=' + NUL

bool IsWhite(char c) { return qx::IsWhite(static_cast<unsigned char>(c)); }

void Empty(char* out, size_t size) {
  if (out != nullptr && size > 0) out[0] = '\0';
}

// Line ends as the block keeps them: LF, CR LF and CR all become CR LF.
std::string NormalizeLineEnds(const char* data, size_t n) {
  std::string out;
  out.reserve(n + n / 8);
  for (size_t i = 0; i < n; ++i) {
    char c = data[i];
    if (c == '\r') {
      // A CR LF pair counts as one line end, so "a\nb\rc\r\n" becomes "a\r\nb\r\nc\r\n".
      if (i + 1 < n && data[i + 1] == '\n') ++i;
      out += "\r\n";
    } else if (c == '\n') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

// Reads a whole file of fewer than kFindBufferFileLimit bytes.
short ReadSmallFile(const char* name, std::string* data) {
  int handle = qx_misc_file_open(name, 0);
  if (handle < 0) return kCannotOpen;
  off_t size = qx_misc_file_lseek(handle, 0, SEEK_END);
  if (size < 0 || qx_misc_file_lseek(handle, 0, SEEK_SET) != 0) {
    qx_misc_file_close(handle);
    return kCannotOpen;
  }
  if (static_cast<size_t>(size) >= kFindBufferFileLimit) {
    qx_misc_file_close(handle);
    return kTooLarge;
  }
  data->assign(static_cast<size_t>(size), '\0');
  ssize_t got = size > 0 ? qx_misc_file_read(handle, data->data(), data->size()) : 0;
  qx_misc_file_close(handle);
  // A short read, as from a file that changes after the seek, gives kTooLarge as well.
  if (got != size) return kTooLarge;
  return kDone;
}

}  // namespace

namespace qx {

short LoadBuffer(const char* name, char* destination, size_t size) {
  if (name == nullptr || destination == nullptr) return kBadArgument;
  std::string data;
  short status = ReadSmallFile(name, &data);
  if (status != kDone) return status;
  // Two NULs end the copy, so the file needs two spare bytes: a 10-byte file needs a size of at
  // least 12.
  if (data.size() + 2 > size) return kTooLarge;
  std::memcpy(destination, data.data(), data.size());
  destination[data.size()] = '\0';
  destination[data.size() + 1] = '\0';
  return kDone;
}

short SaveBuffer(const char* name, const char* text) {
  if (name == nullptr || text == nullptr) return kBadArgument;
  int handle = qx_misc_file_create(name);
  if (handle < 0) return kCannotOpen;
  size_t n = std::strlen(text);
  ssize_t written = qx_misc_file_write(handle, text, n);
  int closed = qx_misc_file_close(handle);
  // Success needs every byte written and a clean close; either failure gives kCannotOpen.
  return written == static_cast<ssize_t>(n) && closed == 0 ? kDone : kCannotOpen;
}

}  // namespace qx

// Returns a pointer to the word's line just past its LF, or nullptr. Mode 0 matches a line that is
// exactly the word, mode 1 a line word=..., any other mode a line that merely begins with the
// word. Example: "cat" in mode 0 finds "\r\ncat\r\n" but not "cats" or "cat=dog". A word on the
// first line is found only when the text begins with a line end.
char* qx_comm_find_word_in_buffer(const char* text, const char* word, short mode) {
  if (text == nullptr || word == nullptr || word[0] == '\0') return nullptr;
  size_t n = std::strlen(word);
  // The key is LF + word + one mark in a 260-byte key: a longer word simply
  // is not found.
  if (n + 3 > kSearchKeySize) return nullptr;
  char key[kSearchKeySize];
  key[0] = '\n';
  std::memcpy(key + 1, word, n);
  size_t k = n + 1;
  if (mode == 0) {
    key[k++] = '\r';
  } else if (mode == 1) {
    key[k++] = '=';
  }
  key[k] = '\0';
  const char* hit = std::strstr(text, key);
  // hit + 1 steps over the key's LF, so the result points at the word itself.
  return hit ? const_cast<char*>(hit + 1) : nullptr;
}

namespace {

// The search of the text for the first n bytes of word, as a whole word.
bool TextHolds(const char* text, const char* word, size_t n) {
  if (n + 3 > kSearchKeySize) return false;  // longer than any key
  char whole[kSearchKeySize];
  std::memcpy(whole, word, n);
  whole[n] = '\0';
  return qx_comm_find_word_in_buffer(text, whole, 0) != nullptr;
}

}  // namespace

bool qx::BufferWordSet::Contains(const char* text, const char* word) {
  return word != nullptr && Contains(text, word, std::strlen(word));
}

bool qx::BufferWordSet::Contains(const char* text, const char* word, size_t n) {
  if (text == nullptr || word == nullptr || n == 0) return false;
  // The set is reused when gathered from this text: by pointer alone when holds_ is positive and
  // the pointer is the last one seen, otherwise by comparing contents with the copy in source_.
  // The pointer shortcut takes text at an unchanged pointer as unchanged.
  const bool current =
      gathered_ && ((holds_ > 0 && text == held_text_) || std::strcmp(source_.c_str(), text) == 0);
  // A failed gather leaves gathered_ false, so the text answers now and the next call gathers
  // again.
  if (!current && !Gather(text)) return TextHolds(text, word, n);
  if (holds_ > 0) held_text_ = text;
  // Both the set and the search of the text find a word only behind a LF:
  // most words begin with a byte that follows none.
  const auto first = static_cast<unsigned char>(word[0]);
  if (!after_line_feed_[first]) return false;
  // A word with a line end in it can match across lines: the text answers.
  // LF, VT, FF and CR are neighbouring codes: a word with VT or FF also
  // takes the search of the text, which answers alike.
  for (size_t i = 0; i < n; ++i) {
    // The unsigned difference maps bytes 10 to 13 onto 0 to 3 and any other byte above 3; a tab
    // (9) becomes 255.
    if (static_cast<unsigned char>(word[i] - '\n') <= '\r' - '\n') return TextHolds(text, word, n);
  }
  // Keeps the key search's length limit, so both answer alike for very long words.
  if (n + 3 > kSearchKeySize) return false;
  // Only the words sharing the first byte, the range that first_begin_ gives for it, are compared.
  for (uint32_t i = first_begin_[first]; i < first_begin_[first + 1]; ++i) {
    if (words_[i].size() == n && std::memcmp(words_[i].data(), word, n) == 0) return true;
  }
  return false;
}

bool qx::BufferWordSet::Gather(const char* text) {
  words_.clear();
  gathered_ = false;
  try {
    source_ = text;
    const char* s = source_.c_str();
    std::vector<std::string_view> found;
    after_line_feed_.reset();
    // Each LF marks the byte after it, even the terminator when the text ends in LF; the line runs
    // to the next CR, LF or end.
    for (const char* p = std::strchr(s, '\n'); p != nullptr;) {
      after_line_feed_.set(static_cast<unsigned char>(p[1]));
      const char* q = p + 1;
      while (*q != '\0' && *q != '\r' && *q != '\n') ++q;
      // Only a nonempty line closed by CR counts, the same lines the key LF + word + CR matches in
      // the text.
      if (*q == '\r' && q > p + 1) found.emplace_back(p + 1, static_cast<size_t>(q - p - 1));
      p = *q == '\0' ? nullptr : std::strchr(q, '\n');
    }
    words_.clear();
    for (uint32_t i : GroupByByte(
             found.size(), [&](size_t k) { return found[k][0]; }, first_begin_))
      words_.push_back(found[i]);
  } catch (const std::bad_alloc&) {
    words_.clear();
    first_begin_.fill(0);
    source_.clear();
    return false;
  }
  gathered_ = true;
  return true;
}

CFindBuffer::CFindBuffer(short t)
    : tag(t), modified(0), corrected(0), capacity(0), cursor(nullptr), text(nullptr), block(nullptr) {}

CFindBuffer::~CFindBuffer() { Free(); }

short CFindBuffer::Allocate(uint16_t size) {
  // An existing block is kept whatever size is asked.
  if (block != nullptr) return 1;
  if (size == 0) size = kFindBufferDefaultSize;
  if (size < 3) return 0;  // no room for the leading CR LF
  block = static_cast<char*>(std::calloc(size, 1));
  if (block == nullptr) return 0;
  capacity = size;
  text = block;
  // The leading CR LF puts a LF before the first line, which the key search needs; calloc leaves
  // the rest zero.
  std::strcpy(text, "\r\n");
  cursor = text + 2;
  return 1;
}

short CFindBuffer::Free() {
  std::free(block);
  block = nullptr;
  text = nullptr;
  cursor = nullptr;
  capacity = 0;
  modified = 0;
  corrected = 0;
  return 0;
}

// Resets the text to its lead but leaves modified as it is and keeps the block's size.
char* CFindBuffer::Clear() {
  if (block == nullptr && !Allocate(0)) return nullptr;
  text = block;
  std::strcpy(text, "\r\n");
  cursor = text + 2;
  return text;
}

char* CFindBuffer::GetBuffer() {
  if (block == nullptr && !Allocate(0)) return nullptr;
  return block;
}

short CFindBuffer::Load(const char* name) {
  modified = 0;
  // The buffer is emptied before any check, so a null name or a failed read still leaves only the
  // lead.
  if (Clear() == nullptr) return kBadArgument;
  if (name == nullptr) return kBadArgument;
  std::string data;
  short status = ReadSmallFile(name, &data);
  if (status != kDone) return status;
  // A NUL in the file ends the text, as it would in the block.
  data.resize(strnlen(data.c_str(), data.size()));
  std::string lines = NormalizeLineEnds(data.data(), data.size());
  // Room for the leading CR LF, the lines, a final CR LF and the NUL.
  if (lines.size() > kFindBufferMaxText || 2 + lines.size() + 3 > capacity) return kTooLarge;
  std::memcpy(text + 2, lines.data(), lines.size());
  size_t n = 2 + lines.size();
  text[n] = '\0';
  // An empty file leaves n at 2 and the lead alone; otherwise trailing white bytes go and CR LF
  // closes the last line so a mode-0 search finds it.
  if (n >= 3) {
    while (n > 0 && IsWhite(text[n - 1])) --n;
    text[n++] = '\r';
    text[n++] = '\n';
    text[n] = '\0';
  }
  return kDone;
}

short CFindBuffer::Save(const char* name) {
  char* p = GetBuffer();
  if (p == nullptr) return 1;
  while (*p != '\0' && IsWhite(*p)) ++p;
  // An all-white text is not written; after a write attempt modified is cleared whether it
  // succeeded or not.
  if (*p == '\0') return kBadArgument;
  short status = qx::SaveBuffer(name, p);
  modified = 0;
  return status;
}

short CFindBuffer::SetBuffer(const char* src) {
  if (src == nullptr) return 0;
  size_t n = std::strlen(src);
  if (n > kFindBufferMaxText) return 0;
  bool has_lead = src[0] == '\r' && src[1] == '\n';
  // Without a block Clear would allocate the default size, so that is the room checked.
  size_t room = block != nullptr ? capacity : kFindBufferDefaultSize;
  // Tested before the old content is cleared.
  if ((has_lead ? 0 : 2) + n + 1 > room) return 0;
  if (Clear() == nullptr) return 0;
  // A text already starting with CR LF replaces the lead, otherwise it follows it; "a\r\n" then
  // takes 2 + 3 + 1 = 6 bytes.
  std::memcpy(has_lead ? text : text + 2, src, n + 1);
  modified = 1;
  return 1;
}

short CFindBuffer::Concat(const char* add) {
  if (add == nullptr || add[0] == '\0') return 0;
  size_t n = std::strlen(add);
  // Appends raw bytes with no line end and no duplicate test, and leaves modified unchanged; -1
  // means no block, 0 a refusal.
  if (n >= kMaxConcat) return 0;
  if (GetBuffer() == nullptr) return -1;
  size_t have = std::strlen(text);
  if (have + n >= kFindBufferFileLimit || have + n + 1 > capacity) return 0;
  std::memcpy(text + have, add, n + 1);
  return 1;
}

short CFindBuffer::Add(const char* word) {
  if (word == nullptr || word[0] == '\0') return 0;
  if (GetBuffer() == nullptr) return -1;
  // A word already present as a line of its own gives 1 and adds nothing.
  if (qx_comm_find_word_in_buffer(text, word, 0) != nullptr) return 1;
  size_t n = std::strlen(word);
  size_t have = std::strlen(text);
  if (n >= kMaxAddWord || have + n >= kFindBufferFileLimit || have + n + 3 > capacity) return 0;
  const char* b = word;
  const char* e = word + n;
  while (b < e && IsWhite(*b)) ++b;
  while (e > b && IsWhite(e[-1])) --e;
  // White bytes only reject an all-white word; the word is stored untrimmed.
  if (b == e) return 0;
  // The new line is found later only if the text before it ends with a LF, as after Clear, Load or
  // an earlier Add.
  std::memcpy(text + have, word, n);
  std::strcpy(text + have + n, "\r\n");
  return 1;
}

short CFindBuffer::Add(const char* word, const char* replacement) {
  if (word == nullptr || replacement == nullptr) return 0;
  if (GetBuffer() == nullptr) return -1;
  // The duplicate test is a mode-0 search, so it sees only a line holding the bare word; an
  // existing word=... line does not count. An empty word makes a line "=replacement".
  if (word[0] != '\0' && qx_comm_find_word_in_buffer(text, word, 0) != nullptr) return 1;
  size_t have = std::strlen(text);
  size_t wn = std::strlen(word);
  size_t rn = std::strlen(replacement);
  // The whole line counts: word, '=', replacement and CR LF.
  size_t total = have + wn + 1 + rn + 2;
  // total + 1 leaves room for the NUL: 10 bytes held plus "ab=cd" needs 10 + 2 + 1 + 2 + 2 + 1 =
  // 18.
  if (total > kFindBufferMaxText || total + 1 > capacity) return 0;
  char* p = text + have;
  std::memcpy(p, word, wn);
  p[wn] = '=';
  std::memcpy(p + wn + 1, replacement, rn);
  std::strcpy(p + wn + 1 + rn, "\r\n");
  return 1;
}

char* CFindBuffer::Find(const char* word, short mode) {
  // Searches block, which text equals once allocated; with no block the search gives nullptr.
  return qx_comm_find_word_in_buffer(block, word, mode);
}

short CFindBuffer::Find(const char* word) { return Find(word, 0) != nullptr ? 1 : 0; }

char* CFindBuffer::Replace(const char* word, char* output, size_t size) {
  Empty(output, size);
  if (GetBuffer() == nullptr) return nullptr;
  char* line = qx_comm_find_word_in_buffer(text, word, 1);
  if (line == nullptr) return nullptr;
  // The replacement starts after the word and its '=' and is copied up to the CR; line
  // "colour=color" gives "color". The returned pointer lies inside the buffer.
  char* rep = line + std::strlen(word) + 1;
  qx::CopyText(output, size, rep, std::strcspn(rep, "\r"));
  ++corrected;
  return rep;
}

char* CFindBuffer::GetWordFor(const char* line, char* output, size_t size) {
  // A null line hands back output untouched; a line at the end of the text gives nullptr.
  if (line == nullptr) return output;
  if (*line == '\n') ++line;
  if (*line == '\0') return nullptr;
  size_t n = std::strcspn(line, "=\r");
  // Without output the result is the line itself in the buffer, not a copy of the key.
  if (output == nullptr) return const_cast<char*>(line);
  qx::CopyText(output, size, line, n);
  return output;
}

char* CFindBuffer::GetWordTo(const char* line, char* output, size_t size) {
  Empty(output, size);
  if (line == nullptr) return nullptr;
  if (*line == '\n') ++line;
  const char* end = line + std::strcspn(line, "=\r");
  // A line without '=' has no replacement.
  if (*end != '=') return nullptr;
  const char* rep = end + 1;
  qx::CopyText(output, size, rep, std::strcspn(rep, "\r"));
  return const_cast<char*>(rep);
}

char* CFindBuffer::First(char* output, size_t size) {
  Empty(output, size);
  if (GetBuffer() == nullptr) return nullptr;
  cursor = text + 2;
  return GetWordFor(cursor, output, size);
}

char* CFindBuffer::Next(char* output, size_t size) {
  Empty(output, size);
  if (cursor == nullptr) return nullptr;
  char* cr = std::strchr(cursor, '\r');
  if (cr == nullptr) return nullptr;
  // The cursor lands on the LF after the CR, which GetWordFor steps over; past the last CR LF it
  // meets the terminator and gives nullptr.
  cursor = cr + 1;
  return GetWordFor(cursor, output, size);
}

const qx::ChangeTable* CFindBuffer::CompiledChanges() {
  const char* lines = GetBuffer();
  if (lines == nullptr) return nullptr;
  // The table is rebuilt whenever it is missing or reports that it was not compiled from the lines
  // now held.
  if (change_table == nullptr || !change_table->CompiledFrom(lines)) {
    change_table.reset();
    try {
      change_table = std::make_unique<qx::ChangeTable>(lines);
    } catch (const std::bad_alloc&) {
      // No table stays after a failure, so ChangeWord walks the lines and a later call tries
      // again.
      return nullptr;
    }
  }
  return change_table.get();
}

char* ChangeWord(CFindBuffer* buffer, const char* src, char* output, size_t size) {
  if (output == nullptr || size == 0) return output;
  // The compiled table gives the same text as the walk of the lines below,
  // which stays for a buffer whose table cannot be built.
  if (buffer != nullptr) {
    if (const qx::ChangeTable* table = buffer->CompiledChanges()) return table->Apply(src, output, size);
  }
  char* out = output;
  char* out_end = output + size - 1;  // room for the terminator
  // Without a buffer the source is copied through unchanged, cut to fit.
  const char* lines = buffer ? buffer->GetBuffer() : nullptr;
  if (src == nullptr) src = "";
  if (lines != nullptr && lines[0] == '\r' && lines[1] == '\n') lines += 2;
  const char* p = src;
  while (*p != '\0' && out < out_end) {
    bool replaced = false;
    // Keys are tried in line order; an empty key never matches.
    for (const char* line = lines; line != nullptr && *line != '\0' && *p != '\0';) {
      size_t key_len = std::strcspn(line, "=\r");
      const char* line_end = line + std::strcspn(line, "\r");
      // Example: with lines "ph=f" and "x", "phlox" gives "flo": "ph" is replaced, then "x" is
      // dropped.
      if (key_len > 0 && std::strncmp(p, line, key_len) == 0) {
        p += key_len;
        if (line[key_len] == '=') {
          const char* rep = line + key_len + 1;
          size_t n = static_cast<size_t>(line_end - rep);
          size_t room = static_cast<size_t>(out_end - out);
          // A replacement longer than the room left is cut; the output always ends in a NUL.
          if (n > room) n = room;
          std::memcpy(out, rep, n);
          out += n;
          replaced = true;
          break;
        }
        // Without a replacement the key is dropped; only the following
        // keys are tried at the new position.
      }
      line = *line_end == '\r' ? line_end + 1 : line_end;
      if (*line == '\n') ++line;
    }
    // A byte that starts no key is copied as it is.
    if (!replaced && *p != '\0' && out < out_end) {
      *out++ = *p++;
    }
  }
  *out = '\0';
  return output;
}
