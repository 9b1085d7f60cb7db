#include "platform/memory_advice.h"

#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace platform {

namespace {

// Whether the process may take address space without a limit of its own:
// under one, the skipped stretch and the huge page would spend up to 4 MiB
// of it before anything is allocated.
bool AddressSpaceUnlimited() {
  rlimit space{};
  rlimit data{};
  return getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur == RLIM_INFINITY &&
         getrlimit(RLIMIT_DATA, &data) == 0 && data.rlim_cur == RLIM_INFINITY;
}

}  // namespace

void AdviseHugePages(void* address, size_t size) {
#if defined(MADV_HUGEPAGE)
  ::madvise(address, size, MADV_HUGEPAGE);
#else
  (void)address;
  (void)size;
#endif
}

void PlaceHeapOnHugePage() {
#if defined(MADV_HUGEPAGE) && defined(M_TOP_PAD)
  constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
  const long page_size = sysconf(_SC_PAGESIZE);
  void* const failed = reinterpret_cast<void*>(-1);
  void* end = sbrk(0);
  if (page_size <= 0 || end == failed || !AddressSpaceUnlimited()) return;
  const auto page = static_cast<std::uintptr_t>(page_size);
  const auto now = reinterpret_cast<std::uintptr_t>(end);
  const std::uintptr_t boundary = (now + page + kHugePage - 1) & ~(kHugePage - 1);
  // The skipped stretch below is address space only: nothing touches it.
  if (sbrk(static_cast<std::intptr_t>(boundary - page - now)) == failed) return;
  // The allocator's first growth (its own bookkeeping and the first block,
  // on the page below the boundary) then reaches past the huge page; the
  // pad stays, so that a trim of the heap's top never cuts into it.
  mallopt(M_TOP_PAD, static_cast<int>(kHugePage + page));
  void* first = std::malloc(1);
  if (first != nullptr && reinterpret_cast<std::uintptr_t>(sbrk(0)) >= boundary + kHugePage)
    ::madvise(reinterpret_cast<void*>(boundary), kHugePage, MADV_HUGEPAGE);
  std::free(first);
#endif
}

}  // namespace platform
