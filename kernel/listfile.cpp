#include "kernel/listfile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kernel/charclass.h"
#include "kernel/strlex.h"

namespace {

constexpr short kDone = 0;
constexpr short kCannotOpen = kListCannotOpen;
constexpr short kBadArgument = 196;
constexpr size_t kMaxListWord = 79;
constexpr char kListDelimiters[] = " \t\r\n";

// Reads one piece of a line, as fgets with a limit of kListLineSize would:
// at most 79 characters, ending after the line end. LF, CR LF and CR all end
// a line and are given back as one LF.
char* ReadPiece(FILE* file, char* line) {
  size_t n = 0;
  while (n < kListLineSize - 1) {
    int c = std::fgetc(file);
    if (c == EOF) break;
    if (c == '\r') {
      int next = std::fgetc(file);
      if (next != '\n' && next != EOF) std::ungetc(next, file);
      c = '\n';
    }
    line[n++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  line[n] = '\0';
  return n > 0 ? line : nullptr;
}

bool IsUsedLine(const char* line) {
  unsigned char c = static_cast<unsigned char>(line[0]);
  return isoemalpha(c) || isruoemalpha(c);
}

int AsciiUpper(unsigned char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

bool EqualsIgnoringAsciiCase(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    if (AsciiUpper(static_cast<unsigned char>(*a)) != AsciiUpper(static_cast<unsigned char>(*b)))
      return false;
  }
  return *a == *b;
}

char* CopyOut(char* output, size_t size, const char* text) {
  if (output != nullptr && size > 0 && text != nullptr) {
    size_t n = std::strlen(text);
    if (n > size - 1) n = size - 1;
    std::memcpy(output, text, n);
    output[n] = '\0';
  }
  return const_cast<char*>(text);
}

}  // namespace

tagLIST_ITEM* qx_comm_find_word_in_list(tagLIST_ITEM* items, const char* word, short mode) {
  if (items == nullptr || word == nullptr || word[0] == '\0') return nullptr;
  tagLIST_ITEM* item = items;
  for (; item->word != nullptr; ++item) {
    // Most items differ from the word in their first byte, which the
    // compare of a non-empty item tests first.
    if (mode == 0 && item->length > 0 && item->word[0] != word[0]) continue;
    bool match = mode == 0 ? std::strncmp(word, item->word, static_cast<size_t>(item->length)) == 0
                           : EqualsIgnoringAsciiCase(item->word, word);
    if (match) break;
  }
  return item;
}

CListFile::CListFile(short t) : tag(t), count(0), filled(0), length(0), current(nullptr), list(nullptr) {}

CListFile::~CListFile() {
  if (list != nullptr) FreeList();
}

short CListFile::Load(const char* name, const char* dir) {
  short status = LoadList(name);
  if (status != kDone && dir != nullptr && name != nullptr) {
    // Joined as a string: a long directory cannot overrun anything.
    status = LoadList((std::string(dir) + name).c_str());
  }
  return status;
}

short CListFile::LoadList(const char* name) {
  if (name == nullptr || name[0] == '\0') return kBadArgument;
  FILE* file = std::fopen(name, "r");
  if (file == nullptr) return kCannotOpen;
  char line[kListLineSize];
  int lines = 0;
  while (ReadPiece(file, line) != nullptr) {
    if (IsUsedLine(line) && lines < INT16_MAX - kListSpareItems) ++lines;
  }
  // A file that opens but cannot be read (a directory) cannot be opened
  // as a list; errno tells why.
  if (std::ferror(file)) {
    const int error = errno;
    std::fclose(file);
    errno = error;
    return kCannotOpen;
  }
  count = static_cast<int16_t>(lines);
  if (!AllocateList()) {
    std::fclose(file);
    return kBadArgument;
  }
  std::rewind(file);
  filled = 0;
  short status = kDone;
  // The second pass reads the same pieces as the first, so at most count
  // items are filled and the spare items keep the list terminated.
  while (filled < count && ReadPiece(file, line) != nullptr) {
    if (!IsUsedLine(line)) continue;
    short got = GetWord(line);
    if (got < 0) {
      status = kBadArgument;  // a copy could not be made: no silent short list
      break;
    }
    if (got > 0) ++filled;
  }
  std::fclose(file);
  if (status != kDone) FreeList();
  return status;
}

short CListFile::AllocateList() {
  if (count == 0) return 0;
  if (list != nullptr) FreeList();
  list = static_cast<tagLIST_ITEM*>(
      std::calloc(static_cast<size_t>(count) + kListSpareItems, sizeof(tagLIST_ITEM)));
  current = list;
  return list != nullptr ? 1 : 0;
}

short CListFile::FreeList() {
  if (list != nullptr) {
    for (tagLIST_ITEM* item = list; item->word != nullptr; ++item) {
      std::free(item->word);
      std::free(item->to);
    }
    std::free(list);
  }
  list = nullptr;
  current = nullptr;
  return 0;
}

short CListFile::GetWord(const char* line) {
  if (line == nullptr || list == nullptr || filled >= count) return 0;
  // Only an actual line end is cut; the lexer treats CR and LF as
  // delimiters anyway.
  std::string text = line;
  if (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  CStrLex lex(kListDelimiters);
  const char* word = lex.First(text.c_str(), nullptr, 0);
  if (word == nullptr) return 0;
  size_t word_len = static_cast<size_t>(lex.LastLen());
  if (word_len > kMaxListWord) return 0;
  length = static_cast<int16_t>(word_len);
  const char* to = lex.Next(nullptr, 0);
  size_t to_len = to != nullptr ? static_cast<size_t>(lex.LastLen()) : 0;
  tagLIST_ITEM* item = &list[filled];
  char* word_copy = strndup(word, word_len);
  char* to_copy = to != nullptr ? strndup(to, to_len) : nullptr;
  if (word_copy == nullptr || (to != nullptr && to_copy == nullptr)) {
    std::free(word_copy);
    std::free(to_copy);
    return -1;
  }
  item->word = word_copy;
  item->to = to_copy;
  item->length = length;
  return 1;
}

tagLIST_ITEM* CListFile::Find(const char* word, short mode) {
  if (word == nullptr || word[0] == '\0' || list == nullptr) return nullptr;
  current = qx_comm_find_word_in_list(list, word, mode);
  return current;
}

char* CListFile::GetWordFor(char* output, size_t size) {
  if (current == nullptr || current->word == nullptr) return nullptr;
  return CopyOut(output, size, current->word);
}

char* CListFile::GetWordTo(char* output, size_t size) {
  if (current == nullptr || current->word == nullptr || current->to == nullptr) return nullptr;
  return CopyOut(output, size, current->to);
}

char* CListFile::First(char* output, size_t size) {
  if (output != nullptr && size > 0) output[0] = '\0';
  current = list;
  return GetWordFor(output, size);
}

char* CListFile::Next(char* output, size_t size) {
  if (output != nullptr && size > 0) output[0] = '\0';
  if (current == nullptr || current->word == nullptr) return nullptr;
  ++current;
  return GetWordFor(output, size);
}
