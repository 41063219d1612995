// AnimatorSpriteResizeScript: resizes a sprite drawn at an explicit size (sliced or tiled) from a start size to its
// rest size on In and from the rest size to an end size on Out, with tweens on the tween clock.
#pragma once

#include "animation/base/BaseRxAnimator.h"
#include "platform/engine/Ref.h"
#include "platform/math/Ease.h"
#include "platform/math/Vector2.h"

namespace engine {
class SpriteRenderer;
}

namespace tovan {

class AnimatorSpriteResizeScript : public BaseRxAnimator {
 public:
  TOVAN_TYPE(AnimatorSpriteResizeScript, BaseRxAnimator)

  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  /// The rest size.
  engine::Vector2 startSize;
  /// Where the In starts.
  engine::Vector2 animatorInFrom;
  /// Where the Out ends.
  engine::Vector2 animatorOutTo;
  /// Seconds of game time; 0 or less is no In (or no Out).
  float timeIn = 0.5f;
  float timeOut = 0.5f;
  engine::Ease easeIn = engine::Ease::Linear;
  engine::Ease easeOut = engine::Ease::Linear;

  bool HasIn() const override { return timeIn > 0.0f; }
  bool HasOut() const override { return timeOut > 0.0f; }
  /// The rest size when there is an In, else animatorInFrom.
  void ResetAnimation(bool setActive) override;
  engine::Routine ThisDoAnimate_In() override;
  engine::Routine ThisDoAnimate_Out() override;
  engine::Routine ThisDoAnimate_InThenOut() override;

 private:
  /// Puts the size at `from` and waits for a tween from there to `to`.
  engine::Routine Resize(engine::Vector2 from, engine::Vector2 to, float seconds, engine::Ease ease);
  void SetSize(engine::Vector2 size);
};

}  // namespace tovan
