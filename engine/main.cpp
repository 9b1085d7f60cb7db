// qacore: reads English questions from the console or a file and answers
// them. Exit status 0 after a run or the help page, 1 when start-up fails,
// 255 (-1) when an option file, the input or the output file cannot be
// opened or a file name is a bare '@', or when a write to the output, or
// the opening of or a write to one of the run's logs, fails.
#include <cstdio>
#include <memory>
#include <new>

#include "engine/engine.h"
#include "engine/option_values.h"
#include "kernel/kernel_globals.h"
#include "platform/console.h"
#include "platform/paths.h"

int main(int argc, char** argv) {
  platform::HoldClosedStandardStreams();
  platform::PrepareConsoleInput();
  qx_data_init(2);
  std::unique_ptr<CEngine> engine(new (std::nothrow) CEngine(argc, argv));
  short handle = engine != nullptr ? engine->Init(0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) : -1;
  if (handle == -1) {
    // A rejected argument has written its own message.
    if (engine == nullptr || engine->option_status == 0) {
      std::fflush(stdout);
      std::fputs("No memory\n", stderr);
    }
    bool unreadable = engine != nullptr && engine->option_status == kOptionFileUnreadable;
    if (engine != nullptr) engine->Term();
    engine.reset();
    qx_data_free();
    return unreadable ? 255 : 1;
  }
  int status = 0;
  if (!g_help_requested) {
    status = engine->Run(0, engine->settings->input_path, engine->settings->output_path);
  }
  engine->Term();
  engine.reset();
  qx_data_free();
  return status;
}
