// DailyQuestNotifyChecker: toggles that show whether any daily quest is finished, from kernel load on and at every
// change of the daily quests' progress or takes.
#pragma once

#include <vector>

#include "animation/bindable/ToggleScript.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"

namespace tovan {

class DailyQuestNotifyChecker : public BaseFrameworkView {
 public:
  TOVAN_TYPE(DailyQuestNotifyChecker, BaseFrameworkView)

  std::vector<engine::Ref<ToggleScript>> bindingAnyFinishes;

  /// Any daily quest of the settings is Complete, to every toggle.
  void Check();

 protected:
  void OnKernelLoaded() override;
};

}  // namespace tovan
