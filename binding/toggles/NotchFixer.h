// NotchFixer: an interface element that takes a second recorded layout on devices with a notch (a safe area
// smaller than the screen either way).
#pragma once

#include <vector>

#include "animation/bindable/ToggleScript.h"
#include "widgets/RectCopy.h"

namespace tovan {

class NotchFixer : public ToggleScript {
 public:
  TOVAN_TYPE(NotchFixer, ToggleScript)

  RectCopy whenHavingNotch;
  RectCopy whenNotHavingNotch;

  /// With a notch, the notch layout again (whatever the value); without one nothing.
  void Trigger(bool val) override;
  void LoadComponent() override {}
  /// Editor aids: record the current layout, or apply a recorded one.
  void LoadOn() override;
  void LoadOff() override;
  void ApplyWhenHaveNotch();
  void ApplyWhenNotHaveNotch();
  /// The safe area is lower or narrower than the screen.
  static bool isHaveNotch();

 protected:
  void Start() override;
};

/// Marks the toggles that follow the device's notch.
class IOSNotchToggle : public engine::Behaviour {
 public:
  TOVAN_TYPE(IOSNotchToggle, engine::Behaviour)

  ToggleList toggles;
};

}  // namespace tovan
