// BaseGameController: the game-session base all game flow goes through; the application root's game controller and
// the provider of the current level and mode for analytics.
//
// This holds what the application root, the views and the sound front door call so far: the analytics provider,
// the remote-configuration and user-property hooks, the quest notification, the banner rule and the sound hook.
// The session life cycle, commands, boosters, saves, levels and the tutorial come with the game-session work.
#pragma once

#include <optional>
#include <string>

#include "kernel/core/ILogParameterValueRetriever.h"
#include "kernel/events/EventPayloads.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace engine {
class Camera;
}

namespace tovan {

class GameSetting;
class Point;

class BaseGameController : public BaseFrameworkView, public ILogParameterValueRetriever {
 public:
  TOVAN_TYPE(BaseGameController, BaseFrameworkView)

  /// The game camera; world points are put on the canvas through it.
  engine::Ref<engine::Camera> cam;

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
  /// The world position of a cell for point-positioned items; the base gives the cell's default grid position.
  virtual engine::Vector3 GetPos(const Point& point);
  /// After every sound of the sound front door: vibrates for the first listed vibration of that sound.
  virtual void OnPlaySound(int sound);

  /// The banner rule: forbids banners unless IsValidToShowAds, then lets the ads manager re-check its banner.
  void CheckShowBannerAds();
  /// The game settings, fetched once from the kernel (a miss is asked again next time).
  tovan::GameSetting* gameSetting();

 private:
  engine::Ref<tovan::GameSetting> _gameSetting;
};

}  // namespace tovan
