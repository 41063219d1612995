// SetActiveParameterScript: the switch-off.
#include "animation/params/SetActiveParameterScript.h"

#include <tuple>

#include "common/extensions/TimingExtensions.h"
#include "platform/engine/GameObject.h"

namespace tovan {

void SetActiveParameterScript::SetParam(const Point3Float& para) {
  // Written as a negated comparison so that a NaN y also leaves the object on.
  if (!(para.y < 0.0f)) return;
  if (para.x > 0.0f) {
    // The Ref is tested when the timer fires, since the script may have been destroyed during the
    // delay.
    std::ignore = TovanExtensions::Timer(para.x, [self = engine::Ref<SetActiveParameterScript>(this)] {
      if (self) self->gameObject()->SetActive(false);
    });
  } else {
    gameObject()->SetActive(false);
  }
}

}  // namespace tovan
