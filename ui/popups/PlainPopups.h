// The popups with no code of their own: their behaviour is the popup base's, their add-ons' and the views placed
// in them. Each is a type of its own so the popup manager can find it by type, class name or number.
#pragma once

#include "ui/popups/BasePopup.h"

namespace tovan {

class PopupThankYouRateUs : public BasePopup {
 public:
  TOVAN_TYPE(PopupThankYouRateUs, BasePopup)
};

class PopupComingSoon : public BasePopup {
 public:
  TOVAN_TYPE(PopupComingSoon, BasePopup)
};

class PopupStartLevel : public BasePopup {
 public:
  TOVAN_TYPE(PopupStartLevel, BasePopup)
};

class PopupOpenBox : public BasePopup {
 public:
  TOVAN_TYPE(PopupOpenBox, BasePopup)
};

class PopupNoAds : public BasePopup {
 public:
  TOVAN_TYPE(PopupNoAds, BasePopup)
};

class PopupContinue : public BasePopup {
 public:
  TOVAN_TYPE(PopupContinue, BasePopup)
};

class PopupContinue2 : public BasePopup {
 public:
  TOVAN_TYPE(PopupContinue2, BasePopup)
};

class PopupOutOfMove : public BasePopup {
 public:
  TOVAN_TYPE(PopupOutOfMove, BasePopup)
};

class PopupRevival : public BasePopup {
 public:
  TOVAN_TYPE(PopupRevival, BasePopup)
};

class PopupNewBest : public BasePopup {
 public:
  TOVAN_TYPE(PopupNewBest, BasePopup)
};

class PopupStartFrom : public BasePopup {
 public:
  TOVAN_TYPE(PopupStartFrom, BasePopup)
};

class PopupPolicy : public BasePopup {
 public:
  TOVAN_TYPE(PopupPolicy, BasePopup)
};

class PopupSetting : public BasePopup {
 public:
  TOVAN_TYPE(PopupSetting, BasePopup)
};

class PopupSkin : public BasePopup {
 public:
  TOVAN_TYPE(PopupSkin, BasePopup)
};

class PopupSpin : public BasePopup {
 public:
  TOVAN_TYPE(PopupSpin, BasePopup)
};

class PopupQuitGame : public BasePopup {
 public:
  TOVAN_TYPE(PopupQuitGame, BasePopup)
};

class PopupVip : public BasePopup {
 public:
  TOVAN_TYPE(PopupVip, BasePopup)
};

}  // namespace tovan
