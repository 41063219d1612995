// TriggerOnGlobalGameEffect: plays its animators and sets its toggles when an animator somewhere publishes the
// after-in callback it listens for, while its own object is shown.
#pragma once

#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"

namespace tovan {

class BaseRxAnimator;
class ToggleScript;

class TriggerOnGlobalGameEffect : public BaseFrameworkView {
 public:
  TOVAN_TYPE(TriggerOnGlobalGameEffect, BaseFrameworkView)

  /// A value of the game's AfterInCallBackEnum.
  int key = 0;
  std::vector<engine::Ref<BaseRxAnimator>> animators;
  std::vector<engine::Ref<ToggleScript>> toggles;

  /// In on every animator, true to every toggle.
  void Trigger();
  /// Developer hook: publishes the callback this view listens for.
  void LogCustom() override;

 protected:
  void OnKernelLoaded() override;
};

}  // namespace tovan
