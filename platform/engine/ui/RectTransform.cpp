// RectTransform: rectangle arithmetic and the layout kept across rectangle changes and reparenting.
#include "platform/engine/ui/RectTransform.h"

#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"

namespace engine::ui {
namespace {

// Computes rectangles from anchors, pivot and size delta, each resolved against the parent's
// rectangle up the chain. Positions are stored only as the Transform's local position; the
// anchored position is converted from and to it through AnchorReference. Changes that can move
// that reference go through KeepingAnchoredPositions, which records the anchored positions,
// applies the change and writes new local positions.
struct KeptPosition {
  RectTransform* element;
  Vector2 anchoredPosition;
};

/// The rect-transform children of `object` and, below each, theirs. A plain Transform in between ends the walk:
/// it has no rectangle, so what lies below it does not depend on this one.
void CollectDescendants(const GameObject* object, std::vector<KeptPosition>& kept) {
  for (auto& child : object->children()) {
    RectTransform* element = RectTransform::Of(child.get());
    if (!element) continue;
    // Recorded while the old rectangles still hold; read after the change, the same local position
    // would give a different anchored position.
    kept.push_back({element, element->anchoredPosition()});
    CollectDescendants(child.get(), kept);
  }
}

// Each axis has its own fraction, and nothing is clamped, so a pivot outside 0..1 extrapolates
// beyond the anchors.
Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

}  // namespace

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
  return GameObject::Create(std::move(name), parent)->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Of(const Component* component) {
  return component ? dynamic_cast<RectTransform*>(component->transform()) : nullptr;
}

RectTransform* RectTransform::Of(const GameObject* object) {
  return object ? dynamic_cast<RectTransform*>(object->transform()) : nullptr;
}

template <class Change>
void RectTransform::KeepingAnchoredPositions(bool includeSelf, Change&& change) {
  // Has to be read before the change runs, because anchors, pivot and parent all feed the
  // reference it is measured from.
  Vector2 own = anchoredPosition();
  std::vector<KeptPosition> kept;  // allocates only when there are children to keep
  CollectDescendants(gameObject(), kept);
  std::forward<Change>(change)();
  if (includeSelf) SetAnchoredPosition(own);
  // The conversion reads only rectangle sizes and pivots, never positions, so the order of restoring is free.
  for (const KeptPosition& entry : kept) entry.element->SetAnchoredPosition(entry.anchoredPosition);
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
  // An unchanged value returns before the walk over all descendants, which matters to callers such
  // as layout groups that set the same anchors every frame.
  if (anchor == _anchorMin) return;
  KeepingAnchoredPositions(true, [&] { _anchorMin = anchor; });
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
  if (anchor == _anchorMax) return;
  KeepingAnchoredPositions(true, [&] { _anchorMax = anchor; });
}

void RectTransform::SetPivot(Vector2 pivot) {
  if (pivot == _pivot) return;
  KeepingAnchoredPositions(true, [&] { _pivot = pivot; });
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
  if (sizeDelta == _sizeDelta) return;
  // The element itself needs no restoring: its reference point depends on its anchors, its pivot
  // and the parent's rectangle, not on its own size delta. Its children's references do depend on
  // it.
  KeepingAnchoredPositions(false, [&] { _sizeDelta = sizeDelta; });
}

Vector2 RectTransform::anchoredPosition() const {
  Vector3 local = localPosition();
  return Vector2(local.x, local.y) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  Vector2 local = AnchorReference() + position;
  // Only x and y come from the anchored position; the depth is carried over.
  SetLocalPosition(Vector3(local.x, local.y, localPosition().z));
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(_sizeDelta, _pivot); }

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(_sizeDelta, Vector2::one() - _pivot);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
  Vector2 change = offset - offsetMin();
  // Moves the pivot just enough to hold the upper-right corner still. With size delta 100, pivot
  // 0.5 and anchored position 0, raising the offset from -50 to -30 gives position 10 and size
  // delta 80, so the upper corner stays at 50.
  Vector2 position = anchoredPosition() + Vector2::Scale(change, Vector2::one() - _pivot);
  SetSizeDelta(_sizeDelta - change);
  SetAnchoredPosition(position);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
  Vector2 change = offset - offsetMax();
  // The mirror case holds the lower-left corner, so the pivot moves by its own fraction of the
  // change; with pivot 0 it stays put.
  Vector2 position = anchoredPosition() + Vector2::Scale(change, _pivot);
  SetSizeDelta(_sizeDelta + change);
  SetAnchoredPosition(position);
}

Rect RectTransform::rect() const {
  // Anchors 0.25 and 0.75 in a parent 200 wide with size delta 10 give a width of 110; with pivot
  // 0.5 the rectangle then starts at x = -55.
  Vector2 size = Vector2::Scale(_anchorMax - _anchorMin, ParentRect().size()) + _sizeDelta;
  return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  Vector2 sizeDelta = _sizeDelta;
  // Solves the size formula of rect() for the delta: 80 wide on anchors spanning half of a
  // 200-wide parent needs -20.
  sizeDelta[i] = size - ParentRect().size()[i] * (_anchorMax[i] - _anchorMin[i]);
  SetSizeDelta(sizeDelta);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect area = rect();
  return {Vector3(area.x, area.y, 0.0f), Vector3(area.x, area.y + area.height, 0.0f),
          Vector3(area.x + area.width, area.y + area.height, 0.0f), Vector3(area.x + area.width, area.y, 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  for (Vector3& corner : corners) corner = TransformPoint(corner);
  return corners;
}

void RectTransform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent()) return;
  // Anchors that span part of the parent can change this element's size under the new one, so the
  // descendants are restored even when the world position stays.
  KeepingAnchoredPositions(!worldPositionStays, [&] { Transform::SetParent(newParent, worldPositionStays); });
}

void RectTransform::CopyPlacementFrom(const Transform& other) {
  Transform::CopyPlacementFrom(other);
  if (auto* element = dynamic_cast<const RectTransform*>(&other)) {
    // Written directly because the setters would rewrite the local position that the base call has
    // left.
    _anchorMin = element->_anchorMin;
    _anchorMax = element->_anchorMax;
    _pivot = element->_pivot;
    _sizeDelta = element->_sizeDelta;
  }
}

Rect RectTransform::ParentRect() const {
  auto* up = dynamic_cast<const RectTransform*>(parent());
  return up ? up->rect() : Rect();
}

Vector2 RectTransform::AnchorReference() const {
  Rect area = ParentRect();
  // In a parent rectangle running from x = -100 with width 200, anchors 0 and 1 with pivot 0.25
  // put the reference at x = -50.
  return area.position() + Vector2::Scale(Lerp(_anchorMin, _anchorMax, _pivot), area.size());
}

}  // namespace engine::ui
