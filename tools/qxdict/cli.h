// The command line of the dictionary compiler:
//   qxdict compile SOURCE OUTPUT --kind K --language LL [--title TEXT]
//                  [--index 2|3] [--alphabet 26|32|43]
//   qxdict dump FILE
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace qxdict {

// args are the arguments after the program name. Returns the exit status:
// 0 done, 1 a bad source or file, 2 a bad command line.
int RunQxdict(const std::vector<std::string>& args, FILE* out, FILE* err);

}  // namespace qxdict
