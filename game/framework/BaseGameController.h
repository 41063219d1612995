// BaseGameController: the game-session base all game flow goes through; the application root's game controller and
// the provider of the current level and mode for analytics.
//
// This holds what the application root, the views and the sound front door call so far: the analytics provider,
// the remote-configuration and user-property hooks, the quest notification, the banner rule and the sound hook.
// The session life cycle, commands, boosters, saves, levels and the tutorial come with the game-session work.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kernel/core/ILogParameterValueRetriever.h"
#include "kernel/events/EventPayloads.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"

namespace tovan {

class BasePopup;
class BaseScreen;
class GameSetting;
class ToggleScript;
enum class InScreenPopupEnum : int;
enum class ScreenEnum : int;

class BaseGameController : public BaseFrameworkView, public ILogParameterValueRetriever {
 public:
  TOVAN_TYPE(BaseGameController, BaseFrameworkView)

  /// The current level.
  int Level() const override = 0;
  /// "classic".
  std::string Mode() const override { return "classic"; }

  /// The remote configuration reported a fetch; the base does nothing.
  virtual void OnRemoteConfigFetched(bool /*complete*/) {}
  /// Refresh the analytics user properties; the base does nothing.
  virtual void UpdateUserProperty() {}
  /// The toast for finished daily quest `key`: none when the settings have no daily quest of that key; else, for the
  /// last such quest, its quest name and its description (formatted with its condition) after "Complete:".
  virtual std::optional<InGameNotification> GetQuestNotification(int key);
  /// The banner may show for the player's tutorial step and level, by the settings' banner condition.
  virtual bool IsValidToShowAds();
  /// After every sound of the sound front door: vibrates for the first listed vibration of that sound.
  virtual void OnPlaySound(int sound);

  /// A game's own screen or popup for a key; none in the base, so the screen root's and popup manager's tables
  /// apply.
  virtual BaseScreen* GetScreen(ScreenEnum /*screenEnum*/) { return nullptr; }
  virtual BasePopup* GetPopup(InScreenPopupEnum /*popupEnum*/) { return nullptr; }
  /// The start rule, run once the kernel is loaded and the loading screen has finished. The base has no game to
  /// start: it shows the start screen.
  virtual void OnKernelLoadedAndFinishLoadingScreen();
  /// A navigation dialog was shown instead of anything else; false in the base.
  virtual bool CheckShowNavigationDialog() { return false; }
  /// The toggles told whether the current screen is the play screen.
  const std::vector<engine::Ref<ToggleScript>>& OnPlayScreens() const { return onPlayScreens; }

  /// Told whether the current screen is the play screen.
  std::vector<engine::Ref<ToggleScript>> onPlayScreens;

  /// The banner rule: forbids banners unless IsValidToShowAds, then lets the ads manager re-check its banner.
  void CheckShowBannerAds();
  /// The game settings, fetched once from the kernel (a miss is asked again next time).
  tovan::GameSetting* gameSetting();

 private:
  engine::Ref<tovan::GameSetting> _gameSetting;
};

}  // namespace tovan
