// ByResolution: the base of the adjusters that set a view for the device's aspect ratio, applied after one another
// through `others`.
#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "ui/layout/PresetSettingView.h"

namespace engine {
class Camera;
}

namespace tovan {

class ByResolution : public PresetSettingView {
 public:
  TOVAN_TYPE(ByResolution, PresetSettingView)

  /// The camera whose aspect counts; the screen root's player camera when unset.
  engine::Ref<engine::Camera> sourceCamera;
  bool applyOnEnable = false;
  /// Adjusters applied after this one.
  std::vector<engine::Ref<ByResolution>> others;

  /// `sourceCamera`, else the screen root's player camera; none without either.
  engine::Camera* Cam() const;
};

}  // namespace tovan
