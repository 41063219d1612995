// ScrollFocusScript: an int binding that scrolls a list's content so that its n-th laid-out child is in view.
#pragma once

#include "platform/core/EnumTable.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace engine::ui {
class RectTransform;
}

namespace tovan {

TOVAN_ENUM(ScrollAlign, int, TopDown = 0, BottomUp = 1, LeftRight = 2)

class ScrollFocusScript : public IndexBindingScript {
 public:
  TOVAN_TYPE(ScrollFocusScript, IndexBindingScript)

  engine::Ref<engine::ui::RectTransform> content;
  ScrollAlign scrollAlign = ScrollAlign::TopDown;
  float offset = 0.0f;
  /// The content's limit: its lowest y for TopDown, its highest for BottomUp.
  float minMax = 0.0f;

  /// Focuses child `computedValue` among those that take part in layout; nothing past the last.
  void OnValueChanged(int computedValue) override;
  /// Scrolls to a child at anchored position `position`; an align outside the list is a std::out_of_range.
  void Focus(engine::Vector2 position);
};

}  // namespace tovan
