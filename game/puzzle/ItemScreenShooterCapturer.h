// The sprite-sheet capture tool and the game's kind of it: editor views that hold what to photograph. Capturing
// runs in the editor, so here they carry their settings only.
#pragma once

#include <string>
#include <vector>

#include "game/puzzle/VehicleView.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"

namespace Mobrix {

class AnimationSpriteSheetCapture : public tovan::BaseFrameworkView {
 public:
  TOVAN_TYPE(AnimationSpriteSheetCapture, tovan::BaseFrameworkView)
};

/// Photographs the vehicle templates on their own layer.
class ItemScreenShooterCapturer : public AnimationSpriteSheetCapture {
 public:
  TOVAN_TYPE(ItemScreenShooterCapturer, AnimationSpriteSheetCapture)

  std::string layer = "outline";
  std::vector<engine::Ref<VehicleView>> templates;
};

}  // namespace Mobrix
