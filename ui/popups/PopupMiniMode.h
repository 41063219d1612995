// PopupWin_MiniMode and PopupGameOver_MiniMode: the mini mode's end-of-level popups; the win popup's reward is its
// add-on's (DependencyPopupWinMiniMode).
#pragma once

#include "ui/popups/BasePopup.h"

namespace tovan {

class PopupWin_MiniMode : public BasePopup {
 public:
  TOVAN_TYPE(PopupWin_MiniMode, BasePopup)
};

class PopupGameOver_MiniMode : public BasePopup {
 public:
  TOVAN_TYPE(PopupGameOver_MiniMode, BasePopup)
};

}  // namespace tovan
