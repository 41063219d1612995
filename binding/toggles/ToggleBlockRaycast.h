// The pointer toggles: the toggle members that let the pointer through or not, by canvas group, image or raycaster.
#pragma once

#include <vector>

#include "animation/bindable/ToggleScript.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"

namespace tovan {

using ImageList = std::vector<engine::Ref<engine::ui::Image>>;
using RaycasterList = std::vector<engine::Ref<engine::ui::GraphicRaycaster>>;

/// The canvas group blocks and the images are targets exactly when on.
class ToggleBlockRaycast : public ToggleScript {
 public:
  TOVAN_TYPE(ToggleBlockRaycast, ToggleScript)
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  ImageList images;
  void Trigger(bool val) override;
  /// Set-up: the canvas group of the same object.
  void LoadComponent() override;
};

class ToggleScriptTurnRayCast : public ToggleBlockRaycast {
 public:
  TOVAN_TYPE(ToggleScriptTurnRayCast, ToggleBlockRaycast)
};

class ToggleScriptRaycaster : public ToggleScript {
 public:
  TOVAN_TYPE(ToggleScriptRaycaster, ToggleScript)
  engine::Ref<engine::ui::GraphicRaycaster> graphicRaycaster;
  void Trigger(bool val) override;
  void LoadComponent() override;
};

class ToggleSwapRaycaster : public ToggleScript {
 public:
  TOVAN_TYPE(ToggleSwapRaycaster, ToggleScript)
  /// Enabled when on.
  RaycasterList on;
  /// Enabled when off.
  RaycasterList off;
  void Trigger(bool val) override;
  void LoadComponent() override {}
};

}  // namespace tovan
