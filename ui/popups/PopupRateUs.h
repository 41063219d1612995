// PopupRateUs: the rate-us popup.
#pragma once

#include "ui/popups/BasePopup.h"

namespace tovan {

class PopupRateUs : public BasePopup {
 public:
  TOVAN_TYPE(PopupRateUs, BasePopup)
};

}  // namespace tovan
