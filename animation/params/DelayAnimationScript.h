// DelayAnimationScript: sets a start trigger on its animators at once and a second trigger after a delay.
#pragma once

#include <string>
#include <vector>

#include "animation/params/Point3FloatScript.h"
#include "platform/engine/Ref.h"

namespace engine {
class Animator;
}

namespace tovan {

class DelayAnimationScript : public Point3FloatScript {
 public:
  TOVAN_TYPE(DelayAnimationScript, Point3FloatScript)

  std::vector<engine::Ref<engine::Animator>> animators;
  std::string startTrigger = "idle";
  std::string afterDelayTrigger = "run";

  /// SetDelay(para.x).
  void SetParam(const Point3Float& para) override { SetDelay(para.x); }
  /// `startTrigger` now, `afterDelayTrigger` after `delay` seconds of game time. The delayed trigger is not ended
  /// by disabling the script, only by its destruction.
  void SetDelay(float delay);

 private:
  void SetTrigger(const std::string& trigger);
};

}  // namespace tovan
