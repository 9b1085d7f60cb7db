// qacore on the shipped data with its address space limited, as `ulimit -v`
// limits it: from too little memory to start, through a lexicon that does
// not fit, to enough. Memory that runs out is never a crash, and a run whose
// lexicon did not load never reports success.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/files.h"
#include "tests/support/process.h"

namespace {

qxtest::RunResult RunLimited(const std::string& dir, int kilobytes) {
  qxtest::RunOptions options;
  options.args = {"-c", "ulimit -v " + std::to_string(kilobytes) + " && exec \"$0\" \"$@\"",
                  qxtest::BinDir() + "/qacore", "questions.txt", "-SE-"};
  options.cwd = dir;
  options.env = {{"QXBIN", ""}, {"QXLIB", ""}, {"QXTMP", ""}, {"PATH", ""}};
  return qxtest::RunProgram("/bin/sh", options);
}

TEST(QacoreLowMemory, RunsOutOfMemoryWithoutACrashAndNeverAsASuccess) {
#ifdef QX_SANITIZED_QACORE
  GTEST_SKIP() << "a sanitized qacore needs more address space than any limit tried";
#endif
  qxtest::ScratchDir dir;
  ASSERT_TRUE(qxtest::WriteFile(dir / "questions.txt", "Is a dog an animal?\nWhere is the bank?\n"));
  bool started = false, lexicon_missed = false;
  for (int kilobytes = 2048; kilobytes <= 40960; kilobytes += 1024) {
    SCOPED_TRACE("ulimit -v " + std::to_string(kilobytes));
    const qxtest::RunResult run = RunLimited(dir.path(), kilobytes);
    // Below some limit the program is not even loaded (the loader fails, or
    // ends by a signal, before the program's first line).
    const bool ran = run.status == 0 || run.status == 1 || run.status == 255;
    if (!started && !ran) continue;
    started = true;
    EXPECT_TRUE(ran) << run.status << "\n" << run.err;
    EXPECT_EQ(run.err.find("terminate"), std::string::npos) << run.err;
    if (run.err.find("basedeen.dic Not Loaded") != std::string::npos) {
      lexicon_missed = true;
      EXPECT_EQ(run.status, 255) << run.err;
    }
    if (run.status == 0) {
      EXPECT_EQ(run.err, "");
      EXPECT_NE(run.out.find("an animal."), std::string::npos) << run.out;
    }
  }
  EXPECT_TRUE(started);
  EXPECT_TRUE(lexicon_missed) << "no limit tried left the lexicon out";
  const qxtest::RunResult enough = RunLimited(dir.path(), 1 << 20);
  EXPECT_EQ(enough.status, 0) << enough.err;
}

}  // namespace
