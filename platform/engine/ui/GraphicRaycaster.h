// GraphicRaycaster: lets the event system find the graphics of its canvas under the pointer.
#pragma once

#include <span>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/math/Vector2.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class Canvas;

/// Sits on a canvas's object and takes part while enabled on an active object. It sees the graphics that belong
/// to its canvas (not those of nested canvases, which need their own raycaster) that are active and enabled, are
/// raycast targets, contain the point and are not below a canvas group that lets the pointer through.
class GraphicRaycaster : public Behaviour {
 public:
  TOVAN_TYPE(GraphicRaycaster, Behaviour)

  GraphicRaycaster();
  ~GraphicRaycaster() override;

  /// The raycasters taking part, in creation order.
  static std::span<GraphicRaycaster* const> all();

  Canvas* canvas() const;
  /// The camera through which the canvas sees the pointer: none for an overlay.
  Camera* eventCamera() const;
  /// Appends the hits at the screen point, unsorted (the event system sorts them).
  void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine::ui
