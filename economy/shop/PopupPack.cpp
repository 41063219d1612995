// PopupPack: choosing, showing and closing the pack.
#include "economy/shop/PopupPack.h"

#include "animation/base/RxAnimator.h"
#include "economy/shop/PopupPackItem.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

// Keeps one selected pack among several views and runs the popup around it. SetPack only hides the
// views and stores the selection; the pack becomes visible later, when OnShowHandler calls its
// Show. So a pack has to be selected before the popup is shown, which ShowPack does itself.
void PopupPack::Register() {
  BasePopup::Register();
  for (const auto& item : items) {
    if (item) item->CheckRegister();
  }
}

void PopupPack::Start() {
  BasePopup::Start();
  engine::Ref<PopupPack> self(this);
  for (const auto& item : items) {
    if (!item) continue;
    // The existing action is copied and run first, so a handler set before Start is kept and the
    // popup's close comes after it.
    std::function<void()> before = item->OnCloseAction;
    item->OnCloseAction = [self, before] {
      if (before) before();
      if (self) self->Close();
    };
  }
}

PopupPackItem* PopupPack::SetPack(int key) {
  for (const auto& item : items) {
    if (item) item->gameObject()->SetActive(false);
  }
  // A separate pass, since the loop returns at the first match; hiding in the same loop would
  // leave later packs visible.
  for (const auto& item : items) {
    if (!item || item->Key() != key) continue;
    _current = item;
    return item.Get();
  }
  return nullptr;
}

bool PopupPack::Exist(int shopItemKey) const {
  for (const auto& item : items) {
    if (item && item->Key() == shopItemKey) return true;
  }
  return false;
}

void PopupPack::ShowPack(int key) {
  _key = key;
  SetPack(key);
  if (!_current) {
    // An empty popup would block the screen with nothing to buy.
    engine::Debug::Log("tovan : no pack to show for " + std::to_string(key), this);
    return;
  }
  tovan::ScreenRoot* screens = ScreenRoot();
  if (PopupManager* manager = screens ? screens->popupManager.Get() : nullptr) {
    manager->ShowPopup(this, 0, WhenPopupClose::Close, std::nullopt);
  } else {
    Show();
  }
}

void PopupPack::OnShowHandler(WhenPopupClose whenPopupClosed) {
  BasePopup::OnShowHandler(whenPopupClosed);
  // The base handler runs first, and only then does the pack activate itself and play in.
  if (_current) _current->Show();
}

std::vector<engine::Ref<BaseRxAnimator>> PopupPack::OutAnimators() const {
  std::vector<engine::Ref<BaseRxAnimator>> out;
  // With no selection the list is empty; otherwise only the selected pack's animators are given,
  // as the others are hidden.
  if (!_current) return out;
  for (const auto& animator : _current->Animators()) out.emplace_back(animator.Get());
  return out;
}

}  // namespace tovan
