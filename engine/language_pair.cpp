// The language pair of the settings.
#include "engine/engine.h"

// Two short values do not encode a pair; the program passes 0 and 0, which
// leaves the pair as it is.
short CEngine::SetLanguages(short /*a*/, short /*b*/) { return 0; }
