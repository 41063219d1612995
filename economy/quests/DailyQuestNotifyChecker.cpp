// DailyQuestNotifyChecker: the check and its re-checks.
#include "economy/quests/DailyQuestNotifyChecker.h"

#include "common/extensions/TimingExtensions.h"
#include "kernel/events/SubjectController.h"
#include "kernel/settings/GameSetting.h"

namespace tovan {

void DailyQuestNotifyChecker::OnKernelLoaded() {
  BaseFrameworkView::OnKernelLoaded();
  Check();
  std::ignore = DisposeWith(
      SubjectController::CheckDailyQuestCompleteEvent().AsObservable().Subscribe([this](bool) { Check(); }), *this);
}

void DailyQuestNotifyChecker::Check() {
  const tovan::GameSetting* settings = GameSetting();
  TovanExtensions::OnChanged(bindingAnyFinishes, settings && settings->AnyDailyQuestFinish());
}

}  // namespace tovan
