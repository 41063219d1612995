// KernelLoadedView: waiting for the kernel.
#include "kernel/core/KernelLoadedView.h"

#include "kernel/core/Kernel.h"

namespace tovan {

// Both paths end in one OnKernelLoaded call, made inside Start when the kernel is already ready
// and otherwise from the waiting coroutine.
void KernelLoadedView::Start() {
  if (Kernel::IsReady()) {
    OnKernelLoaded();
    return;
  }
  StartCoroutine(WaitForKernel());
}

engine::Routine KernelLoadedView::WaitForKernel() {
  co_await engine::WaitUntil{[] { return Kernel::IsReady(); }};
  OnKernelLoaded();
}

}  // namespace tovan
