// DependencyGameOverScoreTween: the score count on game over.
#include "ui/popups/DependencyGameOverScoreTween.h"

#include "common/extensions/TimingExtensions.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/ReactiveSessionData.h"
#include "ui/popups/PopupGameOver.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

void DependencyGameOverScoreTween::OnShow() {
  _counting.Clear();
  const int best = PlayerData().bestScore.Value();
  if (tweenScore) tweenScore->SetTo(0);
  if (tweenBest) tweenBest->SetTo(best);
  const int score = WaveData().currentScore.Value();
  engine::Ref<DependencyGameOverScoreTween> self(this);
  // The count runs on real time, so its start and the best raise after it do too: a game over may stop game time.
  _counting.Add(TovanExtensions::TimerUnscale(delayTweenScore.Value(), [self, score] {
    if (!self || !self->tweenScore) return;
    engine::Ref<TweenDisplayText> best = self->tweenBest;
    const float duration = self->tweenScore->TweenToWithAction(score, [best](int shown) {
      if (best) best->SetMax(shown);
    });
    self->_counting.Add(TovanExtensions::TimerUnscale(duration, [score] { PlayerData().bestScore.SetMax(score); }));
  }));
}

void DependencyGameOverScoreTween::TestGameOver(int best, int score) {
  PlayerData().bestScore.SetValue(best);
  WaveData().currentScore.SetValue(score);
  tovan::ScreenRoot* root = ScreenRoot();
  if (root && root->popupManager) root->popupManager->ShowPopup<PopupGameOver>(0, WhenPopupClose::Close, std::nullopt);
}

}  // namespace tovan
