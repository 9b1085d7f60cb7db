// Advice to the operating system on how a mapping will be used.
#pragma once

#include <cstddef>

namespace platform {

// The mapping of size bytes at address is read at many places: where the
// system can hold mapped files in huge pages, it reads this one into them
// when it is not cached, and each fault maps far more of it. Nothing
// happens where it cannot, and a refusal changes nothing but speed.
void AdviseHugePages(void* address, size_t size);

}  // namespace platform
