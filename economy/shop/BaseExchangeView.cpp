// BaseExchangeView: the cannot-afford handling.
#include "economy/shop/BaseExchangeView.h"

#include <algorithm>
#include <stdexcept>

#include "animation/actions/BaseCustomActionScript.h"
#include "binding/buttons/BaseButton.h"
#include "economy/shop/PopupAdsItem.h"
#include "game/framework/BaseGameController.h"
#include "platform/core/Log.h"
#include "ui/dialogs/DialogController.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupShop.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

// Decides what follows a price the player cannot pay. NotAffordableHandler can ask with a message
// first, and HandleNotAffordable then runs the one handling chosen in whenNotAffordable. Both
// routes end there, so the question affects whether and when the handling runs, not what it does.
void BaseExchangeView::NotAffordableHandler() {
  if (showMessagePopupBeforeNotAffordableAction && !notAffordableMessagePopupContent.empty()) {
    tovan::ScreenRoot* screens = ScreenRoot();
    DialogController* dialogs = screens ? screens->dialogController.Get() : nullptr;
    // With a question set but no dialog host, the handling is dropped and not run unasked.
    if (!dialogs) {
      engine::Debug::LogError("tovan : no dialog host to ask before the cannot-afford handling", this);
      return;
    }
    engine::Ref<BaseExchangeView> self(this);
    dialogs->ShowMessage(
        notAffordableMessagePopupContent,
        [self] {
          if (self) self->HandleNotAffordable();
        },
        [] {});
    return;
  }
  HandleNotAffordable();
}

void BaseExchangeView::HandleNotAffordable() {
  switch (whenNotAffordable) {
    case NotAffordableHandlerEnum::OpenShopPopup:
      OpenShop();
      return;
    case NotAffordableHandlerEnum::InvokeAction:
      if (whenNotAffordableAction) whenNotAffordableAction->Invoke();
      return;
    case NotAffordableHandlerEnum::ShowNotEnoughDialog:
      if (tovan::BaseGameController* game = BaseGameController(); game && GetShopItem())
        game->HandlerShowNotEnough(static_cast<int>(GetShopItem()->Price().quantity));
      return;
    case NotAffordableHandlerEnum::InvokeButton:
      if (whenNotAffordableInvokeButton) whenNotAffordableInvokeButton->TriggerOnClick();
      return;
    case NotAffordableHandlerEnum::OpenShopAndInvokeAction:
      // An unset action is skipped and the shop still opens; a set one runs to its end before the
      // shop is shown.
      if (whenNotAffordableAction) whenNotAffordableAction->Invoke();
      OpenShop();
      return;
    case NotAffordableHandlerEnum::OpenAdsItemPopup:
      OpenAdsItemPopup();
      return;
  }
  throw std::out_of_range("NotAffordableHandlerEnum " + std::to_string(static_cast<int>(whenNotAffordable)));
}

void BaseExchangeView::OpenAdsItemPopup() { PopupAdsItem::ShowNext(adsItemNotEnough, this); }

void BaseExchangeView::OpenShop() {
  tovan::ScreenRoot* screens = ScreenRoot();
  PopupManager* popups = screens ? screens->popupManager.Get() : nullptr;
  if (!popups) return;
  // The level is kept at 0 or above: a reported level of -1 gives 0, while 2 stays 2.
  popups->ShowPopup<PopupShop>(std::max(0, popups->GetCurrentLevel()), whenCloseShop);
  // Dialogs are closed only when closing the shop is to bring the last one back. ShowPopup is
  // given that choice first, while the dialogs are still open.
  if (whenCloseShop == WhenPopupClose::OpenLastDialog && screens->dialogController)
    screens->dialogController->CloseAll();
}

}  // namespace tovan
