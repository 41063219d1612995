// PopupOffer: the special-offer popup: one view per offer key; asked for a key it shows that offer's view while the
// offer can be bought, and closes once it no longer can.
#pragma once

#include <vector>

#include "economy/shop/GetShopItemView.h"
#include "platform/engine/Ref.h"
#include "platform/rx/SerialDisposable.h"
#include "ui/popups/OfferPopup.h"

namespace tovan {

class PopupOffer : public OfferPopup {
 public:
  TOVAN_TYPE(PopupOffer, OfferPopup)

  /// The special-offer views, one per offer key.
  std::vector<engine::Ref<GetShopItemView>> offers;

  /// Some offer view has the key.
  bool Contains(int key) const override;
  /// Shows the view of offer `key` when the offer is active; otherwise announces the key on OfferActivated, so
  /// screens refresh their offer buttons.
  void CheckShow(int key) override;
  /// The key last asked for.
  int Key() const { return _key; }

  /// Developer hook: shows the view at position `value` of `offers`.
  void LogCustomInt(int value) override;

 private:
  void HideOffers();
  /// Closes the topmost offer popup once the offer of the key last asked for can no longer be bought.
  void FollowOffer();

  int _key = 0;
  rx::SerialDisposable _follow;
};

}  // namespace tovan
