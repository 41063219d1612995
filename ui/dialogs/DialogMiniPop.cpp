// DialogMiniPop: the pick of an item and its show.
#include "ui/dialogs/DialogMiniPop.h"

#include "animation/base/BaseRxAnimator.h"
#include "animation/bindable/ToggleScript.h"
#include "binding/sources/BindingToStringTextChange.h"
#include "common/extensions/TimingExtensions.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "ui/dialogs/DialogController.h"
#include "ui/screens/ScreenRoot.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

// Runs on an item that ShowMiniPop has just made active; a second call replaces the pending close
// instead of adding another.
void DialogMiniPopItem::Show() {
  for (const auto& animator : animators) {
    if (animator) animator->Animator_In();
  }
  _closeTimer.Dispose();
  if (deactiveAfter > 0.0f) {
    // The close goes through the screen root and captures nothing of the item, so all dialogs
    // close, not just this pop. With deactiveAfter at 1 it fires one second on; at 0 no timer
    // starts.
    _closeTimer = TovanExtensions::Timer(deactiveAfter, [] {
      tovan::ScreenRoot* screens = ScreenRoot();
      if (screens && screens->dialogController) screens->dialogController->CloseAll();
    });
  }
  if (setToggleTrueOnShow) TovanExtensions::OnChanged(toggles, true);
}

void DialogMiniPopItem::OnDisable() {
  _closeTimer.Dispose();
  BaseFrameworkView::OnDisable();
}

DialogMiniPopItem& DialogMiniPopItem::SetToggle(bool value) {
  TovanExtensions::OnChanged(toggles, value);
  return *this;
}

DialogMiniPopItem& DialogMiniPopItem::SetIndex(int value) {
  TovanExtensions::OnChanged(indexBindings, value);
  return *this;
}

DialogMiniPopItem& DialogMiniPopItem::SetString(const std::string& value) {
  if (textChange) textChange->OnChanged(value);
  return *this;
}

std::string DialogMiniPopItem::GetName() const { return BaseFrameworkView::GetName() + "_"; }

void DialogMiniPop::Register() {
  BaseDialog::Register();
  HideItems();
}

void DialogMiniPop::HideItems() {
  for (const auto& item : items) {
    if (item) item->gameObject()->SetActive(false);
  }
}

DialogMiniPopItem* DialogMiniPop::ShowMiniPop(int popKey) {
  HideItems();
  DialogMiniPopItem* shown = nullptr;
  // The first match wins: with keys 3, 5, 5 and popKey 5 the second item shows and the third stays
  // hidden.
  for (const auto& item : items) {
    if (item && item->key == popKey) {
      shown = item.Get();
      break;
    }
  }
  // Set before Show() so the dialog's show already has the item's choice; with no match the value
  // from the previous pop stays.
  if (shown) showBlockUi = shown->showBlockUI;
  // The dialog's show closes every dialog, this one included, which would end the item's show: the item follows it.
  Show();
  if (!shown) {
    engine::Debug::LogError("err not found popup", this);
    return nullptr;
  }
  // HideItems switched the item off above, so it must go on again before its animators play.
  shown->gameObject()->SetActive(true);
  shown->Show();
  return shown;
}

}  // namespace tovan
