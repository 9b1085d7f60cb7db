#include "platform/memory_advice.h"

#include <sys/mman.h>

namespace platform {

void AdviseHugePages(void* address, size_t size) {
#if defined(MADV_HUGEPAGE)
  ::madvise(address, size, MADV_HUGEPAGE);
#else
  (void)address;
  (void)size;
#endif
}

}  // namespace platform
