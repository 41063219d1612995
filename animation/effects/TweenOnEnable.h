// TweenOnEnable: moves its object back and forth between two local points for as long as it is enabled.
#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Ease.h"
#include "platform/math/Vector2.h"

namespace tovan {

class TweenOnEnable : public engine::Behaviour {
 public:
  TOVAN_TYPE(TweenOnEnable, engine::Behaviour)

  /// Local positions (z 0).
  engine::Vector2 from;
  engine::Vector2 to;
  /// Seconds of game time one way.
  float time = 0.0f;
  engine::Ease ease = engine::Ease::Linear;

  /// From `from`, there and back without end.
  void StartTween();
  /// Kills every tween of the object's transform.
  void StopTween();

 protected:
  void OnEnable() override { StartTween(); }
  void OnDisable() override { StopTween(); }
};

}  // namespace tovan
