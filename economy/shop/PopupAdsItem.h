// PopupAdsItem and PopupAdsItemShowButton: the popup that offers one rewarded-ad item (when the player cannot afford
// something, or from the shop's video row), and the button that opens it; whoever shows it points its ad item view
// at the item.
#pragma once

#include "binding/buttons/BaseButton.h"
#include "economy/rewards/AdsItemView.h"
#include "platform/engine/Ref.h"
#include "ui/popups/BasePopup.h"

namespace tovan {

class PopupAdsItem : public BasePopup {
 public:
  TOVAN_TYPE(PopupAdsItem, BasePopup)

  engine::Ref<AdsItemView> adsButton;
  /// An editor test value; nothing reads it.
  int testKey = 0;

  void SetData(int adsItemKey) {
    if (adsButton) adsButton->OverrideAdsItemKey(adsItemKey);
  }
  /// Shows the popup on the level over the current popup, closing back to it, pointed at `adsItemKey`; a scene
  /// without it is logged against `context`.
  static void ShowNext(int adsItemKey, const engine::Object* context);
};

class PopupAdsItemShowButton : public BaseButton {
 public:
  TOVAN_TYPE(PopupAdsItemShowButton, BaseButton)

  /// The ad reward item the popup offers.
  int adsItemKey = 0;

  /// The preamble, then the ad item popup over the current popup, pointed at adsItemKey.
  void OnClick() override;
};

}  // namespace tovan
