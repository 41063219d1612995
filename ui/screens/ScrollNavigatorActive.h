// ScrollNavigatorActive: the marks that say a scroll list has more before or after what is visible.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"

namespace engine::ui {
class ScrollRect;
}

namespace tovan {

class ToggleScript;

class ScrollNavigatorActive : public engine::Behaviour {
 public:
  TOVAN_TYPE(ScrollNavigatorActive, engine::Behaviour)

  engine::Ref<engine::ui::ScrollRect> scrollView;
  engine::Ref<ToggleScript> before;
  engine::Ref<ToggleScript> after;
  /// Thresholds in the scroll view's normalised position (0 to 1).
  float beforeValue = 0.0f;
  float afterValue = 1.0f;

  /// Tells the marks about `position`. NOTE: a vertical list compares crosswise (after with beforeValue, before
  /// with afterValue), as its normalised y runs from the bottom up.
  void OnScroll(engine::Vector2 position);

 protected:
  void Start() override;
};

}  // namespace tovan
