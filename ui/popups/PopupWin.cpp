// PopupWin: the coin count-up.
#include "ui/popups/PopupWin.h"

#include "common/extensions/TimingExtensions.h"
#include "kernel/data/ReactivePlayerData.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

void PopupWin::ShowScore(int score) {
  ReactivePlayerData& player = PlayerData();
  if (gemText) gemText->SetTo(player.gem.Value());
  if (coinText) coinText->TweenTo(player.gold.Value());
  if (earnedCoin) earnedCoin->SetTo(score);
  TovanExtensions::Timer(
      1.0f,
      [this, score] {
        if (earnedCoin) earnedCoin->TweenTo(0);
        if (coinText) coinText->TweenTo(score + PlayerData().gold.Value());
      },
      *this);
}

void PopupWin::TestShowScore(int n) {
  tovan::ScreenRoot* root = ScreenRoot();
  if (root && root->popupManager) root->popupManager->ShowPopup<PopupWin>(0, WhenPopupClose::Close, std::nullopt);
  ShowScore(n);
}

}  // namespace tovan
