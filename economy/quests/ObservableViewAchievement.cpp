// ObservableViewAchievement: the presentation routine and its claim.
#include "economy/quests/ObservableViewAchievement.h"

#include "animation/base/BaseActionScript.h"
#include "animation/base/BaseRxAnimator.h"
#include "economy/quests/GenericQuestItemView.h"
#include "kernel/data/ReactivePlayerData.h"
#include "platform/core/Log.h"
#include "platform/rx/CompletionWait.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

bool ObservableViewAchievement::Claimable(QuestState state) {
  const int flags = static_cast<int>(state);
  // Tests bits, not equality: Complete together with Taken is refused.
  return (flags & static_cast<int>(QuestState::Complete)) != 0 && (flags & static_cast<int>(QuestState::Taken)) == 0;
}

rx::Observable<rx::Unit> ObservableViewAchievement::PlayOut() {
  std::vector<rx::Observable<rx::Unit>> outs;
  for (const engine::Ref<BaseRxAnimator>& animator : anims) {
    if (animator) outs.push_back(animator->IO_AnimatorOut());
  }
  return rx::WhenAll(std::move(outs));
}

engine::Routine ObservableViewAchievement::Ie(std::vector<int> parameter) {
  // The object can go away during a wait, so self is tested again before members are used.
  engine::Ref<ObservableViewAchievement> self(this);
  co_await engine::WaitForSecondsRealtime{delayStartAction};
  if (!self) co_return;
  for (const engine::Ref<BaseActionScript>& script : actionScripts) {
    if (script) script->StartAction();
  }
  if (!achievementView) {
    engine::Debug::LogError("ObservableViewAchievement: no achievement view", this);
    co_return;
  }
  achievementView->CheckKernelLoaded();
  co_await engine::WaitForSecondsRealtime{delayAfterAction};
  if (!self || !achievementView) co_return;
  if (!parameter.empty()) PlayerData().achievementData.Add(achievementView->Key(), parameter.front());
  achievementView->UpdateStatus();
  co_await engine::WaitForSecondsRealtime{timeTween};
  if (!self) co_return;
  co_await rx::WaitForCompletion(PlayOut());
  // Read after the progress was added, so a milestone reached by this very play counts.
  if (!self || !achievementView || !Claimable(achievementView->State())) co_return;
  co_await engine::WaitForSecondsRealtime{delayGetReward};
  if (!self || !achievementView) co_return;
  engine::Ref<tovan::ScreenRoot> root(ScreenRoot());
  if (root) root->TurnRayCast(true);
  achievementView->GetReward();
  PlayerData().Save();
  while (root && root->popupManager && root->popupManager->AnyPopupShow()) co_await engine::NextFrame{};
}

}  // namespace tovan
