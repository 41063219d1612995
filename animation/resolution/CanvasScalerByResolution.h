// CanvasScalerByResolution: the canvas scaler's width-or-height match chosen by the device's aspect; the position
// copiers that depend on the canvas are told to copy again shortly after.
#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "widgets/ByResolution.h"

namespace engine::ui {
class CanvasScaler;
}

namespace tovan {

class ToggleScript;
using ToggleList = std::vector<engine::Ref<ToggleScript>>;

struct SettingByResolution {
  float aspect = 0.0f;
  /// 0 matches the width, 1 the height.
  float match = 0.0f;
};

class CanvasScalerByResolution : public ByResolution {
 public:
  TOVAN_TYPE(CanvasScalerByResolution, ByResolution)

  std::vector<SettingByResolution> conditions;
  /// The screen root's canvas scaler when unset (and then kept).
  engine::Ref<engine::ui::CanvasScaler> canvasScaler;
  bool applyOnAwake = false;
  /// Told true 0.1 s (game time) after every Apply.
  ToggleList copyPos;

  void Apply() override;
  /// The nearest match into `scaler`, without chaining or telling `copyPos`.
  void ApplyInject(engine::ui::CanvasScaler& scaler);
  static void Apply(const SettingByResolution& condition, engine::ui::CanvasScaler& scaler);
  void AddCurrent() override;

 protected:
  /// Stands in for the view's registration: the adjuster applies itself when asked to, and registers nothing.
  void Awake() override;
};

}  // namespace tovan
