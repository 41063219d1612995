// HealthBar: a world-following interface item with an animated number display.
#pragma once

#include "animation/effects/BindFromWorldToCanvasComponent.h"
#include "platform/engine/Ref.h"

namespace tovan {

class TweenDisplayScript;

class HealthBar : public BindFromWorldToCanvasComponent {
 public:
  TOVAN_TYPE(HealthBar, BindFromWorldToCanvasComponent)

  engine::Ref<TweenDisplayScript> hpBar;

  TweenDisplayScript* HpBar() const { return hpBar.Get(); }
};

}  // namespace tovan
