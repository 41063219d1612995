// PopupAdsItem: the popup that offers one rewarded-ad item when the player cannot afford something; whoever shows
// it points its ad item view at the item.
#pragma once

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
};

}  // namespace tovan
