// RxTweenEnumeratorData: one segment of a path that the path routine moves an object along, with the easing
// choice of such segments (its numbers are stored in scene data).
#pragma once

#include <functional>

#include "platform/core/EnumTable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector2.h"

namespace tovan {

TOVAN_ENUM(EaseEnum, int, EaseInQuad = 0, EaseOutQuad = 1, EaseInOutQuad = 2, EaseInCubic = 3, EaseOutCubic = 4,
           EaseInOutCubic = 5, EaseInQuart = 6, EaseOutQuart = 7, EaseInOutQuart = 8, EaseInQuint = 9,
           EaseOutQuint = 10, EaseInOutQuint = 11, EaseInSine = 12, EaseOutSine = 13, EaseInOutSine = 14,
           EaseInExpo = 15, EaseOutExpo = 16, EaseInOutExpo = 17, EaseInCirc = 18, EaseOutCirc = 19, EaseInOutCirc = 20,
           Linear = 21, Spring = 22, EaseInBounce = 23, EaseOutBounce = 24, EaseInOutBounce = 25, EaseInBack = 26,
           EaseOutBack = 27, EaseInOutBack = 28, EaseInElastic = 29, EaseOutElastic = 30, EaseInOutElastic = 31)

/// The eased fraction of `t` (clamped to [0, 1]) from 0 to 1; Spring overshoots and settles at 1.
float Evaluate(EaseEnum ease, float t);

struct RxTweenEnumeratorData {
  /// The object moved.
  engine::Ref<engine::Transform> Target;
  /// Move the local position, else the world position.
  bool IsLocal = false;
  /// The position set when the segment starts (z = 0).
  engine::Vector2 From;
  /// The end position (z = 0).
  engine::Vector2 To;
  /// The segment lasts the x-y distance to To divided by Speed (units per second), else Duration.
  bool UseSpeed = false;
  float Speed = 0.0f;
  /// Seconds.
  float Duration = 0.0f;
  /// Scaled seconds waited after From is set.
  float DelayBefore = 0.0f;
  /// Kept with the segment; the path does not wait it.
  float DelayAfter = 0.0f;
  /// Blend by Curve, else by Ease.
  bool UseCurve = false;
  EaseEnum Ease = EaseEnum::Linear;
  engine::AnimationCurve Curve;
  /// After every step of the segment and once at its end; may be empty.
  std::function<void()> OnUpdate;
  /// At the end of the segment, after OnUpdate; may be empty.
  std::function<void()> OnFinish;
};

}  // namespace tovan
