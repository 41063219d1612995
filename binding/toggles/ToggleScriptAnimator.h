// ToggleScriptAnimator: the toggle member that plays its animators in when on and out when off, as a panel that
// slides in and away.
#pragma once

#include <vector>

#include "animation/base/BaseRxAnimator.h"
#include "animation/bindable/ToggleScript.h"

namespace tovan {

class ToggleScriptAnimator : public ToggleScript {
 public:
  TOVAN_TYPE(ToggleScriptAnimator, ToggleScript)

  std::vector<engine::Ref<BaseRxAnimator>> animators;
  /// Replays the last value each time the component is enabled (which useLast then drops).
  bool triggerLastOnEnable1 = false;
  /// A value equal to the last one does nothing.
  bool useLast = true;

  void Trigger(bool val) override;
  /// Set-up: every animator on this object and below, inactive ones included.
  void LoadComponent() override;

 protected:
  void OnEnable() override;

 private:
  bool _last = false;
};

}  // namespace tovan
