// EdgeHitScript: what the hit reactions that turn their object about one of its edges share: the edge distances,
// the angles, the time and the curve, and the test pose of a hit from the right.
#pragma once

#include "animation/effects/DirectionHitScriptBase.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector2.h"

namespace tovan {

class EdgeHitScript : public DirectionHitScriptBase {
 public:
  TOVAN_TYPE(EdgeHitScript, DirectionHitScriptBase)

  /// Distance from the object to the edge it turns about, along x and along z.
  engine::Vector2 size{0.5f, 1.0f};
  /// Angle in degrees for hits on an x side and on a z side.
  engine::Vector2 rotateAngle{20.0f, 20.0f};
  /// Seconds of game time.
  float time = 1.0f;
  engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

  /// A test pose from the origin: turned about the right edge by the full x-side angle.
  void LogCustom() override;
};

}  // namespace tovan
