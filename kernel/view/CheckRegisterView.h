// CheckRegisterView: lets an active view drive views that are inactive at creation and so get no creation call of
// their own: registering it registers them, and its kernel-loaded step runs theirs.
#pragma once

#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"

namespace tovan {

// NOTE: named with a View suffix: a class named after BaseView's CheckRegister would hide that member in itself.
class CheckRegisterView : public BaseFrameworkView {
 public:
  TOVAN_TYPE(CheckRegisterView, BaseFrameworkView)

  /// Registered when this view registers.
  std::vector<engine::Ref<BaseFrameworkView>> onRegisters;
  /// Run their kernel-loaded step when this view runs its own.
  std::vector<engine::Ref<BaseFrameworkView>> onKernelLoaded;

 protected:
  void Register() override {
    BaseFrameworkView::Register();
    for (const auto& view : onRegisters) {
      if (view) view->CheckRegister();
    }
  }
  void OnKernelLoaded() override {
    BaseFrameworkView::OnKernelLoaded();
    for (const auto& view : onKernelLoaded) {
      if (view) view->CheckKernelLoaded();
    }
  }
};

}  // namespace tovan
