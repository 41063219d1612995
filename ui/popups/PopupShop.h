// PopupShop: the shop popup.
#pragma once

#include "ui/popups/BasePopup.h"

namespace tovan {

class PopupShop : public BasePopup {
 public:
  TOVAN_TYPE(PopupShop, BasePopup)
};

}  // namespace tovan
