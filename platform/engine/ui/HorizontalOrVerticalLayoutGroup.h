// HorizontalOrVerticalLayoutGroup: places its children in one row or one column, sharing out the room by their
// layout elements' minimum, preferred and flexible sizes.
#pragma once

#include "platform/engine/ui/LayoutGroup.h"

namespace engine::ui {

/// A child's sizes on an axis: with the group controlling that axis, from its LayoutElement (unset sizes count as
/// 0); otherwise its own size. Forcing expansion gives every child a flexible share of at least 1. Along the main
/// axis, the room between the total minimum and preferred sizes is shared proportionally and the room beyond by
/// flexible shares; across it, each child takes the inner room clamped to its sizes. A child whose size is not
/// controlled keeps it and sits in its share by the child alignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  TOVAN_TYPE(HorizontalOrVerticalLayoutGroup, LayoutGroup)

  /// Between neighbouring children.
  float spacing = 0.0f;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  /// The group sets the children's widths (heights).
  bool childControlWidth = true;
  bool childControlHeight = true;
  /// The last child comes first.
  bool reverseArrangement = false;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}
  void Arrange(const std::vector<RectTransform*>& children, Vector2 size) override;

 private:
  struct Sizes {
    float min;
    float preferred;
    float flexible;
  };

  Sizes ChildSizes(const RectTransform& child, int axis) const;
  void ArrangeAlong(const std::vector<RectTransform*>& children, int axis, Vector2 size) const;
  void ArrangeAcross(const std::vector<RectTransform*>& children, int axis, Vector2 size) const;
  /// Gives the child `share` of room at `position`: sized to it when controlled, else aligned within it.
  void Place(RectTransform& child, int axis, float position, float share) const;
  bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
  bool ForcesExpand(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }

  bool _vertical;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  TOVAN_TYPE(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)

  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  TOVAN_TYPE(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)

  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine::ui
