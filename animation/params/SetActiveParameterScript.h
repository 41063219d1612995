// SetActiveParameterScript: switches its object off, at once or after a delay, when asked with a negative y.
#pragma once

#include "animation/params/Point3FloatScript.h"

namespace tovan {

class SetActiveParameterScript : public Point3FloatScript {
 public:
  TOVAN_TYPE(SetActiveParameterScript, Point3FloatScript)

  /// Nothing unless para.y < 0; then off after para.x seconds of game time when para.x > 0, else at once. The
  /// delayed switch-off is not ended by disabling the script, only by its destruction.
  void SetParam(const Point3Float& para) override;
};

}  // namespace tovan
