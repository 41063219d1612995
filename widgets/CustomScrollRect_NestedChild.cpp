/*
 * Sorts each drag between this scroll view and the nearest scroll view above it in the hierarchy.
 * The choice is made once, from the movement at the moment the drag begins, and _draggingParent
 * keeps it until the drag ends, so a drag that bends later does not change hands.
 */
#include "widgets/CustomScrollRect_NestedChild.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/math/Mathf.h"

namespace tovan {

void CustomScrollRect_NestedChild::Awake() {
  ScrollRect::Awake();
  for (engine::GameObject* at = gameObject()->parent(); at; at = at->parent()) {
    if (auto* scroll = at->GetComponent<engine::ui::ScrollRect>()) {
      _parentScroll = engine::Ref<engine::ui::ScrollRect>(scroll);
      return;
    }
  }
}

// A parent that scrolls one way takes a drag only when its own axis clearly leads: for a sideways
// parent, a delta of (6, 5) is the parent's and (5, 5) stays here. A parent that scrolls both
// ways, or neither, takes every drag.
bool CustomScrollRect_NestedChild::IsParentsDrag(engine::Vector2 delta) const {
  const engine::ui::ScrollRect* parent = _parentScroll.Get();
  if (!parent) return false;
  const float dx = engine::Mathf::Abs(delta.x);
  const float dy = engine::Mathf::Abs(delta.y);
  if (parent->horizontal && parent->vertical) return true;
  if (parent->horizontal) return dx > dy;
  if (parent->vertical) return dx < dy;
  return true;
}

void CustomScrollRect_NestedChild::OnInitializePotentialDrag(engine::ui::PointerEventData& eventData) {
  ScrollRect::OnInitializePotentialDrag(eventData);
  if (engine::ui::ScrollRect* parent = _parentScroll.Get()) parent->OnInitializePotentialDrag(eventData);
}

void CustomScrollRect_NestedChild::OnBeginDrag(engine::ui::PointerEventData& eventData) {
  if (IsParentsDrag(eventData.delta)) {
    _draggingParent = true;
    // No null check is needed here, because IsParentsDrag returns false without a parent.
    _parentScroll->OnBeginDrag(eventData);
  } else {
    ScrollRect::OnBeginDrag(eventData);
  }
}

void CustomScrollRect_NestedChild::OnDrag(engine::ui::PointerEventData& eventData) {
  engine::ui::ScrollRect* parent = _parentScroll.Get();
  if (_draggingParent && parent) {
    parent->OnDrag(eventData);
  } else {
    ScrollRect::OnDrag(eventData);
  }
}

void CustomScrollRect_NestedChild::OnEndDrag(engine::ui::PointerEventData& eventData) {
  ScrollRect::OnEndDrag(eventData);
  if (!_draggingParent) return;
  _draggingParent = false;
  if (engine::ui::ScrollRect* parent = _parentScroll.Get()) parent->OnEndDrag(eventData);
}

}  // namespace tovan
