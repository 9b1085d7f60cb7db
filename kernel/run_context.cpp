/*
 * Gives kernel code the run context of the engine it serves, or static defaults when there is
 * none.
 */
#include "kernel/run_context.h"

#include "kernel/kernel_globals.h"

namespace qx {

const KernelRunContext& CurrentKernelRunContext() {
  static const KernelRunContext kDefaults;
  if (g_kernel_engine != nullptr && g_kernel_engine->run_context != nullptr)
    return *g_kernel_engine->run_context;
  return kDefaults;
}

}  // namespace qx
