// TiltObjectScript: a hit reaction that tilts its object about the edge on the side it was hit from, along a
// curve; it ignores hits while one runs.
#pragma once

#include "animation/effects/DirectionHitScriptBase.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector2.h"

namespace tovan {

class TiltObjectScript : public DirectionHitScriptBase {
 public:
  TOVAN_TYPE(TiltObjectScript, DirectionHitScriptBase)

  /// Distance from the object to the tilting edge along x and along z.
  engine::Vector2 size{0.5f, 1.0f};
  /// Tilt angle in degrees for hits on an x side and on a z side.
  engine::Vector2 rotateAngle{20.0f, 20.0f};
  /// Seconds of game time.
  float time = 1.0f;
  /// The tilt fraction over normalised time, clamped to 0..1; the object keeps the last tilt, so a curve that
  /// ends at 0 brings it back upright.
  engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

  /// A test pose from the origin: a Right hit's full tip.
  void LogCustom() override;
  /// 0 TiltForward, 1 TiltRight, 2 TiltBackward, 3 TiltLeft; other values nothing.
  void LogCustomInt(int value) override;
  /// Full-angle test poses from the current pose.
  void TiltForward();
  void TiltRight();
  void TiltBackward();
  void TiltLeft();

 protected:
  void OnEnable() override;
  /// A direction outside Top .. Left is an out-of-range error naming "direction", checked before the reaction
  /// turns busy so that later hits still play.
  engine::Routine OnHit(int direction) override;
};

}  // namespace tovan
