// ProductExchangeSelector: the wiring, the choice and the exchange.
#include "economy/rewards/ProductExchangeSelector.h"

#include <stdexcept>
#include <string>

#include "animation/bindable/ToggleScript.h"
#include "common/extensions/TimingExtensions.h"
#include "economy/rewards/RewardView.h"
#include "economy/shop/PopupShop.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/ui/Button.h"
#include "ui/dialogs/DialogController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {
namespace {

// Lets the player choose one of several trades and carry it out. Start wires the buttons: an item
// press writes its position into current, whose subscription updates the selected look of the
// items, and the main button calls Exchange. Exchange reads current, pays and claims that item's
// trade, then follows the configured action, which closes the top popup, closes the dialogs or
// opens the shop.
void CloseTopmostPopup() {
  ScreenRoot* root = BaseFrameworkView::ScreenRoot();
  PopupManager* popups = root ? root->popupManager.Get() : nullptr;
  if (BasePopup* top = popups ? popups->GetCurrentPopup() : nullptr) top->Close();
}

}  // namespace

void ProductExchangeSelectItem::Start() {
  if (rewardView) rewardView->SetData(tradeData.price, false);
}

void ProductExchangeSelectItem::OnSelect(bool value) { TovanExtensions::OnChanged(onSelect, value); }

void ProductExchangeSelector::Start() {
  engine::Ref<ProductExchangeSelector> self(this);
  if (button) {
    button->onClick().AddListener([self] {
      if (self) self->Exchange();
    });
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    engine::ui::Button* itemButton = items[i] ? items[i]->Btn() : nullptr;
    if (!itemButton) continue;
    // The position is captured by value, so each button keeps its own index after the loop moves
    // on.
    itemButton->onClick().AddListener([self, i] {
      if (self) self->current.SetValue(static_cast<int>(i));
    });
  }
  _subscriptions.Add(current.Subscribe([self](const int& chosen) {
    if (!self) return;
    for (std::size_t j = 0; j < self->items.size(); ++j) {
      // Every item is told its state on each change, which also switches off the previous choice;
      // a value outside the list, such as -1, deselects them all.
      if (self->items[j]) self->items[j]->OnSelect(static_cast<int>(j) == chosen);
    }
  }));
}

void ProductExchangeSelector::Exchange() {
  const int chosen = current.Value();
  // An invalid choice throws before the trade is fetched, so nothing is spent. With three items, 0
  // to 2 are accepted, provided the slot is set.
  if (chosen < 0 || static_cast<std::size_t>(chosen) >= items.size() || !items[static_cast<std::size_t>(chosen)]) {
    throw std::out_of_range("ProductExchangeSelector current: " + std::to_string(chosen));
  }
  Trade trade = items[static_cast<std::size_t>(chosen)]->GetTrade();
  ScreenRoot* root = BaseFrameworkView::ScreenRoot();
  // The short circuit means Spend is tried only on an affordable trade, and the claim below needs
  // Spend to have succeeded as well.
  const bool paid = trade.IsAffordable() && trade.Spend();
  if (paid) trade.Claim();
  switch (action) {
    case SelectorAction::ClosePopup:
      // This action closes the popup whether or not the trade was paid.
      CloseTopmostPopup();
      return;
    case SelectorAction::CloseAndReopenDialog:
      // A paid trade closes all dialogs; an unpaid one opens the shop, passing OpenLastDialog as
      // what should happen when the shop closes.
      if (paid) {
        if (root && root->dialogController) root->dialogController->CloseAll();
      } else if (PopupManager* popups = root ? root->popupManager.Get() : nullptr) {
        popups->ShowPopup<PopupShop>(0, WhenPopupClose::OpenLastDialog);
      }
      return;
  }
  // Reached only by a value outside the two cases, since both of them return.
  throw std::out_of_range("SelectorAction: " + std::to_string(static_cast<int>(action)));
}

}  // namespace tovan
