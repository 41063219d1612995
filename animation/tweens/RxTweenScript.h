// RxTweenScript: sweeps a local position, rotation, scale or anchored position back and forth between two values
// for ever along a curve, computing the value itself each frame on game time and remembering the last blend.
#pragma once

#include "animation/animators/RxIdleAnimator.h"
#include "animation/tweens/BaseTweenScript.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"

namespace engine::ui {
class RectTransform;
}

namespace tovan {

class RxTweenScript : public BaseTweenScript {
 public:
  TOVAN_TYPE(RxTweenScript, BaseTweenScript)

  enum class Type : int { LocalPosition = 0, LocalEuler = 1, LocalScale = 2, AnchoredPosition = 3 };

  /// The values at blend 0 and 1.
  engine::Vector3 to1;
  engine::Vector3 to2;
  /// The phase the sweep starts at, as a fraction of one sweep.
  float fromT = 0.5f;
  /// Seconds of one sweep from one end to the other; 0 or less sweeps whole every frame.
  float time = 1.0f;
  /// Seconds of game time before the sweeping starts.
  float delay = 1.0f;
  /// Start in the backward direction.
  bool reverse = false;
  engine::AnimationCurve moveCurve = LinearUnitCurve();
  Type type = Type::LocalPosition;
  /// The target of AnchoredPosition (x and y).
  engine::Ref<engine::ui::RectTransform> rectTransform;
  /// Editor aid.
  float testT = 0.0f;
  /// The last blend given to ApplyT, before clamping.
  float lastT = 0.0f;

  /// The chained scripts, the starting blend, then the sweep as a routine of this script (ended by a disable; its
  /// handle is not kept, so StopTween does not stop it and a second Tween runs a second sweep).
  void Tween() override;
  /// Another type is an out-of-range error.
  void ApplyT(float t);

 private:
  engine::Routine Sweep();
};

}  // namespace tovan
