// A CEngine with its settings at their defaults, made without start-up, for
// tests of single operations.
#pragma once

#include <memory>

#include "engine/engine.h"

namespace qxtest {

class EngineWithDefaults {
 public:
  EngineWithDefaults() {
    g_help_requested = 0;
    engine_ = std::make_unique<CEngine>(1, argv_);
    engine_->AllocDictionaryLists();
    engine_->SetDefaults();
  }
  ~EngineWithDefaults() { engine_->FreeDictionaryLists(); }
  CEngine& engine() { return *engine_; }
  ENGINE_SETTINGS& settings() { return *engine_->settings; }

 private:
  char name_[8] = "qacore";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<CEngine> engine_;
};

}  // namespace qxtest
