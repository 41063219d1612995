// PopupPreviewShopItem: the preview popup: one preview view per shop item key; it shows the preview of an item
// while the item is in stock.
#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "ui/popups/BasePopup.h"

namespace tovan {

class ShopItemViewPreview;

class PopupPreviewShopItem : public BasePopup {
 public:
  TOVAN_TYPE(PopupPreviewShopItem, BasePopup)

  std::vector<engine::Ref<ShopItemViewPreview>> previews;

  void CheckShow(int key);
  int Key() const { return _key; }

 private:
  int _key = 0;
};

}  // namespace tovan
