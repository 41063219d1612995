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

/// The popup `T` shown on `level`, or none when the manager's duplicate guard refused the show: the manager hands
/// the popup back either way, and nothing may wait on a prompt the player never sees.
template <class T>
T* ShowPrompt(PopupManager& manager, int level) {
  T* popup = manager.ShowPopup<T>(level, WhenPopupClose::Close, std::nullopt);
  return popup && manager.IsShowing(popup) ? popup : nullptr;
}

/// ShowPrompt with the game paused for it; a refused prompt gives the pause back as it was.
template <class T>
T* ShowPausingPrompt(PopupManager& manager, int level) {
  const bool wasPaused = BaseView::Pause().Value();
  BaseView::Pause().SetValue(true);
  T* popup = ShowPrompt<T>(manager, level);
  if (!popup) BaseView::Pause().SetValue(wasPaused);
  return popup;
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
  PopupRateUs* rate = manager ? ShowPrompt<PopupRateUs>(*manager, rateUsPopupLevel) : nullptr;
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
    if (PopupRateUs* rate = ShowPausingPrompt<PopupRateUs>(*manager, rateUsPopupLevel)) {
      _nextGameRated.SetBoolValue(true);
      rate->SetActionWhenClose(SendNextGame);
      return;
    }
  }
  AdsManager* ads = Kernel::ResolveDirty<AdsManager>();
  const bool noAds = ads ? ads->IsNoAds() : AdsManager::NoAds();
  const std::vector<int> offerLevels = level_show_no_ads_pack.Value();
  if (manager && popupNoAds && !noAds && IsRepeatingLevel(offerLevels, LevelInt(), true)) {
    if (PopupNoAds* offer = ShowPausingPrompt<PopupNoAds>(*manager, rateUsPopupLevel)) {
      offer->SetActionWhenClose(SendNextGame);
      return;
    }
  }
  if (showInters) RequestInterstitial(showIntersLog, conditionLevel);
  SendNextGame();
}

}  // namespace tovan
