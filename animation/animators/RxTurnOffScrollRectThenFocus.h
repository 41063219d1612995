// RxTurnOffScrollRectThenFocus: an In that switches a scroll view off for a moment of real time, so that it cannot
// be dragged while something settles, also while the game is paused.
#pragma once

#include "animation/base/BaseRxAnimator.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

namespace tovan {

class RxTurnOffScrollRectThenFocus : public BaseRxAnimatorInOnly {
 public:
  TOVAN_TYPE(RxTurnOffScrollRectThenFocus, BaseRxAnimatorInOnly)

  engine::Ref<engine::ui::ScrollRect> scrollRect;
  /// Real seconds the scroll view stays off.
  float delayToEnable = 1.0f;
  /// Kept with the settings; not read.
  float space = 0.0f;
  float startOffset = 0.0f;
  int focusIn = 0;

  /// The scroll view's content; none without a scroll view.
  engine::ui::RectTransform* Content() const;
  engine::Routine ThisDoAnimate_In() override;
};

}  // namespace tovan
