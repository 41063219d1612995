// PresetSettingView: the base of views that hold numbered lists of presets and apply one of them.
#pragma once

#include "kernel/view/BaseFrameworkView.h"

namespace tovan {

class PresetSettingView : public BaseFrameworkView {
 public:
  TOVAN_TYPE(PresetSettingView, BaseFrameworkView)

  /// The preset list in use.
  int currentPresetIndex = 0;
  /// The preset of that list applied last.
  int currentIndex = 0;

  /// Switches to preset list `current` and applies its preset `index`.
  virtual void ApplySetting(int current, int index) {
    currentPresetIndex = current;
    ApplyPreset(index);
  }
  virtual void ApplyPreset(int index) = 0;
};

}  // namespace tovan
