// ToggleScriptSetActive: the delayed active flag.
#include "binding/toggles/ToggleScriptSetActive.h"

#include "common/extensions/TimingExtensions.h"
#include "platform/engine/GameObject.h"

namespace tovan {

// Applies the active flag at once or through one pending timer, which a later Schedule replaces.
// Trigger stores the value first because a delayed off reads lastValue when it fires: an off
// followed by an on within the delay leaves the object shown.
template <class Active>
void ToggleScriptSetActive::Schedule(float seconds, Active active) {
  _disposable.Dispose();
  engine::Ref<ToggleScriptSetActive> self(this);
  _disposable = TovanExtensions::Timer(seconds, [self, active] {
    if (self) self->gameObject()->SetActive(active(*self));
  });
}

void ToggleScriptSetActive::Trigger(bool val) {
  lastValue = val;
  if (delayDeactive <= 0.0f) {
    gameObject()->SetActive(val);
  } else if (val) {
    gameObject()->SetActive(true);
  } else {
    Schedule(delayDeactive, [](const ToggleScriptSetActive& self) { return self.lastValue; });
  }
  if (val && delayDeactiveOnActive > 0.0f)
    Schedule(delayDeactiveOnActive, [](const ToggleScriptSetActive&) { return false; });
  // The reversed objects are switched right away, even when this object's own off is still
  // waiting.
  SetActive(otherReverses, !val);
}

void ToggleScriptSetActive::OnDestroy() {
  _disposable.Dispose();
  ToggleScript::OnDestroy();
}

}  // namespace tovan
