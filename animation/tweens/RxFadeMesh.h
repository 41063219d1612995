// RxFadeMesh: fades the alpha of a colour property of a mesh renderer's own material (a copy made for that renderer,
// so renderers sharing the material are left alone).
#pragma once

#include <string>

#include "animation/tweens/BaseTweenScript.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"

namespace engine {
class MeshRenderer;
}

namespace tovan {

class RxFadeMesh : public BaseTweenScript {
 public:
  TOVAN_TYPE(RxFadeMesh, BaseTweenScript)

  engine::Ref<engine::MeshRenderer> meshRenderer;
  /// The start and end alpha.
  float from = 0.0f;
  float to = 0.0f;
  /// Seconds of game time.
  float time = 1.0f;
  /// Seconds of game time before the fade.
  float delay = 0.0f;
  /// The colour at registration.
  engine::Color startColor;
  /// The material's colour property.
  std::string colorName = "_BaseColor";

  /// The chain, then the fade of the colour's alpha (red, green and blue kept from startColor).
  void Tween() override;
  /// The chain, then startColor again.
  void ResetTween() override;
  /// Opaque green: a developer aid.
  void SetColor();

 protected:
  void Register() override;

 private:
  void SetColor(engine::Color color);
};

}  // namespace tovan
