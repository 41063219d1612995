// PopupPause: the pause popup.
#pragma once

#include "ui/popups/BasePopup.h"

namespace tovan {

class PopupPause : public BasePopup {
 public:
  TOVAN_TYPE(PopupPause, BasePopup)
};

}  // namespace tovan
