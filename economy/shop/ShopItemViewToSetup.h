// ShopItemViewToSetup: a shop item view filled by code with an item that need not be in the catalogue.
#pragma once

#include <functional>

#include "economy/shop/BaseShopItemView.h"

namespace tovan {

class ShopItemViewToSetup : public BaseShopItemView {
 public:
  TOVAN_TYPE(ShopItemViewToSetup, BaseShopItemView)

  /// The item (kept by the caller for the view's life), the success callback and the reward flags, then UpdateView;
  /// the key stays.
  void Setup(const ShopItem& data, RewardTypeFlag rewardType, std::function<void()> whenSuccessful) {
    SetShopItem(&data);
    SetWhenSuccessful(std::move(whenSuccessful));
    rewardTypeFlag = rewardType;
    UpdateView();
  }
};

}  // namespace tovan
