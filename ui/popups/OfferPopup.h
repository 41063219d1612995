// OfferPopup: the special-offer popup as the home screen asks for it: show the offer of a key; the shop catalogue
// asks it which offers it has.
#pragma once

#include "kernel/shop/OfferShelf.h"
#include "ui/popups/BasePopup.h"

namespace tovan {

class OfferPopup : public BasePopup, public OfferShelf {
 public:
  TOVAN_TYPE(OfferPopup, BasePopup)

  /// Shows the offer `key` when it can be bought.
  virtual void CheckShow(int key) = 0;
};

}  // namespace tovan
