// Sentence translation: the tokenizer fills the word queue and the
// translation engine works on it. Until the tokenizer joins here a sentence
// yields no words and an empty output text.
#include "engine/engine.h"

short CEngine::TranslateSentence(char* /*text*/, QUE_HEAD* /*queue*/, char /*final_char*/, short /*mode*/) {
  if (output_text != nullptr) output_text[0] = '\0';
  ++settings->run_counters.sentences;
  return 2;
}
