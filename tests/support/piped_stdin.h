// Standard input swapped for the read end of a pipe that holds a given text,
// for the life of the object.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace qxtest {

class PipedStdin {
 public:
  explicit PipedStdin(const std::string& content) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    EXPECT_EQ(write(fds[1], content.data(), content.size()), static_cast<ssize_t>(content.size()));
    close(fds[1]);
    saved_ = dup(STDIN_FILENO);
    dup2(fds[0], STDIN_FILENO);
    close(fds[0]);
  }
  ~PipedStdin() {
    dup2(saved_, STDIN_FILENO);
    close(saved_);
  }
  PipedStdin(const PipedStdin&) = delete;
  PipedStdin& operator=(const PipedStdin&) = delete;

 private:
  int saved_;
};

}  // namespace qxtest
