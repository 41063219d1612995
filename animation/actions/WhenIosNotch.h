// WhenIosNotch: tells whether the screen has a notch or rounded corners, read from the safe area.
#pragma once

#include <vector>

#include "animation/base/BaseActionScript.h"
#include "platform/engine/Device.h"
#include "platform/engine/Ref.h"

namespace tovan {

class ToggleScript;

class WhenIosNotch : public BaseActionScript {
 public:
  TOVAN_TYPE(WhenIosNotch, BaseActionScript)

  /// Neither is read at run time.
  bool forceIosNotch = false;
  std::vector<engine::Ref<ToggleScript>> toggleWhenOn;

  using BaseActionScript::StartAction;
  void StartAction() override {}
  void Prepare() override {}
  void LogCustom() override {}
  void LogCustomInt(int /*value*/) override {}

  /// The safe area is lower or narrower than the screen.
  static bool IsHaveNotch() {
    const engine::Rect area = engine::Screen::safeArea();
    return area.height < static_cast<float>(engine::Screen::height()) ||
           area.width < static_cast<float>(engine::Screen::width());
  }
};

}  // namespace tovan
