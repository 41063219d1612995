// HorizontalOrVerticalLayoutGroup: sharing the room along the row or column and placing across it.
#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Shares a group's length among its children along one axis, then sizes and aligns each child
// separately on the other. Both passes take a minimum, preferred and flexible size from ChildSizes
// and finish in Place. A negative value on a layout element means unset and falls back to zero
// here.
float SetOr(float value, float fallback) { return value >= 0.0f ? value : fallback; }

// The first enabled element in component order decides alone; values of further ones are not
// merged.
const LayoutElement* EnabledLayoutElement(const RectTransform& child) {
  for (auto& component : child.gameObject()->components()) {
    auto* element = dynamic_cast<const LayoutElement*>(component.get());
    if (element && element->isActiveAndEnabled()) return element;
  }
  return nullptr;
}

}  // namespace

void HorizontalOrVerticalLayoutGroup::Arrange(const std::vector<RectTransform*>& children, Vector2 size) {
  int along = _vertical ? 1 : 0;
  ArrangeAlong(children, along, size);
  ArrangeAcross(children, 1 - along, size);
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child,
                                                                                   int axis) const {
  Sizes sizes{};
  if (Controls(axis)) {
    const LayoutElement* element = EnabledLayoutElement(child);
    if (element) {
      sizes.min = SetOr(axis == 0 ? element->minWidth : element->minHeight, 0.0f);
      // The preferred size is never below the minimum, which the interpolation in ArrangeAlong
      // relies on.
      sizes.preferred =
          Mathf::Max(sizes.min, SetOr(axis == 0 ? element->preferredWidth : element->preferredHeight, 0.0f));
      sizes.flexible = SetOr(axis == 0 ? element->flexibleWidth : element->flexibleHeight, 0.0f);
    }
  } else {
    // A child whose size the group does not control counts with its present size as both minimum
    // and preferred, so it is never reckoned smaller.
    sizes.min = child.sizeDelta()[axis];
    sizes.preferred = sizes.min;
  }
  if (ForcesExpand(axis)) sizes.flexible = Mathf::Max(sizes.flexible, 1.0f);
  return sizes;
}

void HorizontalOrVerticalLayoutGroup::ArrangeAlong(const std::vector<RectTransform*>& children, int axis,
                                                   Vector2 size) const {
  float paddingSum = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  // The size is unsigned, so subtracting 1 from an empty list would wrap to a huge number.
  float gaps = children.empty() ? 0.0f : spacing * static_cast<float>(children.size() - 1);
  Sizes total{paddingSum + gaps, paddingSum + gaps, 0.0f};
  for (const RectTransform* child : children) {
    Sizes sizes = ChildSizes(*child, axis);
    total.min += sizes.min;
    total.preferred += sizes.preferred;
    total.flexible += sizes.flexible;
  }
  float position = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float perFlexible = 0.0f;
  float surplus = size[axis] - total.preferred;
  if (surplus > 0.0f) {
    // Alignment matters along the axis only when no child is flexible; otherwise the surplus is
    // used up. With 400 available, 300 preferred and flexible sizes 1 and 3, each unit is 25 and
    // the children gain 25 and 75.
    if (total.flexible == 0.0f) {
      position = StartOffset(axis, total.preferred - paddingSum, size);
    } else {
      perFlexible = surplus / total.flexible;
    }
  }
  // With totals of 100 minimum and 300 preferred in a size of 200 this is 0.5, so each child gets
  // halfway between its two sizes. Below the minimum it stays 0 and the children overflow instead
  // of shrinking further. Equal totals would divide by zero.
  float towardPreferred =
      total.min == total.preferred ? 0.0f : Mathf::Clamp01((size[axis] - total.min) / (total.preferred - total.min));
  for (std::size_t i = 0; i < children.size(); ++i) {
    // Reversal changes only the order of placing; the totals above do not depend on it.
    RectTransform& child = *children[reverseArrangement ? children.size() - 1 - i : i];
    Sizes sizes = ChildSizes(child, axis);
    float share = Mathf::Lerp(sizes.min, sizes.preferred, towardPreferred) + sizes.flexible * perFlexible;
    Place(child, axis, position, share);
    position += share + spacing;
  }
}

void HorizontalOrVerticalLayoutGroup::ArrangeAcross(const std::vector<RectTransform*>& children, int axis,
                                                    Vector2 size) const {
  float inner = size[axis] - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  for (RectTransform* child : children) {
    Sizes sizes = ChildSizes(*child, axis);
    // A flexible child fills the inner room, while another stops at its preferred size: with 200
    // inside and 80 preferred it gets 80 and is aligned.
    float room = Mathf::Clamp(inner, sizes.min, sizes.flexible > 0.0f ? size[axis] : sizes.preferred);
    Place(*child, axis, StartOffset(axis, room, size), room);
  }
}

void HorizontalOrVerticalLayoutGroup::Place(RectTransform& child, int axis, float position, float share) const {
  if (Controls(axis)) {
    SetChildAlongAxis(child, axis, position, share);
  } else {
    // The child keeps its own size and is aligned within its share: a child of 60 in a share of
    // 100 at alignment 0.5 moves in by 20.
    SetChildAlongAxis(child, axis, position + (share - child.sizeDelta()[axis]) * AlignmentOnAxis(axis));
  }
}

}  // namespace engine::ui
