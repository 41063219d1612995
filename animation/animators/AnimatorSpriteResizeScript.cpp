// AnimatorSpriteResizeScript: the size tweens.
#include "animation/animators/AnimatorSpriteResizeScript.h"

#include "platform/engine/render/SpriteRenderer.h"
#include "platform/tween/Shortcuts.h"

namespace tovan {

// Animates the renderer's size through routines that share Resize, which sets the starting size
// and then waits for a tween. In ends at startSize and Out begins there, so the two join without a
// jump when run back to back.
void AnimatorSpriteResizeScript::SetSize(engine::Vector2 size) {
  if (spriteRenderer) spriteRenderer->size = size;
}

void AnimatorSpriteResizeScript::ResetAnimation(bool setActive) {
  BaseRxAnimator::ResetAnimation(setActive);
  SetSize(HasIn() ? startSize : animatorInFrom);
}

engine::Routine AnimatorSpriteResizeScript::Resize(engine::Vector2 from, engine::Vector2 to, float seconds,
                                                   engine::Ease ease) {
  if (!spriteRenderer) co_return;
  // The tween is given only an end value, so the starting size has to be in place first.
  SetSize(from);
  co_await tween::DOSize(spriteRenderer.Get(), to, seconds).SetEase(ease).WaitForCompletion();
}

engine::Routine AnimatorSpriteResizeScript::ThisDoAnimate_In() {
  co_await Resize(animatorInFrom, startSize, timeIn, easeIn);
}

engine::Routine AnimatorSpriteResizeScript::ThisDoAnimate_Out() {
  co_await Resize(startSize, animatorOutTo, timeOut, easeOut);
}

engine::Routine AnimatorSpriteResizeScript::ThisDoAnimate_InThenOut() {
  // Out starts only once the In tween has completed.
  co_await ThisDoAnimate_In();
  co_await ThisDoAnimate_Out();
}

}  // namespace tovan
