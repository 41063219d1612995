// PopupEvent: the day event's popup; its content is its dependency's.
#pragma once

#include "ui/popups/BasePopup.h"

namespace tovan {

class PopupEvent : public BasePopup {
 public:
  TOVAN_TYPE(PopupEvent, BasePopup)
};

}  // namespace tovan
