// TweenAnimationScript: the slides.
#include "animation/effects/TweenAnimationScript.h"

#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Shortcuts.h"

namespace tovan {

void TweenAnimationScript::OnEnable() {
  if (tweenOnEnable) TweenIn();
}

void TweenAnimationScript::ResetIn() {
  if (!rectTransform) return;
  // Later calls may find the element displaced by a slide, so only the first one may record the
  // position.
  if (!_loaded) {
    _position = rectTransform->anchoredPosition();
    _loaded = true;
  }
  // Only the slide axis changes: placed at (100, 40) with an in coordinate of -500, MoveX puts the
  // element at (-500, 40).
  rectTransform->SetAnchoredPosition(moveType == TweenType::MoveX ? engine::Vector2(dataIn.positionValue, _position.y)
                                                                  : engine::Vector2(_position.x, dataIn.positionValue));
}

void TweenAnimationScript::Slide(float to, const TweenMoveData& data) {
  if (!rectTransform) return;
  tween::Tween slide = moveType == TweenType::MoveX ? tween::DOAnchorPosX(rectTransform.Get(), to, data.duration)
                                                    : tween::DOAnchorPosY(rectTransform.Get(), to, data.duration);
  slide.SetDelay(data.delay).SetEase(data.ease);
}

void TweenAnimationScript::TweenIn() {
  // Must come before the slide, because the first reset fills the position that the slide targets.
  ResetIn();
  Slide(moveType == TweenType::MoveX ? _position.x : _position.y, dataIn);
}

// Needs no recorded position, since the slide leaves from wherever the element is.
void TweenAnimationScript::TweenOut() { Slide(dataOut.positionValue, dataOut); }

}  // namespace tovan
