// List files (the prefix lists) and word-buffer files (not-words and
// changes): loaded from the same bytes, searched, walked, and the changes
// applied to a text made of the file's own words.
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "kernel/change_table.h"
#include "kernel/findbuffer.h"
#include "kernel/listfile.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

const char* const kWords[] = {"ab", "an", "un", "xyz", "colour", "the", "a", ""};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 20000) return 0;
  const std::string path = qxfuzz::ScratchPath("words");
  if (!qxfuzz::WriteFile(path, data, size)) return 0;
  char out[128];

  CListFile list(0);
  if (list.Load(path.c_str(), nullptr) == 0) {
    for (const char* w : kWords) {
      list.Find(w, 0);
      list.Find(w, 1);
      list.GetWordFor(out, sizeof(out));
      list.GetWordTo(out, sizeof(out));
    }
    int n = 0;
    for (char* w = list.First(out, sizeof(out)); w != nullptr && n < 2000; w = list.Next(out, sizeof(out)))
      ++n;
  }

  for (short tag : {0, 1}) {
    CFindBuffer buffer(tag);
    if (buffer.Load(path.c_str()) != 0) continue;
    std::string text = "the colour xyz ";
    // The words asked of the buffer's word set: the fixed ones, the file's
    // own and pieces of its bytes, line ends included.
    std::vector<std::string> asked(std::begin(kWords), std::end(kWords));
    int n = 0;
    for (char* w = buffer.First(out, sizeof(out)); w != nullptr && n < 2000;
         w = buffer.Next(out, sizeof(out))) {
      if (n < 50) {
        text += std::string(out) + " ";
        asked.emplace_back(out);
      }
      ++n;
    }
    for (size_t i = 0; i < size && i < 64; i += 8) {
      const std::string piece(reinterpret_cast<const char*>(data) + i, std::min<size_t>(12, size - i));
      asked.push_back(piece.substr(0, piece.find('\0')));
    }
    qx::BufferWordSet set;
    const char* lines = buffer.GetBuffer();
    for (const std::string& w : asked) {
      const bool found = qx_comm_find_word_in_buffer(lines, w.c_str(), 0) != nullptr;
      const std::string longer = w + "\rz";
      if (set.Contains(lines, w.c_str()) != found || set.Contains(lines, longer.c_str(), w.size()) != found)
        std::abort();
    }
    for (const char* w : kWords) {
      buffer.Find(w, 0);
      buffer.Find(w, 1);
      buffer.Find(w, 2);
      buffer.Replace(w, out, sizeof(out));
    }
    std::string changed(4 * text.size() + 64, '\0');
    ChangeWord(&buffer, text.c_str(), changed.data(), changed.size());
    // Where the quick test finds no key whole, the changes leave each word
    // (and pieces of the file's bytes) as it is.
    if (const qx::ChangeTable* table = buffer.CompiledChanges()) {
      for (const std::string& w : asked) {
        if (w.empty() || table->MayChange(w.data(), w.size())) continue;
        table->Apply(w.c_str(), out, sizeof(out));
        if (w.size() < sizeof(out) && w != out) std::abort();
      }
    }
    qx_comm_find_word_in_buffer(buffer.GetBuffer(), "xyz", 0);
    buffer.Add("added");
    buffer.Add("from", "to");
    buffer.Save(qxfuzz::ScratchPath("words.saved").c_str());
  }
  return 0;
}
