// The English verbs that decide what "'s" before a participle stands for:
// the verbs that take no object, whose participle after "'s" is a perfect
// since a verb without an object has no passive, and the verbs of naming,
// whose participle after "'s" before a name is a passive ("It's called a
// pipe").
#pragma once

#include <span>

namespace qx::rules {

// The verbs' base forms, lower case, in alphabetical order (generated).
std::span<const char* const> ObjectlessVerbs();
std::span<const char* const> NamingVerbs();

}  // namespace qx::rules
