// PopupManager: the popup host, one popup per level. So far it is the view the screen root registers at set-up;
// showing, closing and the popup levels come with the popup work.
#pragma once

#include "kernel/view/BaseFrameworkView.h"

namespace tovan {

class PopupManager : public BaseFrameworkView {
 public:
  TOVAN_TYPE(PopupManager, BaseFrameworkView)
};

}  // namespace tovan
