// ActiveOnTutStep: the visibility rule.
#include "animation/actions/ActiveOnTutStep.h"

#include <algorithm>

#include "animation/bindable/ToggleScript.h"
#include "common/extensions/TimingExtensions.h"
#include "platform/engine/GameObject.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

// Combines three tests with or (step number, step kind, shared flag bits), flips the result under
// `reverse` and pushes it to both toggle lists and, optionally, to the object itself.
void ActiveOnTutStep::SetActive(int stepIndex, int stepType, int enables) {
  const bool on = std::ranges::find(activeOnIndex, stepIndex) != activeOnIndex.end() ||
                  std::ranges::find(activeOnAction, stepType) != activeOnAction.end() || (enables & tutEnables) != 0;
  // Inequality acts as exclusive or: with `reverse` set, a step that matches nothing gives true.
  const bool value = on != reverse;
  TovanExtensions::OnChangedBoolean(indexToggles, value);
  TovanExtensions::OnChanged(toggles, value);
  if (activeThis) gameObject()->SetActive(value);
}

}  // namespace tovan
