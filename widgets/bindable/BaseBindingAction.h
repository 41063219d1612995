// BaseBindingAction: the base of the int binding scripts: a view that can show its current value again.
#pragma once

#include "kernel/view/BaseFrameworkView.h"

namespace tovan {

class BaseBindingAction : public BaseFrameworkView {
 public:
  TOVAN_TYPE(BaseBindingAction, BaseFrameworkView)

  /// Show the current value again each time the component is enabled.
  bool reloadOnEnable = false;

  /// Shows the current value again.
  virtual void OnShow(bool overwritten) = 0;

 protected:
  void OnEnable() override {
    if (reloadOnEnable) OnShow(false);
  }
};

}  // namespace tovan
