// The kernel's part of the context of one run: the switches and holders
// that the engine running the program sets, and that kernel functions with
// fixed signatures read through the engine they serve (g_kernel_engine).
// The parser's and the answers' parts extend it, so that one object, owned
// by the engine, holds the whole context of a run.
#pragma once

#include <vector>

struct in_word;

namespace qx {

struct KernelRunContext {
  KernelRunContext() = default;
  KernelRunContext(const KernelRunContext&) = delete;
  KernelRunContext& operator=(const KernelRunContext&) = delete;

  // Searches use the groups' line indexes (the default) or scan the
  // windows' bytes; both find the same lines. Off only to compare the two.
  bool use_line_index = true;
  // While set, the array build puts the blank-tagged words it unlinks here
  // instead of freeing them; whoever sets it frees what it collects with
  // free_word_record, so a word that something still points at can outlive
  // the build that dropped it.
  std::vector<in_word*>* dropped_words = nullptr;
};

// The context of the engine the kernel serves; the defaults while no engine
// is served or the engine has none.
const KernelRunContext& CurrentKernelRunContext();

}  // namespace qx
