// UILineBetweenScript: an interface line stretched between two points: centred between them, as wide as their
// distance and turned along them.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"

namespace engine::ui {
class RectTransform;
}

namespace tovan {

class UILineBetweenScript : public engine::Behaviour {
 public:
  TOVAN_TYPE(UILineBetweenScript, engine::Behaviour)

  /// Added to the midpoint.
  engine::Vector2 adjustPos;
  /// The end points Set() uses.
  engine::Ref<engine::ui::RectTransform> rectTransform1;
  engine::Ref<engine::ui::RectTransform> rectTransform2;
  int test = 0;

  void Set();
  /// Between the two rectangles' anchored positions.
  void Set(const engine::ui::RectTransform& from, const engine::ui::RectTransform& to);
  /// Between two anchored positions; the height is kept.
  void Set(engine::Vector2 posFrom, engine::Vector2 posTo);

 private:
  engine::ui::RectTransform& Rt();

  engine::Ref<engine::ui::RectTransform> _rt;
};

}  // namespace tovan
