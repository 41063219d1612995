// PopupShopItem: the popup around one shop item; whoever shows it points its view at the item.
#pragma once

#include "economy/shop/GetShopItemView.h"
#include "platform/engine/Ref.h"
#include "ui/popups/BasePopup.h"

namespace tovan {

class PopupShopItem : public BasePopup {
 public:
  TOVAN_TYPE(PopupShopItem, BasePopup)

  engine::Ref<GetShopItemView> shopItemView;

  void SetShopItem(int shopItemKey) {
    if (shopItemView) shopItemView->OverrideKey(shopItemKey);
  }
};

}  // namespace tovan
