// TweenAnimationScript: slides an interface element in along one axis from an off-screen coordinate to where it was
// placed, and out to another coordinate, with the tween clock; TweenMoveData is the settings of one slide.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Ease.h"
#include "platform/math/Vector2.h"

namespace engine::ui {
class RectTransform;
}

namespace tovan {

struct TweenMoveData {
  TweenMoveData() = default;
  explicit TweenMoveData(engine::Ease easing) : ease(easing) {}

  /// The anchored coordinate on the slide axis.
  float positionValue = 0.0f;
  /// Seconds of game time.
  float duration = 0.35f;
  engine::Ease ease = engine::Ease::Linear;
  /// Seconds of game time before the slide.
  float delay = 0.0f;
};

class TweenAnimationScript : public engine::Behaviour {
 public:
  TOVAN_TYPE(TweenAnimationScript, engine::Behaviour)

  enum class TweenType : int { MoveX = 0, MoveY = 1 };

  engine::Ref<engine::ui::RectTransform> rectTransform;
  TweenType moveType = TweenType::MoveX;
  /// Where the slide in starts.
  TweenMoveData dataIn{engine::Ease::OutSine};
  /// Where the slide out ends.
  TweenMoveData dataOut{engine::Ease::InSine};
  /// Slide in on every enable.
  bool tweenOnEnable = false;

  /// The reset, then the slide back to the placed coordinate; on top of any slide still running.
  void TweenIn();
  /// The first time, records the placed position; then puts the element at dataIn's coordinate.
  void ResetIn();
  /// The slide to dataOut's coordinate.
  void TweenOut();

 protected:
  void OnEnable() override;

 private:
  void Slide(float to, const TweenMoveData& data);

  /// The placed anchored position, recorded once.
  engine::Vector2 _position;
  bool _loaded = false;
};

}  // namespace tovan
