// PopupShop: the shop popup: its shop item views hide themselves by stock on every show and badge re-check, and it
// may close when the currency dialog opens over it.
#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "ui/popups/BasePopup.h"

namespace tovan {

class BaseBaseShopItemView;

class PopupShop : public BasePopup {
 public:
  TOVAN_TYPE(PopupShop, BasePopup)

  /// The shop entries.
  std::vector<engine::Ref<BaseBaseShopItemView>> shop;

  /// Every entry runs its stock check.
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
