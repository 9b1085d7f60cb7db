// The English verbs that take no object: their participle after "'s" is a
// perfect, since a verb without an object has no passive.
#pragma once

#include <span>

namespace qx::rules {

// The verbs' base forms, lower case, in alphabetical order (generated).
std::span<const char* const> ObjectlessVerbs();

}  // namespace qx::rules
