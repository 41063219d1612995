// BaseScreenDependency: the base of parts attached to a screen; each runs when its screen shows.
#pragma once

#include "kernel/view/BaseFrameworkView.h"

namespace tovan {

class BaseScreenDependency : public BaseFrameworkView {
 public:
  TOVAN_TYPE(BaseScreenDependency, BaseFrameworkView)

  virtual void OnShow() = 0;
};

}  // namespace tovan
