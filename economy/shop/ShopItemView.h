// ShopItemView: the shop item view of the scene: it shows whether the player can afford the price each time it is
// enabled, and starts its success actions after every purchase.
#pragma once

#include <string>
#include <vector>

#include "economy/shop/BaseShopItemView.h"

namespace tovan {

class BaseActionScript;

class ShopItemView : public BaseShopItemView {
 public:
  TOVAN_TYPE(ShopItemView, BaseShopItemView)

  /// Told whether the player can afford the price.
  std::vector<engine::Ref<ToggleScript>> affordableBindings;
  /// Started after every success.
  std::vector<engine::Ref<BaseActionScript>> actionOnSuccess;

  void OnSuccess() override;
  std::string GetName() const override { return BaseShopItemView::GetName() + "_"; }

 protected:
  /// The base load; a key without an item is logged.
  void OnKernelLoaded() override;
  void OnViewEnabled() override;
};

}  // namespace tovan
