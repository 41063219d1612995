// PresetSettingView: the base of views that hold numbered lists of presets and apply one of them; the presets are
// recorded from the live scene by the editor aids.
#pragma once

#include "kernel/view/BaseFrameworkView.h"

namespace tovan {

class PresetSettingView : public BaseFrameworkView {
 public:
  TOVAN_TYPE(PresetSettingView, BaseFrameworkView)

  bool testApplyPreset = false;
  bool testAddPreset = false;
  /// The preset list in use.
  int currentPresetIndex = 0;
  /// The preset of that list applied last.
  int currentIndex = 0;

  /// Does what the view is for (the action-script entry point).
  virtual void StartAction() = 0;
  /// Switches to preset list `current` and applies its preset `index`.
  virtual void ApplySetting(int current, int index) {
    currentPresetIndex = current;
    ApplyPreset(index);
  }
  virtual void ApplyPreset(int /*index*/) {}
  /// Editor aids: record the live state as preset `index`, or as a new preset.
  virtual void AddPresetTo(int /*index*/) {}
  virtual void AddPreset() {}
};

}  // namespace tovan
