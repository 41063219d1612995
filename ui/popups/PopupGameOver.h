// PopupGameOver: the game-over popup of the classic mode.
#pragma once

#include "ui/popups/BasePopup.h"

namespace tovan {

class PopupGameOver : public BasePopup {
 public:
  TOVAN_TYPE(PopupGameOver, BasePopup)
};

}  // namespace tovan
