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

#include "economy/model/Product.h"
#include "kernel/core/ILogParameterValueRetriever.h"
#include "kernel/events/EventPayloads.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/rx/ReactiveProperty.h"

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
  /// The game's own state, offered to the bindings.
  rx::IntReactiveProperty gameState{0};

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

  // What the buttons, popups and property sources call; the game-session work gives them their bodies.
  /// Loads and starts the current game save (the flag is not used).
  virtual void HandlerButtonPlay(bool /*retry*/) {}
  virtual void Clear() {}
  virtual void QuitGameHandler() {}
  virtual void ClearMovesThenRestartGame() {}
  virtual void UpdateActionTime() {}
  virtual void FreeAction() {}
  /// Remembers the products equipped before a level.
  virtual void Equip(std::vector<Product> products) { _equipped = std::move(products); }
  /// The controller's integer (float) reactive property of that name; "gameState" is the one the base holds.
  virtual rx::IntReactiveProperty* GetRootViewProperty(const std::string& name) {
    return name == "gameState" ? &gameState : nullptr;
  }
  virtual rx::FloatReactiveProperty* GetRootViewPropertyFloat(const std::string& /*name*/) { return nullptr; }
  /// The display property of game-save key `key`; none without a game save display.
  rx::IntReactiveProperty* GetGameSaveProperty(int /*key*/) { return nullptr; }
  /// The integer (list) field `name` of the game's tuning asset; none without one.
  std::optional<int> GetIntCurrentGameSetting(const std::string& /*name*/) { return std::nullopt; }
  std::optional<std::vector<int>> GetIntArrayCurrentGameSetting(const std::string& /*name*/) { return std::nullopt; }
  const std::optional<std::vector<Product>>& EquippedProducts() const { return _equipped; }

  /// The banner rule: forbids banners unless IsValidToShowAds, then lets the ads manager re-check its banner.
  void CheckShowBannerAds();
  /// The game settings, fetched once from the kernel (a miss is asked again next time).
  tovan::GameSetting* gameSetting();

 private:
  engine::Ref<tovan::GameSetting> _gameSetting;
  std::optional<std::vector<Product>> _equipped;
};

}  // namespace tovan
