// IndexBindingEnumState: shown on a match.
#include "binding/states/IndexBindingEnumState.h"

#include "animation/bindable/ToggleScript.h"
#include "common/extensions/TimingExtensions.h"
#include "platform/engine/GameObject.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

void IndexBindingEnumState::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  const bool shown = (computedValue == EnumState()) != reverse;
  if (setActive) gameObject()->SetActive(shown);
  TovanExtensions::OnChanged(toggles, shown);
}

}  // namespace tovan
