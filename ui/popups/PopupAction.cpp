// PopupAction: the two buttons and the delayed action.
#include "ui/popups/PopupAction.h"

#include <tuple>

#include "common/extensions/TimingExtensions.h"
#include "platform/engine/GameObject.h"
#include "ui/popups/PopupManager.h"

namespace tovan {

// Configures a confirmation through chained setters, each returning the popup, and routes both
// buttons to No and Yes. The action is kept until the delay after "yes" has run out or "no" drops
// it.
PopupAction& PopupAction::SetText(const std::string& text) {
  if (_textChange) _textChange->SetText(text);
  return *this;
}

PopupAction& PopupAction::SetIndex(int index) {
  TovanExtensions::OnChanged(indexScrips, index);
  return *this;
}

PopupAction& PopupAction::SetToggle(bool toggle) {
  TovanExtensions::OnChanged(toggleScripts, toggle);
  return *this;
}

PopupAction& PopupAction::SetAction(std::function<void()> action, float delay) {
  _action = std::move(action);
  _delayAction = delay;
  return *this;
}

PopupAction& PopupAction::EnableNoButton(bool yes) {
  if (btnNo) btnNo->gameObject()->SetActive(yes);
  return *this;
}

void PopupAction::OnKernelLoaded() {
  BasePopup::OnKernelLoaded();
  // The click handlers hold a Ref and test it, so a click after the popup is gone does nothing.
  engine::Ref<PopupAction> self(this);
  if (btnNo)
    btnNo->onClick().AddListener([self] {
      if (self) self->No();
    });
  if (btnYes)
    btnYes->onClick().AddListener([self] {
      if (self) self->Yes();
    });
}

void PopupAction::No() {
  _action = nullptr;
  Close();
}

void PopupAction::Yes() {
  Close();
  TovanExtensions::Timer(
      _delayAction,
      [this] {
        // Taken out before it runs, so an action that calls SetAction on this popup does not lose
        // the new one.
        std::function<void()> action = std::move(_action);
        _action = nullptr;
        if (action) action();
      },
      *this);
}

}  // namespace tovan
