// EventSystem: turns the primary pointer into interface events: it finds the top-most raycast target under it and
// tells the handlers there about entering, leaving, pressing, releasing, clicking and dragging.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/math/Vector2.h"

namespace engine::ui {

/// The pointer is a finger: it enters what it touches at the press and leaves at the release. Per frame, after
/// the input phase, the current event system (the one enabled last and still enabled) raycasts through every
/// enabled GraphicRaycaster and takes the first hit of RaycastAll. A press sends enter (from the element up
/// through its ancestors), then down to the nearest down handler above the element; moves update enter and exit
/// and, past `pixelDragThreshold`, begin and continue a drag on the nearest drag handler (which takes the press
/// from a pressed control that is not the dragged one: it gets its up, and no click follows); a release sends up,
/// click (when released over the pressed object's click handler and no drag took over), end of drag, then exit.
/// Handlers are called through the engine guard. A disabled event system routes nothing; disabling it in the
/// middle of a press sends up without a click, the end of a drag and exit.
class EventSystem : public Behaviour {
 public:
  TOVAN_TYPE(EventSystem, Behaviour)

  ~EventSystem() override;

  /// The event system that routes the pointer, or nullptr.
  static EventSystem* current();

  /// Pixels the pointer must move from its press before a drag begins.
  int pixelDragThreshold = 10;

  GameObject* currentSelectedGameObject() const { return _selected.Get(); }
  /// Deselects the old object and selects the new one (their select handlers hear of it).
  void SetSelectedGameObject(GameObject* selected);

  /// Every hit at the screen point, top-most first: overlay canvases above the others, then by higher sorting
  /// order, then (among cameras) by higher camera depth, then by later place in the hierarchy (children over their
  /// parents, later siblings over earlier ones).
  void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const;
  /// Whether the pointer, while down, is over an element that catches it (read live, whatever the update order).
  bool IsPointerOverGameObject() const;
  /// The pointer as the handlers last saw it.
  const PointerEventData& pointerEventData() const { return _pointer; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Press(GameObject* target);
  void Release(GameObject* target);
  void Drag();
  /// Sends exit to the hovered objects that are not above `target` and enter to those of `target`'s that are new.
  void EnterAndExit(GameObject* target);
  /// Clears the selection when the press lands outside the selected object.
  void DeselectIfPressedElsewhere(GameObject* target);

  PointerEventData _pointer;
  bool _tracking = false;
  Ref<GameObject> _selected;
  bool _selecting = false;
  mutable std::vector<RaycastResult> _hits;
};

}  // namespace engine::ui
