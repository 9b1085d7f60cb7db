// A dictionary file through the loader, in file and memory mode, and the
// search: exact and prefix searches of fixed words and of headwords read
// from the file, and walks with dicnext; each search is done twice and must
// give the same lines. The index of exact searches the compiler would write
// beside the file must change none of them.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/dic_exact_index.h"
#include "kernel/dic_format.h"
#include "kernel/dic_search.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

const char* const kWords[] = {"a",     "ab",  "abc", "about", "be",  "cat",      "cats",  "the",   "zz",
                              "zebra", "1st", "12",  "x-ray", "a b", "\240\241", "\205b", "word*", ""};

// The lines a search of word and its walk give, in each mode, and where a
// file-mode search left the reading: the line's place in the window and
// what is still to be read.
std::vector<std::string> Search(DIC_HANDLE* dic, const char* word) {
  std::vector<std::string> lines;
  for (short mode : {0, 1, 2, -1}) {
    const char* line = dicfind(dic, word, mode);
    if (line != nullptr && !dic->in_memory)
      lines.push_back(std::to_string(line - dic->buffer) + "/" + std::to_string(dic->read_pos) + "/" +
                      std::to_string(dic->remaining));
    for (int n = 0; line != nullptr && *line != '\0' && n < 12; ++n) {
      lines.emplace_back(line);
      line = dicnext(dic);
    }
    lines.emplace_back("-");
  }
  return lines;
}

// A search done again ends as the first one did: the dictionary remembers
// searches and ends a repeated one from what it remembered.
void SearchTwice(DIC_HANDLE* dic, const char* word) {
  if (Search(dic, word) != Search(dic, word)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 20) return 0;
  const std::string path = qxfuzz::ScratchPath("fuzz.dic");
  if (!qxfuzz::WriteFile(path, data, size)) return 0;
  const std::string index_path = qx::dic::ExactIndexPath(path);
  std::remove(index_path.c_str());
  DIC_HEADER header;
  dic_open_file_header(path.c_str(), &header, nullptr);
  std::vector<std::string> heads;
  for (short mode : {0, 1}) {
    DIC_HANDLE* dic = dicopen(path.c_str(), mode);
    if (dic == nullptr) continue;
    // Headwords from the file's first lines.
    heads.clear();
    const char* line = dicfind(dic, nullptr, 0);
    for (int n = 0; line != nullptr && *line != '\0' && n < 200; ++n) {
      if (n % 20 == 0) {
        const char* star = std::strchr(line, '*');
        heads.emplace_back(line, star != nullptr ? static_cast<size_t>(star - line) : std::strlen(line));
      }
      line = dicnext(dic);
    }
    for (const char* word : kWords) SearchTwice(dic, word);
    for (const std::string& word : heads) SearchTwice(dic, word.c_str());
    for (unsigned c = 'a'; c <= 'z'; ++c) {
      LetterOffsetX(dic, static_cast<unsigned char>(c));
      LetterNumberX(dic, static_cast<unsigned char>(c));
    }
    dicclose(dic);
  }
  std::string image;
  if (qx::dic::BuildExactIndexOf(path.c_str(), &image)) {
    DIC_HANDLE* plain = dicopen(path.c_str(), 0);
    if (qxfuzz::WriteFile(index_path, image)) {
      DIC_HANDLE* indexed = dicopen(path.c_str(), 0);
      if (plain != nullptr && indexed != nullptr) {
        for (const char* word : kWords)
          if (Search(plain, word) != Search(indexed, word)) __builtin_trap();
        for (const std::string& word : heads)
          for (const std::string& probe : {word, word + " ", word.substr(0, word.size() / 2)})
            if (Search(plain, probe.c_str()) != Search(indexed, probe.c_str())) __builtin_trap();
      }
      dicclose(indexed);
    }
    dicclose(plain);
    std::remove(index_path.c_str());
  }
  return 0;
}
