// GameCommandButtons: the hand-overs.
#include "game/framework/GameCommandButtons.h"

#include "game/framework/BaseGameController.h"
#include "kernel/events/SubjectController.h"
#include "model/Product.h"
#include "model/Quantity.h"

namespace tovan {

void GameActionEventButton::OnClick() {
  BaseButton::OnClick();
  // The key is not checked, so a button left at its default publishes None.
  SubjectController::GameActionEvent().OnNext(key);
}

void GameActionButton::OnClick() {
  BaseButton::OnClick();
  // The amount goes before the key in the product's arguments.
  SubjectController::ProductGameActionEvent().OnNext(
      ProductAction::FromProduct(Product(Quantity::GameAction, amount, key, parameter, parameter2)));
}

void GameRootButton::OnClick() {
  BaseButton::OnClick();
  // With no controller the click ends after the base step.
  if (tovan::BaseGameController* controller = BaseGameController()) controller->HandlerButton(key, parameter);
}

}  // namespace tovan
