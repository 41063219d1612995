// The end-of-level buttons: one sends a game command and may first ask for a rating on the rate levels; the other
// goes to the next level and may first ask for a rating once, offer the no-ads purchase, or request an interstitial.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "binding/buttons/BaseButton.h"
#include "kernel/events/GameEvents.h"
#include "kernel/settings/PlayerPrefInt.h"
#include "kernel/settings/PlayerPrefRemoteArrayInt.h"
#include "platform/engine/Ref.h"

namespace tovan {

class GameActionEventByRemoteScript;

class CustomGameActionRateUsButton : public BaseButton {
 public:
  TOVAN_TYPE(CustomGameActionRateUsButton, BaseButton)

  /// Levels beyond the list repeat at the list's last step.
  bool loopLastValue = false;
  PlayerPrefRemoteArrayInt levelActive{"level_rate_us", {1, 5, 10, 15, 30}};
  int rateUsPopupLevel = 0;
  bool showInters = false;
  std::string showIntersLog;
  bool conditionLevel = true;
  GameActionEvent action = GameActionEvent::NextGame;
  /// When set, its remote choice replaces `action`.
  engine::Ref<GameActionEventByRemoteScript> overrideAction;

  /// The current level is one that asks for a rating.
  bool IsRateLevel(int level) const;
  void OnClick() override;
  std::string GetName() const override { return "btn_custom_next_game"; }
};

class CustomNextGameButton : public BaseButton {
 public:
  TOVAN_TYPE(CustomNextGameButton, BaseButton)

  /// This button's rate prompt has been shown.
  PlayerPrefInt _nextGameRated{"next_game_rated", 0};
  int rateUsPopupLevel = 0;
  bool showInters = false;
  std::string showIntersLog;
  bool conditionLevel = true;
  /// May offer the no-ads purchase.
  bool popupNoAds = false;
  PlayerPrefRemoteArrayInt level_show_no_ads_pack{RemoteConfigKey::level_show_no_ads_pack, {1, 5, 10, 15, 30}};

  void OnClick() override;
  std::string GetName() const override { return "btn_next_game_popup_rate"; }
};

/// True when `levels` holds `level`; with `loopLastValue` also above the last entry at every whole multiple of the
/// list's last step (a single entry has no step and never repeats).
bool IsRepeatingLevel(std::span<const int> levels, int level, bool loopLastValue);
/// The next level starts: the pause an end-of-level prompt set is lifted before NextGame goes out.
void SendNextGame();

}  // namespace tovan
