// RectTransform: the placement of an interface element as a rectangle in its parent's rectangle: anchors, pivot,
// size delta and anchored position.
#pragma once

#include <array>
#include <string>

#include "platform/engine/Transform.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine::ui {

/// Anchors are fractions of the parent's rectangle ((0, 0) its bottom left, (1, 1) its top right) and the pivot is a
/// fraction of this one. The size is the anchors' span of the parent's size plus the size delta; the anchored
/// position is the pivot's offset from the anchors' point at the pivot's fractions. A parent that is not a
/// RectTransform counts as a rectangle of size zero at its origin, so there the size is the size delta and the
/// anchored position the local position.
///
/// The Transform's local position stays the truth, so moving the element as a Transform keeps working. Changing a
/// rectangle (anchors, pivot, size) keeps the anchored positions of the element and of its descendants, so children
/// follow their anchors when their parent is resized.
class RectTransform : public Transform {
 public:
  TOVAN_TYPE(RectTransform, Transform)

  enum class Axis { Horizontal = 0, Vertical = 1 };

  /// A new active object with a RectTransform, at the root of the active scene or under `parent`.
  static RectTransform* Create(std::string name = "GameObject", Transform* parent = nullptr);
  /// The RectTransform of the component's object, or nullptr when it has a plain Transform.
  static RectTransform* Of(const Component* component);
  static RectTransform* Of(const GameObject* object);

  Vector2 anchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vector2 anchor);
  Vector2 anchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vector2 anchor);
  Vector2 pivot() const { return _pivot; }
  void SetPivot(Vector2 pivot);
  Vector2 sizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 sizeDelta);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);
  /// The lower-left corner's offset from the lower-left anchor.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 offset);
  /// The upper-right corner's offset from the upper-right anchor.
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 offset);

  /// This rectangle in its own space, the pivot at the origin.
  Rect rect() const;
  /// Sets the size along one axis by changing the size delta, the anchors staying.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  /// The rectangle's corners: bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;

  /// Without `worldPositionStays` the anchored position, anchors and size are kept relative to the new parent; with
  /// it the world position is kept. Either way the descendants keep their anchored positions.
  void SetParent(Transform* parent, bool worldPositionStays = true) override;

 protected:
  void CopyPlacementFrom(const Transform& other) override;

 private:
  /// The parent's rectangle in the parent's space.
  Rect ParentRect() const;
  /// The point the anchored position is measured from, in the parent's space.
  Vector2 AnchorReference() const;
  /// Runs a change of rectangles, then gives the element (when `includeSelf`) and its descendants back the
  /// anchored positions they had before it.
  template <class Change>
  void KeepingAnchoredPositions(bool includeSelf, Change&& change);

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _sizeDelta{100.0f, 100.0f};
};

}  // namespace engine::ui
