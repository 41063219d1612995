// TovanKernel: the kernel that also carries the kernel-loaded event that views created before it wait on.
#pragma once

#include "kernel/core/Kernel.h"
#include "platform/rx/Subject.h"

namespace tovan {

class TovanKernel : public Kernel {
 public:
  TOVAN_TYPE(TovanKernel, Kernel)

  /// The application root publishes true on it once, at the kernel-loaded step. Made on first use; a relaunch
  /// drops its subscribers.
  static rx::Subject<bool>& EventKernelLoaded();
};

}  // namespace tovan
