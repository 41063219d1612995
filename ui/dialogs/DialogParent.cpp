// DialogParent: the busy rule, the dialog list and the stop-input check.
#include "ui/dialogs/DialogParent.h"

#include "common/extensions/TimingExtensions.h"
#include "platform/engine/GameObject.h"
#include "ui/dialogs/BaseDialog.h"

namespace tovan {

namespace {
constexpr float kStopInputSeconds = 0.2f;
}

// A busy host with no current dialog still counts as busy, which covers the 0.2 s after a close; a
// current dialog without stopInput lets input through even while _busy is set.
bool DialogParent::IsBusy() const {
  if (!_busy) return false;
  BaseDialog* current = CurrentDialog();
  return !current || current->stopInput;
}

const std::vector<engine::Ref<BaseDialog>>& DialogParent::AllPopups() {
  if (!_loaded) LoadDialogs();
  return _allPopups;
}

void DialogParent::LoadDialogs() {
  // Set even if no dialog is found, so AllPopups does not search an empty host again; Start
  // reloads the list regardless.
  _loaded = true;
  _allPopups.clear();
  for (BaseDialog* dialog : gameObject()->GetComponentsInChildren<BaseDialog>(true)) {
    dialog->SetParent(this);
    _allPopups.emplace_back(dialog);
  }
}

void DialogParent::Start() {
  BaseFrameworkView::Start();
  LoadDialogs();
}

void DialogParent::CloseAll() {
  for (const auto& dialog : AllPopups()) {
    if (dialog) dialog->gameObject()->SetActive(false);
  }
}

void DialogParent::OnItemClose() { CheckStopInput(); }

void DialogParent::OnShow(bool /*showBlockUi*/) { _busy = true; }

void DialogParent::CheckStopInput() {
  TovanExtensions::Timer(
      kStopInputSeconds,
      [this] {
        // Checked when the timer fires: a close at 10.0 s followed by a new current dialog at 10.1
        // s leaves busy set at 10.2 s.
        if (!CurrentDialog()) _busy = false;
      },
      *this);
}

}  // namespace tovan
