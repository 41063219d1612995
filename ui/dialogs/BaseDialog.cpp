// BaseDialog: showing and closing through the root's dialog controller.
#include "ui/dialogs/BaseDialog.h"

#include "kernel/events/SubjectController.h"
#include "platform/engine/GameObject.h"
#include "ui/dialogs/DialogController.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {
namespace {

DialogController* Controller() {
  tovan::ScreenRoot* screens = BaseFrameworkView::ScreenRoot();
  return screens ? screens->dialogController.Get() : nullptr;
}

}  // namespace

bool BaseDialog::IsShowing() const { return gameObject()->activeSelf(); }

void BaseDialog::Show() {
  gameObject()->SetActive(true);
  if (DialogController* controller = Controller()) controller->SetCurrent(this);
}

void BaseDialog::Close() {
  gameObject()->SetActive(false);
  if (DialogController* controller = Controller()) controller->Forget(this);
  SubjectController::OnDialogClosed().OnNext(engine::Ref<BaseDialog>(this));
}

}  // namespace tovan
