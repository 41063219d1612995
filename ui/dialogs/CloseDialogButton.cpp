// CloseDialogButton: its action.
#include "ui/dialogs/CloseDialogButton.h"

#include "ui/dialogs/DialogController.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

// Runs the base button's click and then starts the current dialog's animated close, doing nothing
// more when there is no screen root, dialog controller or current dialog.
void CloseDialogButton::OnClick() {
  BaseButton::OnClick();
  tovan::ScreenRoot* screens = ScreenRoot();
  DialogController* dialogs = screens ? screens->dialogController.Get() : nullptr;
  if (!dialogs) return;
  if (std::optional<rx::Observable<rx::Unit>> closing = dialogs->CloseCurrentAsObservable(true)) {
    // The close only starts on subscription, so this is needed even with an empty handler.
    Disposer().Add(closing->Subscribe([](const rx::Unit&) {}));
  }
}

}  // namespace tovan
