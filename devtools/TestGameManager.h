// TestGameManager: once the kernel is ready, asks for the banner and posts "start_game". Developer builds only.
#pragma once

#if defined(TOVAN_DEVELOPER_BUILD)

#include "kernel/core/KernelLoadedView.h"

namespace tovan {

class TestGameManager : public KernelLoadedView {
 public:
  TOVAN_TYPE(TestGameManager, KernelLoadedView)

 protected:
  void OnKernelLoaded() override;
};

}  // namespace tovan

#endif
