// RxResizeAnimator: grows a UI rectangle from a start size to the size it was designed with on In, and runs a
// second change from another size back to the designed one on Out; linear in game time.
#pragma once

#include "animation/base/BaseRxAnimator.h"
#include "platform/engine/Ref.h"
#include "platform/math/Ease.h"
#include "platform/math/Vector2.h"

namespace engine::ui {
class RectTransform;
}

namespace tovan {

class RxResizeAnimator : public BaseRxAnimator {
 public:
  TOVAN_TYPE(RxResizeAnimator, BaseRxAnimator)

  engine::Vector2 ResizeInSize;
  /// Seconds of game time; 0 or less jumps to the designed size.
  float ResizeInTime = 0.5f;
  float ResizeInDelay = 0.0f;
  float ResizeInDelayAfter = 0.0f;
  /// Kept with the settings; the size changes linearly.
  engine::Ease ResizeInEase = engine::Ease::Linear;
  engine::Vector2 ResizeOutSize;
  float ResizeOutTime = 0.5f;
  float ResizeOutDelay = 0.0f;
  float ResizeOutDelayAfter = 0.0f;
  engine::Ease ResizeOutEase = engine::Ease::Linear;

  bool HasOut() const override { return true; }
  bool HasIn() const override { return true; }
  /// Collapses to ResizeInSize.
  void ResetAnimation(bool setActive) override;
  engine::Routine ThisDoAnimate_In() override;
  engine::Routine ThisDoAnimate_Out() override;
  engine::Routine ThisDoAnimate_InThenOut() override;

  /// The size at registration: the designed size.
  engine::Vector2 OriginSize() const { return _originSize; }

 protected:
  void Register() override;

 private:
  /// The In up to its wait after (busy, MovingIn, delays, the grow, the final size).
  engine::Routine GrowIn();
  /// The Out's delays, its change and its wait after, then the end of an Out.
  engine::Routine ChangeOut();
  /// From `from` to the designed size over `seconds`, a step at each end of frame.
  engine::Routine Resize(engine::Vector2 from, float seconds);
  void SetSize(engine::Vector2 from, float t, float seconds);

  engine::Ref<engine::ui::RectTransform> _rectTransform;
  engine::Vector2 _originSize;
};

}  // namespace tovan
