// The generator frame: binding to the engine and the two passes.
#include "translation/generator/gener.h"

#include <cstring>

#include "kernel/kernel_globals.h"
#include "kernel/word.h"

CGener::CGener(const char* l) {
  if (l != nullptr) {
    std::strncpy(lang, l, sizeof lang - 1);
    lang[sizeof lang - 1] = '\0';
  }
}

CGener::~CGener() = default;

short CGener::OpenGener(CKernelEngine* e) {
  if (is_open) CloseGener();
  if (Bind(e)) is_open = 1;
  return is_open;
}

void CGener::CloseGener() { is_open = 0; }

void CGener::Generate(short m) { mode = m; }

in_word* CGener::PostGenerate() {
  if (queue == nullptr || queue->head == nullptr) return nullptr;
  QUE* last = queue->head;
  while (last->next != nullptr) last = last->next;
  return wrd_from_que(last);
}

CEnGener::CEnGener() : CGener("EN") {}
CEnGener::~CEnGener() = default;
