// DialogReward: the amount shown and the take button.
#include "ui/dialogs/DialogReward.h"

#include "common/extensions/TimingExtensions.h"
#include "kernel/audio/ShortHand.h"
#include "platform/engine/ui/Button.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

void DialogReward::Register() {
  BaseProductDialog::Register();
  // Without a button the dialog still registers; Take then runs only when called directly.
  if (!takeButton) return;
  // The listener holds a Ref and tests it, so a click after the dialog is gone does nothing.
  engine::Ref<DialogReward> self(this);
  takeButton->onClick().AddListener([self] {
    if (self) self->Take();
  });
}

void DialogReward::OnShowProduct(const tovan::Product& product) {
  TovanExtensions::OnChanged(amountBindings, product.amount);
}

void DialogReward::Take() {
  ShortHand::PlaySound(soundClick);
  Grant();
  Close();
}

}  // namespace tovan
