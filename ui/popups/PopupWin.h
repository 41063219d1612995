// PopupWin: the win popup of the classic mode; the earned coins count down into the gold.
#pragma once

#include <vector>

#include "animation/tweens/BaseTweenScript.h"
#include "binding/animators/TweenDisplayScript.h"
#include "ui/popups/BasePopup.h"

namespace tovan {

/// The win popup of the classic mode: the earned coins count down into the gold.
class PopupWin : public BasePopup {
 public:
  TOVAN_TYPE(PopupWin, BasePopup)

  engine::Ref<TweenDisplayText> earnedCoin;
  engine::Ref<TweenDisplayText> coinText;
  engine::Ref<TweenDisplayText> gemText;
  int abc123 = 0;
  /// Reset as the count starts, played as the earned coins begin to count into the gold.
  std::vector<engine::Ref<BaseTweenScript>> tweenOnCoinUp;

  /// Gems and the earned score at once, gold counted; a second later (scaled) the earned coins count down to 0,
  /// the gold counts up by them from what it was at the call, and the coin-up tweens play.
  void ShowScore(int score);
  /// Editor test: shows the popup, then ShowScore(n).
  void TestShowScore(int n);
};

}  // namespace tovan
