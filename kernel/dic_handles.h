// Owning handles of an open dictionary and of a dictionary system: each
// closes or destroys what it holds when it goes out of scope.
#pragma once

#include <memory>

#include "kernel/dic_search.h"
#include "kernel/dic_system.h"

namespace qx {

struct DicCloser {
  void operator()(DIC_HANDLE* dic) const { dicclose(dic); }
};
using DicPtr = std::unique_ptr<DIC_HANDLE, DicCloser>;

struct DicSystemDestroyer {
  void operator()(DIC_SYSTEM* system) const { DestroyDictionarySystem(system); }
};
using DicSystemPtr = std::unique_ptr<DIC_SYSTEM, DicSystemDestroyer>;

}  // namespace qx
