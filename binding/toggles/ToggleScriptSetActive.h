// ToggleScriptSetActive: the toggle member that shows or hides its object, optionally hiding it only after a delay
// (so a quick off-on does not flicker) or some time after it was shown.
#pragma once

#include "animation/bindable/ActiveTargets.h"
#include "animation/bindable/ToggleScript.h"
#include "platform/rx/Disposable.h"

namespace tovan {

class ToggleScriptSetActive : public ToggleScript {
 public:
  TOVAN_TYPE(ToggleScriptSetActive, ToggleScript)

  /// Get the opposite of the value.
  ObjectList otherReverses;
  /// Scaled seconds before an off applies; the value at that time wins.
  float delayDeactive = 0.0f;
  /// Scaled seconds after an on before the object hides again.
  float delayDeactiveOnActive = 0.0f;
  bool lastValue = false;

  void Trigger(bool val) override;
  void LoadComponent() override {}
  /// Triggers the opposite of the last value.
  void ToggleLast() { Trigger(!lastValue); }

 protected:
  /// The pending timer dies with the component.
  void OnDestroy() override;

 private:
  /// Replaces the pending timer with one that sets the active flag to `active()` after `seconds`.
  template <class Active>
  void Schedule(float seconds, Active active);

  rx::Disposable _disposable;
};

}  // namespace tovan
