// Hands a file to the player the desktop associates with its type.
#pragma once

namespace platform {

// Starts "xdg-open NAME" directly (no shell, so the name is one argument and
// nothing in it is interpreted) and waits for it to end. Returns its exit
// status, or -1 when it could not be started; callers may ignore the result,
// exactly as a failed command-interpreter call is ignored.
int OpenWithPlayer(const char* name);

}  // namespace platform
