// RxFadeSpriteRenderer: the sprite's alpha.
#include "animation/tweens/RxFadeSpriteRenderer.h"

#include "common/extensions/ValueExtensions.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace tovan {

void RxFadeSpriteRenderer::Register() {
  BaseTweenScript::Register();
  if (!spriteRenderer) {
    engine::Debug::LogError("tovan : RxFadeSpriteRenderer on " + gameObject()->name() + " has no sprite to fade",
                            gameObject());
    return;
  }
  // The untouched colour that fades and resets start from; reading it later could pick up a
  // half-faded alpha.
  _startColor = spriteRenderer->color;
}

void RxFadeSpriteRenderer::Tween() {
  BaseTweenScript::Tween();
  NumberTween(from, to, time, delay, [this](float alpha) {
    // Checked at every value, not just at the start, because the renderer can be missing or
    // destroyed while the tween runs. Only the alpha changes; `_startColor` supplies the rest.
    if (spriteRenderer) spriteRenderer->color = TovanExtensions::Fade(_startColor, alpha);
  }).SetEase(ease);
}

void RxFadeSpriteRenderer::ResetTween() {
  BaseTweenScript::ResetTween();
  if (spriteRenderer) spriteRenderer->color = _startColor;
}

}  // namespace tovan
