// PopupManager: the showing list.
#include "ui/popups/PopupManager.h"

#include <algorithm>

#include "common/extensions/TimingExtensions.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/GameObject.h"

namespace tovan {

void PopupManager::Register() {
  BaseFrameworkView::Register();
  for (BasePopup* popup : gameObject()->GetComponentsInChildren<BasePopup>(true)) {
    _popups.emplace_back(popup);
    popup->CheckRegister();
  }
}

void PopupManager::ShowPopup(BasePopup& popup, int popupLevel, WhenPopupClose whenClose,
                             const std::optional<CustomParameter>& parameter) {
  BasePopup* current = GetCurrentPopup();
  const int level = popupLevel < 0 ? (current ? current->Level() : 0) : popupLevel;
  std::vector<engine::Ref<BasePopup>> sameLevel;
  for (const engine::Ref<BasePopup>& shown : _showing) {
    if (shown && shown.Get() != &popup && shown->Level() == level) sameLevel.push_back(shown);
  }
  for (const engine::Ref<BasePopup>& shown : sameLevel) {
    if (shown) Close(*shown);
  }
  Forget(popup);
  popup.SetLevel(level);
  popup.SetWhenClose(whenClose);
  popup.SetParameter(parameter);
  _showing.emplace_back(&popup);
  popup.Show();
  SubjectController::OnPopupShowed().OnNext(engine::Ref<BasePopup>(&popup));
  PublishChanged();
}

BasePopup* PopupManager::GetCurrentPopup() const {
  for (auto it = _showing.rbegin(); it != _showing.rend(); ++it) {
    if (*it) return it->Get();
  }
  return nullptr;
}

void PopupManager::Forget(BasePopup& popup) {
  std::erase_if(_showing, [&popup](const engine::Ref<BasePopup>& shown) { return !shown || shown.Get() == &popup; });
}

void PopupManager::Close(BasePopup& popup) {
  Forget(popup);
  popup.Close();
  SubjectController::OnPopupClosed().OnNext(engine::Ref<BasePopup>(&popup));
}

void PopupManager::PublishChanged() const { SubjectController::PopupChanged().OnNext(AnyPopupShow()); }

rx::Observable<rx::Unit> PopupManager::CloseCurrentPopupAsObservable() {
  if (BasePopup* current = GetCurrentPopup()) {
    Close(*current);
    PublishChanged();
  }
  return TovanExtensions::IoExecuteInNextFrame();
}

rx::Observable<rx::Unit> PopupManager::CloseAllPopupAsObservable() {
  const bool any = AnyPopupShow();
  while (BasePopup* current = GetCurrentPopup()) Close(*current);
  _showing.clear();
  if (any) PublishChanged();
  return TovanExtensions::IoExecuteInNextFrame();
}

}  // namespace tovan
