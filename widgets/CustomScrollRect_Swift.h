// CustomScrollRect_Swift: a scroll view that reports, at the end of each drag, whether it was a swipe and which way.
#pragma once

#include <functional>

#include "platform/engine/ui/ScrollRect.h"
#include "platform/math/Vector2.h"

namespace tovan {

class CustomScrollRect_Swift : public engine::ui::ScrollRect {
 public:
  TOVAN_TYPE(CustomScrollRect_Swift, engine::ui::ScrollRect)

  /// 1 for a swipe to the left, -1 to the right, 0 for a drag shorter than `threshold`.
  std::function<void(int)> onScrollRectEndDrag;
  float threshold = 50.0f;

  void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
  void OnEndDrag(engine::ui::PointerEventData& eventData) override;

 private:
  engine::Vector2 _mouseDownPos;
};

}  // namespace tovan
