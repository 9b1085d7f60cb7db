// The index of exact searches as a file beside a sound dictionary: the
// index the compiler writes for the small lexicon, changed by the input,
// is opened with the dictionary and every search must end without a fault.
// The input is a list of edits, three bytes each (offset low, offset high,
// new byte), applied from the index's slot and region counts on, so that
// most inputs keep an index that passes the checks at open; a byte left
// over cuts that many 4-byte words off the end.
#include <cstring>
#include <string>

#include "kernel/dic_exact_index.h"
#include "kernel/dic_search.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// Where the edits begin: the header's mark, sizes and sample hash before
// it only decide whether the index belongs to the dictionary.
constexpr size_t kEditsFrom = 24;

struct Files {
  std::string dic_path;
  std::string index;  // the image the compiler builds
};

const Files& Prepared() {
  static const Files files = [] {
    Files f;
    f.dic_path = qxfuzz::ScratchPath("indexed.dic");
    const std::string image = qxfuzz::DictionaryImage(qxfuzz::LexiconLines(), 3, "ENEN", 'C');
    if (image.empty() || !qxfuzz::WriteFile(f.dic_path, image) ||
        !qx::dic::BuildExactIndexOf(f.dic_path.c_str(), &f.index) || f.index.size() <= kEditsFrom)
      __builtin_trap();
    return f;
  }();
  return files;
}

// Every line a search gives begins with the word.
void Search(DIC_HANDLE* dic, const std::string& word) {
  for (short mode : {0, 1, 2}) {
    const char* line = dicfind(dic, word.c_str(), mode);
    if (line != nullptr && std::strncmp(line, word.c_str(), word.size()) != 0) __builtin_trap();
    for (int n = 0; line != nullptr && n < 8; ++n) line = dicnext(dic);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 3 * 4096) return 0;
  const Files& files = Prepared();
  std::string index = files.index;
  const size_t span = index.size() - kEditsFrom;
  size_t at = 0;
  for (; at + 3 <= size; at += 3)
    index[kEditsFrom + (data[at] | data[at + 1] << 8) % span] = static_cast<char>(data[at + 2]);
  if (at < size) index.resize(index.size() - std::min<size_t>(4u * data[at], span));
  if (!qxfuzz::WriteFile(qx::dic::ExactIndexPath(files.dic_path), index)) return 0;
  DIC_HANDLE* dic = dicopen(files.dic_path.c_str(), 0);
  if (dic == nullptr) return 0;
  for (const std::string& line : qxfuzz::LexiconLines()) {
    const std::string word = line.substr(0, line.find('*'));
    Search(dic, word);
    Search(dic, word + " ");
    Search(dic, word.substr(0, word.size() / 2));
    Search(dic, word + "s");
  }
  dicclose(dic);
  return 0;
}
