// PopupShop: the stock checks and the close on the currency dialog.
#include "ui/popups/PopupShop.h"

#include <stdexcept>
#include <string>

#include "binding/buttons/AdsItemView.h"
#include "economy/shop/BaseBaseShopItemView.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/GameObject.h"
#include "ui/popups/PopupManager.h"

namespace tovan {

namespace {
/// CustomEvent's one value: the currency dialog was shown.
constexpr int kDialogAddGemOpen = 0;
}  // namespace

void PopupShop::Register() {
  BasePopup::Register();
  // Both handlers capture this Ref instead of a bare this and test it before touching the popup.
  engine::Ref<PopupShop> self(this);
  Disposer().Add(SubjectController::NotifyEvent().Subscribe([self](NotifyEnum) {
    if (self && self->gameObject()->activeInHierarchy()) self->CheckHideItem();
  }));
  Disposer().Add(SubjectController::CustomEvent().Subscribe([self](int value) {
    // The value is tested before the popup or its flag, so anything but 0 throws even when this
    // shop would not close.
    if (value != kDialogAddGemOpen) throw std::out_of_range("CustomEvent " + std::to_string(value));
    if (self && self->_closeWhenAddGem && self->Manager())
      std::ignore = self->Manager()->CloseCurrentPopupAsObservable().Subscribe([](const rx::Unit&) {});
  }));
}

void PopupShop::SetParameter(const std::optional<CustomParameter>& parameter) {
  BasePopup::SetParameter(parameter);
  // An absent parameter gives false, so a true from an earlier call does not linger.
  _closeWhenAddGem = parameter && parameter->boolValue;
}

void PopupShop::OnShowHandler(WhenPopupClose whenPopupClosed) {
  BasePopup::OnShowHandler(whenPopupClosed);
  // Needed on every show because the NotifyEvent handler skips an inactive popup, so notifications
  // sent while it was hidden changed nothing here.
  CheckHideItem();
}

void PopupShop::CheckHideItem() {
  for (const auto& view : ads) {
    if (view) view->CheckActiveIfInStock();
  }
  for (const auto& view : shop) {
    if (view) view->CheckActiveIfInStock();
  }
}

}  // namespace tovan
