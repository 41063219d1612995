// BaseFrameworkViewCheck: a view that re-checks itself on chosen game main events and, when asked, whenever the
// application gains focus.
#pragma once

#include <vector>

#include "kernel/events/GameEvents.h"
#include "kernel/view/BaseFrameworkView.h"

namespace tovan {

class BaseFrameworkViewCheck : public BaseFrameworkView {
 public:
  TOVAN_TYPE(BaseFrameworkViewCheck, BaseFrameworkView)

  /// Check when the application gains focus.
  bool checkOnFocus = false;
  /// The game main events that make the view check.
  std::vector<GameMainEvent> checkOns;

  virtual void Check() = 0;

 protected:
  /// The base step, then follows the bus's game main events for the view's life.
  void OnKernelLoaded() override;
  void OnApplicationFocus(bool focused) override;
};

}  // namespace tovan
