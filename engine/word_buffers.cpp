// The engine's two word buffers: the not-words buffer and the changes
// buffer.
#include "engine/engine.h"
#include "kernel/findbuffer.h"

short CEngine::CreateWordBuffers() {
  DeleteWordBuffers();
  not_words = new CFindBuffer(0);
  changes = new CFindBuffer(1);
  return 1;
}

void CEngine::DeleteWordBuffers() {
  delete not_words;
  not_words = nullptr;
  delete changes;
  changes = nullptr;
}

short CEngine::IsNotWord(const char* word) {
  if (word == nullptr || word[0] == '\0') return 0;
  const char* text = not_words_text;
  if (text == nullptr && not_words != nullptr) text = not_words->GetBuffer();
  return qx_comm_find_word_in_buffer(text, word, 0) != nullptr ? 1 : 0;
}
