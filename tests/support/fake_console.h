// The answers' console for tests, fuzz targets and benchmarks: nothing is
// played and nothing sleeps. It records what the answers print, play and
// wait in one list of events (unless made quiet, as fuzzing and measuring
// want), reads typed reply lines from a given text or, when told to, through
// a run context's console line source (the engine's console reader), and
// tells a fixed time.
#pragma once

#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "rules/answers/answer_output.h"
#include "rules/driver/run_context.h"

namespace qx::test {

class FakeConsole : public qx::rules::AnswerIo {
 public:
  explicit FakeConsole(const std::string& input = "") : in_(std::tmpfile()) {
    if (in_ == nullptr) return;
    std::fwrite(input.data(), 1, input.size(), in_);
    std::rewind(in_);
  }
  ~FakeConsole() override {
    if (in_ != nullptr) std::fclose(in_);
  }
  FakeConsole(const FakeConsole&) = delete;
  FakeConsole& operator=(const FakeConsole&) = delete;

  // Records nothing from now on.
  void Quiet() { recording_ = false; }
  // Reads replies as the program does: through the context's console line
  // source while one is in place, and at the end of input otherwise.
  void ReadThrough(const qx::rules::RunContext& context) { context_ = &context; }

  // Consecutive prints form one "text:" event, so that a test sees what the
  // person sees between two plays, pauses or reads.
  void Print(std::string_view text) override {
    if (!recording_) return;
    out_.append(text);
    if (events_.empty() || events_.back().rfind("text:", 0) != 0) events_.push_back("text:");
    events_.back().append(text);
  }
  void PlayVoice(const char* file) override { Record(std::string("voice:") + file); }
  void Pause(int ms) override { Record("pause:" + std::to_string(ms)); }
  bool ReadLine(char* out, std::size_t size) override {
    Record("read");
    if (context_ != nullptr)
      return context_->line_source != nullptr && context_->line_source->ReadReplyLine(out, size);
    return qx::rules::ReadLineFrom(in_, out, size);
  }
  std::time_t Now() override { return now_; }
  void WaitKey() override { Record("key"); }
  void LogFailed(qx::rules::LogStep step, const char* name, int error) override {
    const char* kind = step == qx::rules::LogStep::kOpening ? "log open failed:" : "log failed:";
    Record(kind + std::string(name) + ":" + std::to_string(error));
  }

  const std::string& out() const { return out_; }
  const std::vector<std::string>& events() const { return events_; }
  void set_now(std::time_t t) { now_ = t; }

 private:
  void Record(std::string event) {
    if (recording_) events_.push_back(std::move(event));
  }

  std::FILE* in_;
  const qx::rules::RunContext* context_ = nullptr;
  bool recording_ = true;
  std::string out_;
  std::vector<std::string> events_;
  std::time_t now_ = 0;
};

}  // namespace qx::test
