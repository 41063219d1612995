// DependencyPopupWinMiniMode: the reward of a mini-mode win.
#include "game/puzzle/DependencyPopupWinMiniMode.h"

#include <algorithm>

#include "economy/rewards/RewardView.h"
#include "game/puzzle/CurrentGameSetting.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/ProductGameAction.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "platform/core/Log.h"

namespace Mobrix {

void DependencyPopupWinMiniMode::OnShow() {
  auto* controller = dynamic_cast<GameController*>(BaseGameController());
  const CurrentGameSetting* setting = controller ? controller->CurrentSetting() : nullptr;
  if (!setting || setting->miniModeReward.empty()) {
    engine::Debug::LogError("tovan : DependencyPopupWinMiniMode: no mini-mode rewards", this);
    return;
  }
  auto& wins = DailyData().GetCustomProperty(static_cast<int>(CustomDailyDataProperty::CurrentLevelMode1));
  const int last = static_cast<int>(setting->miniModeReward.size()) - 1;
  const tovan::ListProduct& list = setting->miniModeReward[static_cast<std::size_t>(std::clamp(wins.Value(), 0, last))];
  if (list.products.empty()) {
    engine::Debug::LogError("tovan : DependencyPopupWinMiniMode: an empty mini-mode reward list", this);
  } else {
    const tovan::Product& product = list.products.front();
    PlayerData().Claim(product);
    if (rewardView) rewardView->SetData(product, true);
  }
  wins.SetValue(wins.Value() + 1);
  // Earned now: a kill before the game's next save must not cost the reward or let the day's count go back.
  PlayerData().Save();
  DailyData().Save();
}

}  // namespace Mobrix
