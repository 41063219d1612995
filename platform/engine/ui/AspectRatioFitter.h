// AspectRatioFitter: keeps a rectangle at a width-to-height ratio by sizing it from its width, its height or its
// parent.
#pragma once

#include "platform/engine/Component.h"

namespace engine::ui {

enum class AspectMode {
  None = 0,
  /// The height follows the width.
  WidthControlsHeight = 1,
  /// The width follows the height.
  HeightControlsWidth = 2,
  /// As large as fits inside the parent, centred on it.
  FitInParent = 3,
  /// As small as covers the parent, centred on it.
  EnvelopeParent = 4,
};

/// Applies when enabled and after every frame's updates; ApplyLayout does it at once. A ratio of 0 or less is
/// left alone.
class AspectRatioFitter : public Behaviour {
 public:
  TOVAN_TYPE(AspectRatioFitter, Behaviour)

  AspectMode aspectMode = AspectMode::None;
  /// Width over height.
  float aspectRatio = 1.0f;

  void ApplyLayout();

 protected:
  void OnEnable() override { ApplyLayout(); }
  void LateUpdate() override { ApplyLayout(); }
};

}  // namespace engine::ui
