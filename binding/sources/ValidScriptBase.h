// ValidScriptBase: a view that answers one yes-or-no question; the booster-equip add-on lets a level start when any
// of its validity scripts says yes.
#pragma once

#include "kernel/view/BaseFrameworkView.h"

namespace tovan {

class ValidScriptBase : public BaseFrameworkView {
 public:
  TOVAN_TYPE(ValidScriptBase, BaseFrameworkView)

  virtual bool IsValid() = 0;
};

}  // namespace tovan
