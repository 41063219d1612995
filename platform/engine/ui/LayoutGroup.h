// LayoutGroup: the base of the components that place their children in their rectangle (grid, row, column).
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ui/TextGraphic.h"
#include "platform/math/Vector2.h"

namespace engine::ui {

class RectTransform;

/// Inner margins in canvas units.
struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

/// A group places its active children that have a RectTransform and take part in layout, in sibling order: it
/// anchors each at its own top-left corner and sets its anchored position (and size where it controls it). It does
/// so when enabled and after every frame's updates; ApplyLayout does it at once.
class LayoutGroup : public Behaviour {
 public:
  TOVAN_TYPE(LayoutGroup, Behaviour)

  RectOffset padding;
  /// Where the children sit when they need less room than there is.
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  void ApplyLayout();

 protected:
  void OnEnable() override { ApplyLayout(); }
  void LateUpdate() override { ApplyLayout(); }

  virtual void Arrange(const std::vector<RectTransform*>& children, Vector2 size) = 0;

  /// 0, 0.5 or 1: the share of the spare room that goes before the children on an axis (0 x, 1 y).
  float AlignmentOnAxis(int axis) const;
  /// The distance from the left (x) or top (y) edge at which children needing `requiredWithoutPadding` start.
  float StartOffset(int axis, float requiredWithoutPadding, Vector2 size) const;
  /// Puts the child's edge `position` from the group's left or top edge, `childSize` long on the axis.
  static void SetChildAlongAxis(RectTransform& child, int axis, float position, float childSize);
  /// The same, keeping the child's size.
  static void SetChildAlongAxis(RectTransform& child, int axis, float position);

 private:
  std::vector<RectTransform*> _children;
};

}  // namespace engine::ui
