// The demo video launcher's whole course, with its two outward calls passed
// in so that the course can be followed without a real player or pause.
#pragma once

#include <cstdint>

namespace launcher {

constexpr const char* kDemoVideo = "en_chat.wmv";
constexpr uint32_t kPauseMilliseconds = 20000;
constexpr int kExitStatus = -48;

using OpenFunction = int (*)(const char* name);
using SleepFunction = void (*)(uint32_t milliseconds);

// Hands the demo video to the opener, waits for it, pauses, and gives the
// exit status. The opener's result is not examined: no outcome changes the
// course.
int RunIntroplay(OpenFunction open, SleepFunction sleep);

}  // namespace launcher
