/*
 * Prepares the on-screen effect pool at registration and empties the screen of effects whenever a
 * game starts.
 */
#include "game/puzzle/GameUI.h"

#include "game/puzzle/TargetController.h"

namespace Mobrix {

void GameUI::Register() {
  tovan::BaseGameUI::Register();
  uiEffect.Init(0.0f, false);
}

void GameUI::OnStartGame() {
  tovan::BaseGameUI::OnStartGame();
  uiEffect.ReturnAll();
}

}  // namespace Mobrix
