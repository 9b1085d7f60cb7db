// A CEngine started as the program starts it: the command line "qacore"
// followed by the given arguments, and Init as main calls it. The helper
// keeps the command line alive as long as the engine, and ends the engine
// (Term) when stopped or destroyed. The caller prepares what start-up reads
// (the working directory, QXBIN, the kernel's engine table).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace qx::test {

class TestEngine {
 public:
  TestEngine() = default;
  ~TestEngine() { Stop(); }
  TestEngine(const TestEngine&) = delete;
  TestEngine& operator=(const TestEngine&) = delete;

  // Makes the engine and starts it; false when Init fails (the engine is
  // kept, so that a test can look at it, and ended by Stop).
  bool Start(const std::vector<std::string>& arguments);
  // Ends the engine, if any. An output file the caller put in place is
  // taken back first: the caller closes it.
  void Stop();

  bool started() const { return engine_ != nullptr; }
  CEngine& operator*() const { return *engine_; }
  CEngine* operator->() const { return engine_.get(); }
  CEngine* get() const { return engine_.get(); }

 private:
  std::vector<std::string> args_;
  std::vector<char*> argv_;
  std::unique_ptr<CEngine> engine_;
};

}  // namespace qx::test
