// RotateAroundScript: a hit reaction that tips its object over the edge on the side it was hit from, then back.
#pragma once

#include "animation/effects/DirectionHitScriptBase.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector2.h"

namespace tovan {

/// Never busy: every hit restarts the reaction from upright.
class RotateAroundScript : public DirectionHitScriptBase {
 public:
  TOVAN_TYPE(RotateAroundScript, DirectionHitScriptBase)

  /// Distance from the object to the tipping edge along x and along z.
  engine::Vector2 size{0.5f, 1.0f};
  /// Tip angle in degrees for hits on an x side and on a z side.
  engine::Vector2 rotateAngle{20.0f, 20.0f};
  /// Seconds of game time of each half.
  float time = 1.0f;
  /// Not read by the reaction.
  engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

  /// Test poses from the origin: a Right hit's full tip, and a Top hit's.
  void LogCustom() override;
  void LogCustomInt(int value) override;

 protected:
  /// A direction outside Top .. Left is an out-of-range error naming "direction"; nothing moves.
  engine::Routine OnHit(int direction) override;
};

}  // namespace tovan
