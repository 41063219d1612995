// PopupWin: the coin count-up.
#include "ui/popups/PopupWin.h"

#include "common/extensions/TimingExtensions.h"
#include "kernel/data/ReactivePlayerData.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

void PopupWin::ShowScore(int score) {
  ReactivePlayerData& player = PlayerData();
  // The gold as the popup shows: the earned coins may be granted at the same moment, and count only once.
  const int gold = player.gold.Value();
  for (const auto& coinUp : tweenOnCoinUp)
    if (coinUp) coinUp->ResetTween();
  if (gemText) gemText->SetTo(player.gem.Value());
  if (coinText) coinText->TweenTo(gold);
  if (earnedCoin) earnedCoin->SetTo(score);
  TovanExtensions::Timer(
      1.0f,
      [this, score, gold] {
        if (earnedCoin) earnedCoin->TweenTo(0);
        if (coinText) coinText->TweenTo(score + gold);
        for (const auto& coinUp : tweenOnCoinUp)
          if (coinUp) coinUp->Tween();
      },
      *this);
}

void PopupWin::TestShowScore(int n) {
  tovan::ScreenRoot* root = ScreenRoot();
  if (root && root->popupManager) root->popupManager->ShowPopup<PopupWin>(0, WhenPopupClose::Close, std::nullopt);
  ShowScore(n);
}

}  // namespace tovan
