// TweenScaleScript: a scale pulse: from one local scale to another on the tween clock, optionally there and back.
#pragma once

#include "animation/tweens/BaseTweenScript.h"
#include "platform/math/Ease.h"
#include "platform/math/Vector3.h"

namespace tovan {

class TweenScaleScript : public BaseTweenScript {
 public:
  TOVAN_TYPE(TweenScaleScript, BaseTweenScript)

  engine::Vector3 from{0.5f, 0.5f, 0.5f};
  engine::Vector3 to{1.0f, 1.0f, 1.0f};
  /// Seconds of game time.
  float time = 1.0f;
  /// Seconds of game time before the scale starts.
  float delay = 0.0f;
  engine::Ease ease = engine::Ease::Unset;
  /// Plays twice, the second time backwards.
  bool yoyo = false;

  /// The chain, then the scale from `from` to `to`.
  void Tween() override;
  /// The chain, then the scale at `from`.
  void ResetTween() override;

 protected:
  void OnDisable() override;
};

}  // namespace tovan
