// RectCopy: one recorded layout of an interface rectangle, written back in a fixed order.
#pragma once

#include "platform/math/Vector2.h"

namespace engine::ui {
class RectTransform;
}

namespace tovan {

struct RectCopy {
  engine::Vector2 anchorPosition;
  /// The size delta.
  engine::Vector2 size{100.0f, 100.0f};
  engine::Vector2 anchorMin{0.5f, 0.5f};
  engine::Vector2 anchorMax{0.5f, 0.5f};
  engine::Vector2 pivot{0.5f, 0.5f};

  static RectCopy Copy(const engine::ui::RectTransform& rect);
  /// Anchored position, size delta, anchor min, anchor max, then pivot: each write keeps the values set before it.
  void Apply(engine::ui::RectTransform& rect) const;
};

}  // namespace tovan
