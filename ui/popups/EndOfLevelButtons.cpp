// The end-of-level buttons: the rate levels and the prompts before the next level.
#include "ui/popups/EndOfLevelButtons.h"

#include <algorithm>

#include "binding/buttons/InterstitialRequest.h"
#include "kernel/core/Kernel.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/events/SubjectController.h"
#include "kernel/remote/RemoteConfigHelper.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/ads/AdsManager.h"
#include "ui/dialogs/GameActionEventByRemoteScript.h"
#include "ui/popups/PlainPopups.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupRateUs.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

bool IsRepeatingLevel(std::span<const int> levels, int level, bool loopLastValue) {
  if (std::ranges::find(levels, level) != levels.end()) return true;
  if (!loopLastValue || levels.empty()) return false;
  const int last = levels.back();
  if (level <= last) return false;
  // A single entry has no step, so it never repeats.
  const int step = levels.size() > 1 ? last - levels[levels.size() - 2] : 0;
  if (step == -1) return true;
  return step != 0 && (level - last) % step == 0;
}

void SendNextGame() {
  // The prompts before the next level pause the game; the next level must not start paused.
  BaseView::Pause().SetValue(false);
  SubjectController::OnNext(GameActionEvent::NextGame);
}

namespace {

PopupManager* Manager() {
  tovan::ScreenRoot* root = BaseFrameworkView::ScreenRoot();
  return root ? root->popupManager.Get() : nullptr;
}

}  // namespace

bool CustomGameActionRateUsButton::IsRateLevel(int level) const {
  const std::vector<int> levels = levelActive.Value();
  return IsRepeatingLevel(levels, level, loopLastValue);
}

void CustomGameActionRateUsButton::OnClick() {
  BaseButton::OnClick();
  if (showInters) RequestInterstitial(showIntersLog, conditionLevel);
  ReactivePlayerData& player = PlayerData();
  const int level = player.CurrentLevel();
  const GameActionEvent command = overrideAction ? overrideAction->Action() : action;
  const bool askRating =
      player.levelPlayTimes[level] == 1 && IsRateLevel(level) && engine::PlayerPrefs::GetInt("rate_clicked") != 1;
  PopupManager* manager = askRating ? Manager() : nullptr;
  PopupRateUs* rate =
      manager ? manager->ShowPopup<PopupRateUs>(rateUsPopupLevel, WhenPopupClose::Close, std::nullopt) : nullptr;
  if (rate) {
    rate->OverrideClose([command] { SubjectController::OnNext(command); });
    return;
  }
  SubjectController::OnNext(command);
}

void CustomNextGameButton::OnClick() {
  BaseButton::OnClick();
  PopupManager* manager = Manager();
  const int level = PlayerData().CurrentLevel();
  if (manager && !_nextGameRated.BoolValue() &&
      level == RemoteConfigHelper::GetValueInt(RemoteConfigKey::game_play_level_pass_to_rate)) {
    if (manager->Resolve<PopupRateUs>()) {
      _nextGameRated.SetBoolValue(true);
      Pause().SetValue(true);
      manager->ShowPopup<PopupRateUs>(rateUsPopupLevel, WhenPopupClose::Close, std::nullopt)
          ->SetActionWhenClose(SendNextGame);
      return;
    }
  }
  AdsManager* ads = Kernel::ResolveDirty<AdsManager>();
  const bool noAds = ads ? ads->IsNoAds() : AdsManager::NoAds();
  const std::vector<int> offerLevels = level_show_no_ads_pack.Value();
  if (manager && popupNoAds && !noAds && IsRepeatingLevel(offerLevels, LevelInt(), true)) {
    if (manager->Resolve<PopupNoAds>()) {
      Pause().SetValue(true);
      manager->ShowPopup<PopupNoAds>(rateUsPopupLevel, WhenPopupClose::Close, std::nullopt)
          ->SetActionWhenClose(SendNextGame);
      return;
    }
  }
  if (showInters) RequestInterstitial(showIntersLog, conditionLevel);
  SendNextGame();
}

}  // namespace tovan
