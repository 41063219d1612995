// CurveTweenScript: moves its object from one marker to another along a quadratic Bezier arc bent by an anchor
// offset, on game time, optionally shown only while it moves.
#pragma once

#include "animation/tweens/BaseTweenScript.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"
#include "platform/rx/Disposable.h"

namespace tovan {

class CurveTweenScript : public BaseTweenScript {
 public:
  TOVAN_TYPE(CurveTweenScript, BaseTweenScript)

  /// The start and end markers, read by world position when the move starts.
  engine::Ref<engine::Transform> from;
  engine::Ref<engine::Transform> to;
  /// The arc's control point as an offset from the start.
  engine::Vector3 anchor;
  /// Seconds of game time.
  float time = 1.0f;
  /// Kept with the settings; the arc is walked evenly in time.
  engine::AnimationCurve curve;
  /// Seconds of game time before the move.
  float delay = 0.0f;
  /// Hidden whenever it is not moving.
  bool deactive = true;

  /// The chain, then a new move in place of a running one, on the light-weight runner until disabled.
  void Tween() override;
  /// The chain, then the object at `from` (hidden with `deactive`).
  void ResetTween() override;

 protected:
  void OnDisable() override;

 private:
  engine::Routine Move();

  rx::Disposable _disposable;
};

}  // namespace tovan
