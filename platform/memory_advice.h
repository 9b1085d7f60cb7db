// Advice to the operating system on how a mapping will be used.
#pragma once

#include <cstddef>

namespace platform {

// The mapping of size bytes at address is read at many places: where the
// system can hold mapped files in huge pages, it reads this one into them
// when it is not cached, and each fault maps far more of it. Nothing
// happens where it cannot, and a refusal changes nothing but speed.
void AdviseHugePages(void* address, size_t size);

// Lays the first huge page's worth of the heap on one huge page, where the
// system grants it: each 4 KiB page a process touches for the first time
// costs a fault, and a run's first megabyte of heap would cost some 250 of
// them. Meant to be called once, before the process's first allocation
// (from the program's pre-initialisation): it moves the heap's end to just
// below a huge-page boundary, lets the allocator take its first block there
// and grow its heap across the boundary in one step, and advises the huge
// page that follows before anything touches it. Where the allocator does
// not grow the heap that way (a sanitizer's own allocator), the system has
// no huge page to give or the address space is limited (where a run that
// fits without it must still fit), nothing changes but speed.
void PlaceHeapOnHugePage();

}  // namespace platform
