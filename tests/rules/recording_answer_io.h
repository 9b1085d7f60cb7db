// An AnswerIo for tests: it records what the answers print, play and wait
// in one list of events, reads typed reply lines from a given text, and tells a
// fixed time. Nothing is played and nothing sleeps.
#pragma once

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "rules/answer_output.h"

namespace qx::test {

class RecordingAnswerIo : public qx::rules::AnswerIo {
 public:
  explicit RecordingAnswerIo(const std::string& input = "") : in_(std::tmpfile()) {
    if (in_ == nullptr) return;
    std::fwrite(input.data(), 1, input.size(), in_);
    std::rewind(in_);
  }
  ~RecordingAnswerIo() override {
    if (in_ != nullptr) std::fclose(in_);
  }
  RecordingAnswerIo(const RecordingAnswerIo&) = delete;
  RecordingAnswerIo& operator=(const RecordingAnswerIo&) = delete;

  // Consecutive prints form one "text:" event, so that a test sees what the
  // person sees between two plays, pauses or reads.
  void Print(std::string_view text) override {
    out_.append(text);
    if (events_.empty() || events_.back().rfind("text:", 0) != 0) events_.push_back("text:");
    events_.back().append(text);
  }
  void PlayVoice(const char* file) override { events_.push_back(std::string("voice:") + file); }
  void Pause(int ms) override { events_.push_back("pause:" + std::to_string(ms)); }
  bool ReadLine(char* out, std::size_t size) override {
    events_.push_back("read");
    return qx::rules::ReadLineFrom(in_, out, size);
  }
  std::time_t Now() override { return now_; }
  void WaitKey() override { events_.push_back("key"); }

  const std::string& out() const { return out_; }
  const std::vector<std::string>& events() const { return events_; }
  void set_now(std::time_t t) { now_ = t; }

 private:
  std::FILE* in_;
  std::string out_;
  std::vector<std::string> events_;
  std::time_t now_ = 0;
};

// A word record with a text and a tag, as the finder leaves it for the
// answers to read.
inline in_word TestWord(const char* text, unsigned char tag = 'N') {
  in_word w{};
  std::snprintf(w.text, sizeof w.text, "%s", text);
  w.len = static_cast<int16_t>(std::strlen(w.text));
  w.tag = tag;
  return w;
}

}  // namespace qx::test
