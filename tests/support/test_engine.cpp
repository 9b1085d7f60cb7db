/*
 * Builds a CEngine from the stored "qacore" command line and ends it again; args_ owns the strings
 * that argv_ points into, so both must stay untouched while the engine lives.
 */
#include "tests/support/test_engine.h"

namespace qx::test {

bool TestEngine::Start(const std::vector<std::string>& arguments) {
  Stop();
  args_ = {"qacore"};
  args_.insert(args_.end(), arguments.begin(), arguments.end());
  argv_.clear();
  for (std::string& a : args_) argv_.push_back(a.data());
  argv_.push_back(nullptr);
  engine_ = std::make_unique<CEngine>(static_cast<int>(args_.size()), argv_.data());
  return engine_->Init(0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) != -1;
}

void TestEngine::Stop() {
  if (engine_ == nullptr) return;
  // The caller's output file is detached before Term, so Term finds none; the caller closes it.
  engine_->output_file = nullptr;
  engine_->output_to_file = 0;
  engine_->Term();
  engine_.reset();
}

}  // namespace qx::test
