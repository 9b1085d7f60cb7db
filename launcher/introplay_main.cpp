// introplay takes no options and reads no input; its arguments are ignored.
#include <cstdlib>

#include "launcher/introplay.h"
#include "platform/console.h"
#include "platform/opener.h"

int main() { std::exit(launcher::RunIntroplay(platform::OpenWithPlayer, platform::Sleep)); }
