// LayoutElement: what a child asks of the layout group that places it; -1 leaves a size unset.
#pragma once

#include "platform/engine/Component.h"

namespace engine::ui {

/// Counts while enabled on an active object.
class LayoutElement : public Behaviour {
 public:
  TOVAN_TYPE(LayoutElement, Behaviour)

  /// The layout group leaves this child where it is and does not count it.
  bool ignoreLayout = false;
  float minWidth = -1.0f;
  float minHeight = -1.0f;
  float preferredWidth = -1.0f;
  float preferredHeight = -1.0f;
  /// Shares of the space left over after the preferred sizes.
  float flexibleWidth = -1.0f;
  float flexibleHeight = -1.0f;

  /// Whether `object`'s layout element, if any, lets a layout group place it.
  static bool TakesPartInLayout(const GameObject* object);
};

}  // namespace engine::ui
