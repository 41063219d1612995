// PointerEventData: what the event system knows about the pointer when it tells a handler, and the raycast hits.
#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class GraphicRaycaster;

/// One interface element under the pointer. Results come sorted, the top-most first.
struct RaycastResult {
  Ref<GameObject> gameObject;
  /// The raycaster whose canvas holds the element.
  Ref<GraphicRaycaster> module;
  /// The sorting order the element draws with.
  int sortingOrder = 0;
  /// Its place in the sorted results, 0 on top.
  int index = 0;
  Vector2 screenPosition;
  /// Where the pointer meets the element, in world space.
  Vector3 worldPosition;

  bool isValid() const { return static_cast<bool>(gameObject); }
};

/// Positions are pixels from the bottom left of the screen.
struct PointerEventData {
  Vector2 position;
  /// The move since the last frame.
  Vector2 delta;
  Vector2 pressPosition;
  /// The top-most element under the pointer when the press began or the pointer last entered something.
  Ref<GameObject> pointerEnter;
  /// The object that took the press (a down handler, else the click handler above the element), or none.
  Ref<GameObject> pointerPress;
  /// The element that was under the pointer at the press.
  Ref<GameObject> rawPointerPress;
  /// The object that takes the drag (the nearest drag handler above the pressed element), or none.
  Ref<GameObject> pointerDrag;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  /// The element under the pointer and its ancestors, which have been told that the pointer entered.
  std::vector<Ref<GameObject>> hovered;
  /// A release over the pressed object still clicks it (cleared once a drag takes over).
  bool eligibleForClick = false;
  bool dragging = false;
  /// A drag begins only past the event system's threshold; a potential-drag handler may clear it.
  bool useDragThreshold = true;

  /// The event camera of the pressed element's canvas (nullptr for an overlay).
  Camera* pressEventCamera() const;
  Camera* enterEventCamera() const;
};

}  // namespace engine::ui
