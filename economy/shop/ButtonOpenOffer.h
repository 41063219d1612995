// ButtonOpenOffer: the button of a timed offer on a screen: shown only while the offer runs, with its countdown, and
// a click opens the offer popup.
#pragma once

#include <optional>

#include "economy/shop/GetShopItemView.h"
#include "kernel/shop/Offer.h"
#include "platform/engine/Ref.h"
#include "ui/screens/IOfferButton.h"

namespace engine::ui {
class Button;
}

namespace tovan {

class CountDownView;

class ButtonOpenOffer : public GetShopItemView, public IOfferButton {
 public:
  TOVAN_TYPE(ButtonOpenOffer, GetShopItemView)

  engine::Ref<engine::ui::Button> btn;
  engine::Ref<CountDownView> countDownView;

  /// The catalogue's offer for the key, looked up on first use; none when the catalogue has none.
  const tovan::Offer* Offer() const;
  /// Active exactly while the offer runs; then counts down to its end, when it hides itself.
  void CheckActive() override;
  std::string GetName() const override { return GetShopItemView::GetName() + "_"; }

 protected:
  void OnKernelLoaded() override;

 private:
  mutable std::optional<tovan::Offer> _offer;
};

}  // namespace tovan
