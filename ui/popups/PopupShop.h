// PopupShop: the shop popup: its ad item and shop item views hide themselves by stock on every show and badge
// re-check, and it may close when the currency dialog opens over it.
#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "ui/popups/BasePopup.h"

namespace tovan {

class AdsItemView;
class BaseBaseShopItemView;

class PopupShop : public BasePopup {
 public:
  TOVAN_TYPE(PopupShop, BasePopup)

  /// The rewarded-ad items of the shop.
  std::vector<engine::Ref<AdsItemView>> ads;
  /// The shop entries.
  std::vector<engine::Ref<BaseBaseShopItemView>> shop;

  /// Every ad item, then every entry, runs its stock check.
  void CheckHideItem();
  /// Close the shop when the currency dialog opens (the show parameter's boolValue).
  bool CloseWhenAddGem() const { return _closeWhenAddGem; }

  void SetParameter(const std::optional<CustomParameter>& parameter) override;
  void OnShowHandler(WhenPopupClose whenPopupClosed) override;

 protected:
  void Register() override;

 private:
  bool _closeWhenAddGem = false;
};

}  // namespace tovan
