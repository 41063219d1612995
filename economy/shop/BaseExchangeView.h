// BaseExchangeView: a shop item view that knows what to do when the player cannot afford its price: open the shop,
// run an action, show the game's not-enough handling, press a button, or offer an ad reward item.
#pragma once

#include <string>

#include "economy/shop/GetShopItemView.h"
#include "platform/core/EnumTable.h"
#include "platform/engine/Ref.h"
#include "ui/popups/InScreenPopupEnum.h"

namespace tovan {

class BaseButton;
class BaseCustomActionScript;

TOVAN_ENUM(NotAffordableHandlerEnum, int, OpenShopPopup = 0, InvokeAction = 1, ShowNotEnoughDialog = 2,
           InvokeButton = 3, OpenShopAndInvokeAction = 4, OpenAdsItemPopup = 5)

class BaseExchangeView : public GetShopItemView {
 public:
  TOVAN_TYPE(BaseExchangeView, GetShopItemView)

  /// What closing the shop popup opened here reopens.
  WhenPopupClose whenCloseShop = WhenPopupClose::Close;
  NotAffordableHandlerEnum whenNotAffordable = NotAffordableHandlerEnum::ShowNotEnoughDialog;
  /// Ask the player with a yes/no message first.
  bool showMessagePopupBeforeNotAffordableAction = false;
  std::string notAffordableMessagePopupContent;
  /// Run by InvokeAction and OpenShopAndInvokeAction.
  engine::Ref<BaseCustomActionScript> whenNotAffordableAction;
  /// Pressed by InvokeButton.
  engine::Ref<BaseButton> whenNotAffordableInvokeButton;
  /// The ad reward item offered by OpenAdsItemPopup.
  int adsItemNotEnough = 0;

  virtual bool IsAffordable() = 0;
  /// The cannot-afford handling, after the question when one is set; an unknown handling is a std::out_of_range.
  virtual void NotAffordableHandler();

 private:
  void HandleNotAffordable();
  void OpenShop();
  /// Offers the ad item adsItemNotEnough in its popup, over the current popup.
  void OpenAdsItemPopup();
};

}  // namespace tovan
