// ToggleButton and ButtonShowNavigateDialog.
#include "ui/dialogs/ToggleButton.h"

#include "animation/bindable/ToggleScript.h"
#include "binding/sources/BindingToStringTextChange.h"
#include "common/extensions/TimingExtensions.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/DialogNavigate.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

// Passes the value to the toggles in setToggle; the button itself keeps no state of it.
void ToggleButton::Toggle(bool value) { TovanExtensions::OnChanged(setToggle, value); }

void ToggleButton::SetName(const std::string& text) {
  if (bindText) bindText->OnChanged(text);
}

void ButtonShowNavigateDialog::OnClick() {
  BaseButton::OnClick();
  tovan::ScreenRoot* screens = ScreenRoot();
  DialogController* dialogs = screens ? screens->dialogController.Get() : nullptr;
  // Where the controller has no navigation dialog, the click ends after the base preamble.
  if (dialogs && dialogs->HasKey<DialogNavigate>()) {
    // `this->` is needed: the local pointer `navigate` hides the member that holds the subject.
    if (DialogNavigate* navigate = dialogs->Resolve<DialogNavigate>()) navigate->ShowNavigate(this->navigate);
  }
}

}  // namespace tovan
