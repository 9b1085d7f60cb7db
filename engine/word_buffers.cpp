// The engine's two word buffers: the not-words buffer and the changes
// buffer.
#include <cstring>
#include <new>
#include <string>

#include "engine/engine.h"
#include "kernel/findbuffer.h"

namespace {

constexpr short kWordFileCannotOpen = 195;

}  // namespace

short CEngine::CreateWordBuffers() {
  DeleteWordBuffers();
  not_words_store_.reset(new (std::nothrow) CFindBuffer(0));
  changes_store_.reset(new (std::nothrow) CFindBuffer(1));
  not_words = not_words_store_.get();
  changes = changes_store_.get();
  return not_words != nullptr && changes != nullptr ? 1 : 0;
}

short CEngine::LoadWordBuffer(CFindBuffer* buffer, const char* name) {
  if (buffer == nullptr) return 0;
  short status = buffer->Load(name);
  // As the prefix lists: a name that does not open in the working directory
  // is looked for in the library directory (joined as a string, so a long
  // directory cannot overrun anything).
  if (status == kWordFileCannotOpen && name != nullptr && name[0] != '\0' && name[0] != '/') {
    status = buffer->Load((std::string(settings->library_dir) + name).c_str());
  }
  return status;
}

void CEngine::DeleteWordBuffers() {
  not_words = changes = nullptr;
  not_words_store_.reset();
  changes_store_.reset();
}

short CEngine::IsNotWord(const char* word) {
  if (word == nullptr) return 0;
  return IsNotWord(word, std::strlen(word));
}

short CEngine::IsNotWord(const char* word, size_t length) {
  if (word == nullptr || length == 0) return 0;
  const char* text = not_words_text;
  if (text == nullptr && not_words != nullptr) text = not_words->GetBuffer();
  return not_word_set_.Contains(text, word, length) ? 1 : 0;
}
