// PopupWin: the win popup of the classic mode.
#pragma once

#include "ui/popups/BasePopup.h"

namespace tovan {

class PopupWin : public BasePopup {
 public:
  TOVAN_TYPE(PopupWin, BasePopup)
};

}  // namespace tovan
