// IGameValues: what the animators and bindings read of the running game (its named properties and tuning, the places
// on its board) and the one thing they tell it. The game controller implements it and installs the lookup; these
// layers need not know the controller.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/rx/Fwd.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace tovan {

class IGameValues {
 public:
  /// The scene component the game's properties live in: a property found there reads as none once it is gone.
  virtual engine::Component* GameComponent() = 0;
  /// The game's integer reactive property of that name (its closed list of members); none otherwise.
  virtual rx::IntReactiveProperty* GetRootViewProperty(const std::string& name) = 0;
  virtual rx::FloatReactiveProperty* GetRootViewPropertyFloat(const std::string& name) = 0;
  /// The framework's play state.
  virtual rx::IntReactiveProperty& GameStateProperty() = 0;
  /// The display property of game-save key `key`; none when the key is not shown.
  virtual rx::IntReactiveProperty* GetGameSaveProperty(int key) = 0;
  /// The integer (list) field `name` of the game's tuning asset; none when it has no such field.
  virtual std::optional<int> GetIntCurrentGameSetting(const std::string& name) = 0;
  virtual std::optional<std::vector<int>> GetIntArrayCurrentGameSetting(const std::string& name) = 0;
  /// The levels that unlock each feature, from the game's tuning asset; none without one.
  virtual const std::vector<int>* LevelUnlocks() = 0;
  virtual bool GetCustomCondition(int condition) = 0;
  virtual void LogUseBooster(const std::string& boosterName) = 0;
  /// The board's own anchor of a LocationEnum, and its world position; none and zero in the framework.
  virtual engine::Transform* GetGameLocationEnum(int location) = 0;
  virtual engine::Vector3 GetWorldPos(int location) = 0;

  /// How Current finds the scene's game; the game layer installs it.
  using Lookup = IGameValues* (*)();
  static void SetLookup(Lookup lookup);
  /// The scene's game; none before a game controller exists or when the scene has none.
  static IGameValues* Current();
  /// Current's GameComponent; none without a game.
  static engine::Component* CurrentComponent();

 protected:
  ~IGameValues() = default;
};

}  // namespace tovan
