// IndexBindingButtonState: hidden, disabled or ready.
#include "binding/states/IndexBindingButtonState.h"

#include "common/extensions/TimingExtensions.h"
#include "platform/engine/GameObject.h"

namespace tovan {

// Tests the value against two independent masks, and hiding wins over disabling for the button.
void IndexBindingButtonState::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  const bool disabled = (computedValue & disableFlag) != 0;
  if (btn) {
    if ((computedValue & inactiveFlag) != 0) {
      btn->gameObject()->SetActive(false);
    } else {
      btn->gameObject()->SetActive(true);
      btn->SetInteractable(!disabled);
    }
  }
  // Sent even when the button is hidden or unset: with inactiveFlag 1 and disableFlag 2, value 3
  // hides the button and still turns these toggles on.
  TovanExtensions::OnChanged(toggleOthers, disabled);
}

void IndexBindingButtonState::LoadComponent() {
  btn = engine::Ref<engine::ui::Button>(GetComponent<engine::ui::Button>());
}

}  // namespace tovan
