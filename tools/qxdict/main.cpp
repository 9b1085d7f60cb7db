/*
 * Hands the arguments after the program name, with stdout and stderr, to RunQxdict.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "tools/qxdict/cli.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return qxdict::RunQxdict(args, stdout, stderr);
}
