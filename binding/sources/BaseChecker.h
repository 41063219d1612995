// BaseChecker: a view that computes one condition each time its screen or popup shows and pushes it to toggles and,
// optionally, its own active state.
#pragma once

#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"

namespace tovan {

class ToggleScript;

class BaseChecker : public BaseFrameworkView {
 public:
  TOVAN_TYPE(BaseChecker, BaseFrameworkView)

  std::vector<engine::Ref<ToggleScript>> toggles;
  /// The checker's own object is shown exactly while the condition holds.
  bool setActiveThis = false;
  /// The condition is inverted.
  bool reverse = false;

  /// The condition (inverted by `reverse`) to the toggles, the own object (with setActiveThis) and OnCheck.
  virtual void Check();
  /// Told the condition after each check; nothing in the base.
  virtual void OnCheck(bool /*value*/) {}
  /// The condition itself.
  virtual bool GetCheck() = 0;
};

}  // namespace tovan
