// DialogUseShopItemView and PopupShopItemShowButton: the dialog that confirms the use of a shop item handed to the
// game (closing it cancels the use, spending nothing), and the button that opens the popup of one shop item.
#pragma once

#include <vector>

#include "binding/buttons/BaseButton.h"
#include "kernel/shop/ShopItem.h"
#include "platform/engine/Ref.h"
#include "ui/dialogs/BaseDialog.h"

namespace tovan {

class IndexBindingScript;

class DialogUseShopItemView : public BaseDialog {
 public:
  TOVAN_TYPE(DialogUseShopItemView, BaseDialog)

  /// Told the item's price key.
  std::vector<engine::Ref<IndexBindingScript>> shopItemKeyBindings;

  const tovan::ShopItem& ShopItem() const { return _shopItem; }
  /// Keeps the item and shows its key.
  void SetData(const tovan::ShopItem& data);
  /// The dialog's close, then the game drops the held item unused.
  void Close() override;

 private:
  tovan::ShopItem _shopItem;
};

class PopupShopItemShowButton : public BaseButton {
 public:
  TOVAN_TYPE(PopupShopItemShowButton, BaseButton)

  int shopItemKey = 0;

  /// The preamble, then the shop-item popup on level 0, pointed at shopItemKey.
  void OnClick() override;
};

}  // namespace tovan
