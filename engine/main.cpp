// qacore: reads English questions from the console or a file and answers
// them. Exit status 0 after a run or the help page, 1 when start-up fails
// (a file name with no place left and a project file named as the output
// among the causes), 255 (-1) when an option file, a data file the start-up
// needs, the input or the output file cannot be opened or a file name is a
// bare '@', when a dictionary did not load, when a write to the output, or
// the opening of or a write to one of the run's logs, fails, or when memory
// runs out during the run.
#include <cstdio>
#include <memory>
#include <new>

#include "engine/engine.h"
#include "engine/option_values.h"
#include "kernel/kernel_globals.h"
#include "platform/console.h"
#include "platform/memory_advice.h"
#include "platform/paths.h"

namespace {

// Runs before every constructor of the program, and so before its first
// allocation: the heap is laid out once, while nothing lives on it yet.
void PrepareProcess(int, char**, char**) { platform::PlaceHeapOnHugePage(); }

[[gnu::used, gnu::section(".preinit_array")]] void (*g_prepare_process)(int, char**, char**) = PrepareProcess;

// The start-up, the run and the end; *running is set once the run began.
int RunQacore(int argc, char** argv, bool* running) {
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
    return unreadable ? 255 : 1;
  }
  int status = 0;
  if (!g_help_requested) {
    *running = true;
    status = engine->Run(0, engine->settings->input_path, engine->settings->output_path);
  }
  engine->Term();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  platform::HoldClosedStandardStreams();
  platform::PrepareConsoleInput();
  qx_data_init(2);
  bool running = false;
  int status;
  try {
    status = RunQacore(argc, argv, &running);
  } catch (const std::bad_alloc&) {
    // Memory ran out where the program's containers grow: no crash, but the
    // message a failed start-up gives, and a failed run.
    std::fflush(stdout);
    std::fputs("No memory\n", stderr);
    status = running ? 255 : 1;
  }
  qx_data_free();
  return status;
}
