// GetShopItemView: the root of the shop item views: a view pointed at one item of the shop catalogue by its key,
// looked up when the kernel is loaded or when the key is overridden (the single-item popup does).
#pragma once

#include "kernel/view/BaseFrameworkView.h"
#include "platform/rx/CompositeDisposable.h"
#include "services/rewards/ShowRewardInput.h"

namespace tovan {

struct ShopItem;

class GetShopItemView : public BaseFrameworkView {
 public:
  TOVAN_TYPE(GetShopItemView, BaseFrameworkView)

  /// The shop item key.
  int key = 0;
  /// Put on every reward request of this view.
  RewardTypeFlag rewardTypeFlag = RewardTypeFlag::ClaimInstantInPopup;
  /// The follows made for the current item; emptied at every SubscribeView.
  rx::CompositeDisposable itemSubscriptions;

  int Key() const { return key; }
  /// The catalogue's item for the key; none when there is none.
  const tovan::ShopItem* GetShopItem() const { return _shopItem; }
  /// Points the view at another item: the key, the lookup, then UpdateView and SubscribeView.
  void OverrideKey(int newKey);

  virtual void UpdateView() {}
  virtual void RegisterView() {}
  virtual void SubscribeView() { itemSubscriptions.Clear(); }

 protected:
  /// The lookup, then RegisterView, UpdateView and SubscribeView.
  void OnKernelLoaded() override;

 protected:
  /// The catalogue's item for the key.
  void LookUp();
  void SetShopItem(const tovan::ShopItem* item) { _shopItem = item; }

 private:
  const tovan::ShopItem* _shopItem = nullptr;
};

}  // namespace tovan
