// TovanKernel: the kernel-loaded event.
#include "kernel/core/TovanKernel.h"

#include <memory>

#include "platform/engine/Statics.h"

namespace tovan {

// Makes the subject on the first call and again after a statics reset destroys it, so don't keep
// the returned reference across a reset.
rx::Subject<bool>& TovanKernel::EventKernelLoaded() {
  static std::unique_ptr<rx::Subject<bool>> subject;
  static engine::StaticReset reset([] { subject.reset(); });
  if (!subject) subject = std::make_unique<rx::Subject<bool>>();
  return *subject;
}

}  // namespace tovan
