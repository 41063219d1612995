// DialogController: the current dialog, the message dialog.
#include "ui/dialogs/DialogController.h"

#include "platform/engine/GameObject.h"
#include "ui/dialogs/DialogMessage.h"

namespace tovan {

void DialogController::Register() {
  BaseFrameworkView::Register();
  for (BaseDialog* dialog : gameObject()->GetComponentsInChildren<BaseDialog>(true)) {
    _dialogs.emplace_back(dialog);
    dialog->CheckRegister();
  }
}

bool DialogController::IsBusy() const {
  BaseDialog* current = _current.Get();
  return current && current->IsShowing() && current->stopInput;
}

bool DialogController::AnyDialogShow() const {
  BaseDialog* current = _current.Get();
  return current && current->IsShowing();
}

void DialogController::SetCurrent(BaseDialog* dialog) {
  if (_current && _current.Get() != dialog) _last = _current;
  _current = engine::Ref<BaseDialog>(dialog);
}

void DialogController::Forget(BaseDialog* dialog) {
  if (_current.Get() != dialog) return;
  _last = _current;
  _current = {};
}

void DialogController::CloseAll() {
  for (const engine::Ref<BaseDialog>& dialog : _dialogs) {
    if (dialog && dialog->IsShowing()) dialog->Close();
  }
}

void DialogController::ShowMessage(const std::string& text, std::function<void()> yes, std::function<void()> no) {
  if (DialogMessage* message = Resolve<DialogMessage>()) message->Show(text, std::move(yes), std::move(no));
}

}  // namespace tovan
