// The binding of a translation class (finder, parser, generator) to the
// engine it serves: the engine, its settings record, its dictionary system,
// its sentence word queue, and whether the class is open. The three classes
// share this record and bind it in one way.
#pragma once

#include "kernel/kernel_globals.h"
#include "kernel/queue.h"

class CEngineBinding {
 public:
  // Takes the settings, dictionary system and word queue of e; a NULL
  // engine unbinds everything. True when an engine was bound. The open state
  // is left to the class, which sets it once its own resources are ready.
  bool Bind(CKernelEngine* e) {
    engine = e;
    settings = e != nullptr ? e->settings : nullptr;
    dicsys = e != nullptr ? e->dic_system : nullptr;
    queue = e != nullptr ? &e->word_queue : nullptr;
    return e != nullptr;
  }

  CKernelEngine* engine = nullptr;
  ENGINE_SETTINGS* settings = nullptr;
  DIC_SYSTEM* dicsys = nullptr;
  short is_open = 0;
  QUE_HEAD* queue = nullptr;
};
