// Hands a file to the player the desktop associates with its type.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Starts "xdg-open NAME" directly (no shell, so the name is one argument and
// nothing in it is interpreted) and waits for it to end. Returns its exit
// status, or -1 when it could not be started; callers may ignore the result,
// exactly as a failed command-interpreter call is ignored.
//
// The opener is looked up along PATH once and remembered for as long as PATH
// (and, when PATH has relative entries, the working directory) stays the
// same; an opener that cannot be found or started is not tried again until
// PATH changes. Like every platform call here, it is meant for one thread.
int OpenWithPlayer(const char* name);

namespace opener_detail {

// The first entry of the colon-separated list PATH, from byte offset FROM on,
// that holds a regular file NAME which we may execute (an empty entry is the
// current directory, as in a command search). Returns that file's path and
// sets *NEXT to the offset of the entry after it; returns "" when no entry
// has one.
std::string FindProgram(std::string_view name, std::string_view path, std::size_t from, std::size_t* next);

}  // namespace opener_detail
}  // namespace platform
