// FNV-1a over bytes: the hash of the empty text, and one byte added to a
// hash. The dictionary's remembered searches and the finder's word
// combinations hash words this way.
#pragma once

#include <cstdint>

namespace qx {

constexpr std::uint32_t kFnvBasis = 2166136261u;

constexpr std::uint32_t FnvStep(std::uint32_t hash, unsigned char c) { return (hash ^ c) * 16777619u; }

}  // namespace qx
