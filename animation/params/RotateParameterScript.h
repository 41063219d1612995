// RotateParameterScript: after a delay, turns its object by a fixed rotation every frame, about its own axes.
#pragma once

#include "animation/params/Point3FloatScript.h"
#include "platform/engine/Routine.h"
#include "platform/math/Vector3.h"

namespace tovan {

class RotateParameterScript : public Point3FloatScript {
 public:
  TOVAN_TYPE(RotateParameterScript, Point3FloatScript)

  /// Euler angles in degrees applied on the right each frame; the turn does not scale with frame time.
  engine::Vector3 rotateVector{0.0f, 4.0f, 0.0f};

  /// Starts a spin after para.x seconds of game time, on the light-weight runner, until the script is disabled.
  void SetParam(const Point3Float& para) override;

 private:
  engine::Routine Spin(float delay);
};

}  // namespace tovan
