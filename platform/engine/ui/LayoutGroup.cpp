// LayoutGroup: finding the children to place and putting one child at a place.
#include "platform/engine/ui/LayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine::ui {

// Gathers the children that take part in layout and hands them, with the group's size, to the
// derived class's Arrange. That override can use the helpers here to find where the children start
// and to anchor, size and position each one. The list is a member refilled on each pass.
void LayoutGroup::ApplyLayout() {
  RectTransform* own = RectTransform::Of(this);
  if (!own || !isActiveAndEnabled()) return;
  _children.clear();
  for (auto& child : gameObject()->children()) {
    RectTransform* element = RectTransform::Of(child.get());
    if (element && child->activeSelf() && LayoutElement::TakesPartInLayout(child.get())) _children.push_back(element);
  }
  Arrange(_children, own->rect().size());
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  int anchor = static_cast<int>(childAlignment);
  // The alignment value counts row by row in threes: 5 is column 2 and row 1, giving 1 on x and
  // 0.5 on y.
  return (axis == 0 ? anchor % 3 : anchor / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding, Vector2 size) const {
  float required = requiredWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  // With size 100, content 60 and padding 10 on both sides, the surplus is 20, so centred children
  // start at 20. A negative surplus moves the start back.
  float surplus = size[axis] - required;
  return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float childSize) {
  Vector2 sizeDelta = child.sizeDelta();
  sizeDelta[axis] = childSize;
  child.SetSizeDelta(sizeDelta);
  // Must follow the size change, since this overload reads the size back to place the pivot.
  SetChildAlongAxis(child, axis, position);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
  // Anchored at the group's top-left corner, x grows rightward and y downward from it.
  child.SetAnchorMin(Vector2::up());
  child.SetAnchorMax(Vector2::up());
  float childSize = child.sizeDelta()[axis];
  Vector2 anchored = child.anchoredPosition();
  anchored[axis] =
      axis == 0 ? position + childSize * child.pivot().x : -position - childSize * (1.0f - child.pivot().y);
  child.SetAnchoredPosition(anchored);
}

}  // namespace engine::ui
