// ObservableViewAchievement: an end-of-level presentation of one achievement: its progress rises by the value it is
// played with, the view plays out, and a milestone that is now reached is claimed.
#pragma once

#include <vector>

#include "animation/base/ObservableView.h"
#include "kernel/quests/BaseQuestItem.h"
#include "platform/engine/Ref.h"

namespace tovan {

class AchievementItemView;
class BaseActionScript;

class ObservableViewAchievement : public ObservableView {
 public:
  TOVAN_TYPE(ObservableViewAchievement, ObservableView)

  engine::Ref<AchievementItemView> achievementView;
  /// Started once the view has waited `delayStartAction`.
  std::vector<engine::Ref<BaseActionScript>> actionScripts;
  /// Real seconds the new progress shows before the view plays out.
  float timeTween = 3.0f;
  float delayStartAction = 1.0f;
  float delayAfterAction = 0.5f;
  /// Real seconds between the Out and the claim.
  float delayGetReward = 0.2f;

  /// Adds `parameter[0]` (nothing when empty) to the achievement's progress, plays out, and claims a milestone that
  /// is reached and not yet taken, then waits until no popup shows.
  engine::Routine Ie(std::vector<int> parameter) override;

  /// Only a finished and untaken milestone is claimed: a replay over a taken one grants nothing.
  static bool Claimable(QuestState state);

 private:
  rx::Observable<rx::Unit> PlayOut();
};

}  // namespace tovan
