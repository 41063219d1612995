// FrameworkHandler: registers chosen views at its start, for views that get no creation call of their own.
#pragma once

#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tovan {

class FrameworkHandler : public engine::Behaviour {
 public:
  TOVAN_TYPE(FrameworkHandler, engine::Behaviour)

  std::vector<engine::Ref<BaseFrameworkView>> checkRegisterOnStart;

 protected:
  void Start() override {
    for (const auto& view : checkRegisterOnStart) {
      if (view) view->CheckRegister();
    }
  }
};

}  // namespace tovan
