// IndexBindingEnumState: shown on a match.
#include "binding/states/IndexBindingEnumState.h"

#include "common/extensions/TimingExtensions.h"
#include "platform/engine/GameObject.h"

namespace tovan {

// Compares for equality, not by bits, then flips the result with `reverse`: state 2 reversed hides
// on 2 and shows on 3.
void IndexBindingEnumState::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  const bool shown = (computedValue == EnumState()) != reverse;
  if (setActive) gameObject()->SetActive(shown);
  TovanExtensions::OnChanged(toggles, shown);
}

}  // namespace tovan
