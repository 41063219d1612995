// PopupContinue and PopupContinue2: the continue offers after a puzzle loss, more moves and more time.
#pragma once

#include "ui/popups/BasePopup.h"

namespace tovan {

class PopupContinue : public BasePopup {
 public:
  TOVAN_TYPE(PopupContinue, BasePopup)
};

class PopupContinue2 : public BasePopup {
 public:
  TOVAN_TYPE(PopupContinue2, BasePopup)
};

}  // namespace tovan
