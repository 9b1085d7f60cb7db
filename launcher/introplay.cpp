/*
 * Opens the demo video, pauses, then returns the fixed exit status.
 */
#include "launcher/introplay.h"

namespace launcher {

int RunIntroplay(OpenFunction open, SleepFunction sleep) {
  open(kDemoVideo);
  sleep(kPauseMilliseconds);
  return kExitStatus;
}

}  // namespace launcher
