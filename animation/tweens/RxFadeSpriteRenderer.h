// RxFadeSpriteRenderer: fades a sprite renderer's colour alpha from one value to another.
#pragma once

#include "animation/tweens/BaseTweenScript.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Ease.h"

namespace engine {
class SpriteRenderer;
}

namespace tovan {

class RxFadeSpriteRenderer : public BaseTweenScript {
 public:
  TOVAN_TYPE(RxFadeSpriteRenderer, BaseTweenScript)

  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  /// The start and end alpha.
  float from = 1.0f;
  float to = 0.0f;
  /// Seconds of game time.
  float time = 1.0f;
  /// Seconds of game time before the fade.
  float delay = 0.0f;
  /// Unset: the tween clock's default ease.
  engine::Ease ease = engine::Ease::Unset;

  /// The chain, then the fade of the colour's alpha (red, green and blue kept from the registration colour).
  void Tween() override;
  /// The chain, then the colour at registration.
  void ResetTween() override;

 protected:
  void Register() override;

 private:
  engine::Color _startColor;
};

}  // namespace tovan
