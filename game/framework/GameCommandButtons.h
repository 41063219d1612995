// GameCommandButtons: the buttons that hand a click to the game: a game command on the bus, a product game action
// the game controller executes, or the game's own handler for generic buttons.
#pragma once

#include <string>

#include "binding/buttons/BaseButton.h"
#include "kernel/events/GameEvents.h"

namespace tovan {

class GameActionEventButton : public BaseButton {
 public:
  TOVAN_TYPE(GameActionEventButton, BaseButton)

  GameActionEvent key = GameActionEvent::None;

  /// The preamble, then `key` on the bus's GameActionEvent.
  void OnClick() override;
  std::string GetName() const override { return "btn" + engine::EnumName(key); }
};

class GameActionButton : public BaseButton {
 public:
  TOVAN_TYPE(GameActionButton, BaseButton)

  /// The product game action's index, amount and parameters.
  int key = 0;
  int amount = 0;
  int parameter = 0;
  int parameter2 = 0;

  /// The preamble, then the game-action product's action on the bus's ProductGameActionEvent.
  void OnClick() override;
  std::string GetName() const override { return "btnGameRoot_"; }
};

class GameRootButton : public BaseButton {
 public:
  TOVAN_TYPE(GameRootButton, BaseButton)

  int key = 0;
  int parameter = 0;

  /// The preamble, then the game controller's HandlerButton(key, parameter).
  void OnClick() override;
  std::string GetName() const override { return "btnGameRoot_"; }
};

}  // namespace tovan
