// KernelLoadedView: the base of service-side views that act once the kernel has loaded.
#pragma once

#include "platform/engine/Component.h"

namespace tovan {

class KernelLoadedView : public engine::Behaviour {
 public:
  TOVAN_TYPE(KernelLoadedView, engine::Behaviour)

 protected:
  /// Runs OnKernelLoaded now when the kernel is ready, else once it becomes ready (tested once per frame).
  /// Overrides call this first.
  void Start() override;
  virtual void OnKernelLoaded() {}

 private:
  engine::Routine WaitForKernel();
};

}  // namespace tovan
