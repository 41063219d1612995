// PopupShowRewardInBox: the reward box of the star and level-finish rewards; its parameter's int value picks the list.
#pragma once

#include "ui/popups/BasePopup.h"

namespace tovan {

class PopupShowRewardInBox : public BasePopup {
 public:
  TOVAN_TYPE(PopupShowRewardInBox, BasePopup)
};

}  // namespace tovan
