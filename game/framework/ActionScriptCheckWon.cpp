// ActionScriptCheckWon: the call to the game controller.
#include "game/framework/ActionScriptCheckWon.h"

#include "game/framework/BaseGameController.h"

namespace tovan {

void ActionScriptCheckWon::StartAction() {
  if (tovan::BaseGameController* controller = BaseGameController()) controller->CheckWon();
}

}  // namespace tovan
