// TweenScript: an endless back-and-forth move between two local points at a constant speed, optionally first
// travelling from where the object was placed.
#pragma once

#include "animation/tweens/BaseTweenScript.h"
#include "platform/math/Vector3.h"

namespace tovan {

class TweenScript : public BaseTweenScript {
 public:
  TOVAN_TYPE(TweenScript, BaseTweenScript)

  /// Local positions the object swings between.
  engine::Vector3 to1;
  engine::Vector3 to2;
  /// Travel from the placed position to `to1` first, instead of starting at `to1`.
  bool fromStartPos = false;
  /// Distance units per second; 0 or less cannot move and is refused with an error log.
  float speed = 1.0f;

  /// The chain, then the swing (linear, on the tween clock) until disabled or stopped.
  void Tween() override;
  /// The chain, then the placed position.
  void ResetTween() override;

 protected:
  void Register() override;
  void OnDisable() override;

 private:
  /// Seconds the move from `a` to `b` takes at `speed`.
  float Leg(engine::Vector3 a, engine::Vector3 b) const;
  void Swing();

  /// The local position at registration.
  engine::Vector3 _startPos;
};

}  // namespace tovan
