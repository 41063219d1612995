// BaseChecker: the check.
#include "binding/sources/BaseChecker.h"

#include "animation/bindable/ToggleScript.h"
#include "common/extensions/TimingExtensions.h"
#include "platform/engine/GameObject.h"

namespace tovan {

// GetCheck is asked once and that single result goes to the toggles, the object and OnCheck, in
// this order; with reverse set, a false condition activates the object.
void BaseChecker::Check() {
  bool value = GetCheck() != reverse;
  TovanExtensions::OnChanged(toggles, value);
  if (setActiveThis) gameObject()->SetActive(value);
  OnCheck(value);
}

}  // namespace tovan
