/*
 * Compares where a drag begins and ends, along x alone, and reports the result after the base
 * class has handled the end of the drag.
 */
#include "widgets/CustomScrollRect_Swift.h"

#include "platform/engine/ui/PointerEventData.h"
#include "platform/math/Mathf.h"

namespace tovan {

void CustomScrollRect_Swift::OnBeginDrag(engine::ui::PointerEventData& eventData) {
  _mouseDownPos = eventData.position;
  ScrollRect::OnBeginDrag(eventData);
}

void CustomScrollRect_Swift::OnEndDrag(engine::ui::PointerEventData& eventData) {
  ScrollRect::OnEndDrag(eventData);
  const float dx = eventData.position.x - _mouseDownPos.x;
  // The comparison is strict: with a threshold of 50, a dx of -50 gives 0 and -51 gives 1.
  const int direction = engine::Mathf::Abs(dx) > threshold ? (dx < 0.0f ? 1 : -1) : 0;
  if (onScrollRectEndDrag) onScrollRectEndDrag(direction);
}

}  // namespace tovan
