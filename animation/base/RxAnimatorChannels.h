// RxAnimatorChannels: the move, scale and fade channel records the move-scale-fade animator is configured with,
// and the per-axis scale record of the scale-in animator.
#pragma once

#include "platform/core/EnumTable.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Ease.h"
#include "platform/math/Vector3.h"
#include "widgets/screen/LocationEnum.h"

namespace tovan {

/// Where a move goes: the channel's value, the parent's position, the object's own position, a named location
/// of the current location manager, or the start position plus the value.
TOVAN_ENUM(AnimatorMoveType, int, SpecificPosition = 0, ParentPosition = 1, CurrentPosition = 2, LocationManager = 3,
           AddPosition = 4)

/// The easing curve every channel starts with: from (0, 0) to (1, 1) with flat tangents.
inline engine::AnimationCurve DefaultChannelCurve() {
  return engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
}

struct RxAnimatorMove {
  bool active = false;
  AnimatorMoveType type = AnimatorMoveType::SpecificPosition;
  /// A position, or an offset for AddPosition.
  engine::Vector3 value;
  /// Seconds.
  float time = 0.3f;
  /// Seconds the tween starts late.
  float delay = 0.0f;
  /// Seconds added to the phase's wait.
  float beforeAfterDelay = 0.0f;
  engine::Ease ease = engine::Ease::Linear;
  LocationEnum locationEnum = LocationEnum::Gold;
  bool useCurve = false;
  engine::AnimationCurve curve = DefaultChannelCurve();
};

struct RxAnimatorScale {
  bool active = false;
  /// A local scale.
  engine::Vector3 value;
  float time = 0.3f;
  float delay = 0.0f;
  float beforeAfterDelay = 0.0f;
  engine::Ease ease = engine::Ease::Linear;
  /// The Out goes to value and back.
  bool pop = false;
  bool useCurve = false;
  engine::AnimationCurve curve = DefaultChannelCurve();
};

struct RxAnimatorFade {
  bool active = false;
  /// A canvas group catches no touches from the reset until its In fade ends, and from the start of its Out fade.
  bool turnOffRayCast = true;
  /// Alpha 0..1.
  float value = 0.0f;
  float time = 0.3f;
  float delay = 0.0f;
  float beforeAfterDelay = 0.0f;
  engine::Ease ease = engine::Ease::Linear;
  bool useCurve = false;
  engine::AnimationCurve curve = DefaultChannelCurve();
};

/// A scale with a curve or an ease per axis.
struct RxAnimatorScaleAdvanced {
  engine::Vector3 value;
  float time = 0.3f;
  bool useCurve = false;
  engine::AnimationCurve curveX = DefaultChannelCurve();
  engine::AnimationCurve curveY = DefaultChannelCurve();
  engine::AnimationCurve curveZ = DefaultChannelCurve();
  engine::Ease easeX = engine::Ease::Linear;
  engine::Ease easeY = engine::Ease::Linear;
  engine::Ease easeZ = engine::Ease::Linear;
};

}  // namespace tovan
