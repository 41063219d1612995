// DialogWifi: input off while shown, back on however the dialog goes.
#include "ui/dialogs/DialogWifi.h"

#include "ui/screens/ScreenRoot.h"

namespace tovan {

void DialogWifi::Show() {
  BaseDialog::Show();
  if (tovan::ScreenRoot* root = ScreenRoot()) root->TurnRayCast(false);
}

void DialogWifi::OnDisable() {
  BaseDialog::OnDisable();
  if (tovan::ScreenRoot* root = ScreenRoot()) root->TurnRayCast(true);
  _disabled.OnNext(rx::Unit{});
}

}  // namespace tovan
