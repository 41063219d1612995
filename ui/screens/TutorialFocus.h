// TutorialFocus: the button-focus tutorial as the screen root sees it: it can be told to let go of its focus.
#pragma once

#include "kernel/view/BaseFrameworkView.h"

namespace tovan {

class TutorialFocus : public BaseFrameworkView {
 public:
  TOVAN_TYPE(TutorialFocus, BaseFrameworkView)

  /// Releases the focused button, if any.
  virtual void ReleaseFocus() = 0;
};

}  // namespace tovan
