// CountDownAction: the countdown routine.
#include "binding/progress/CountDownAction.h"

#include <cmath>

#include "common/extensions/TimingExtensions.h"
#include "kernel/audio/ShortHand.h"
#include "kernel/data/ReactivePlayerData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace tovan {

// Runs the countdown as one coroutine whose handle is the shared state: starting replaces it,
// while stopping or disabling the view ends it. The routine waits, lowers the value frame by
// frame, then grants the product as its last step, so ending it at any earlier point means no
// grant.
void CountDownAction::OnEnable() {
  BaseFrameworkView::OnEnable();
  if (startOnEnable) StartCountDown();
}

void CountDownAction::OnDisable() {
  _countDownDisposable.Stop();
  BaseFrameworkView::OnDisable();
}

void CountDownAction::StartCountDown() {
  Show(static_cast<float>(startValue));
  _countDownDisposable.Stop();
  // On an inactive object only the displays change; no routine is started.
  if (gameObject()->activeInHierarchy()) _countDownDisposable = StartCoroutine(CountDown());
}

void CountDownAction::StopCountDown() {
  _countDownDisposable.Stop();
  Show(0.0f);
}

void CountDownAction::Show(float value) {
  for (const auto& progress : progresses) {
    if (progress) progress->OnChanged(value);
  }
}

engine::Routine CountDownAction::CountDown() {
  TovanExtensions::OnChanged(enableOnCountingDown, true);
  float value = static_cast<float>(startValue);
  float lastWhole = value;
  if (delayStartCountDown > 0.0f) co_await engine::WaitForSeconds{delayStartCountDown};
  while (value > 0.0f) {
    value -= engine::Time::deltaTime() * speed;
    const float whole = std::floor(value);
    // A start value of 10 drops to about 9.98 in the first frame, whose floor is 9, so the first
    // pause and tick come at once.
    if (whole != lastWhole) {
      lastWhole = whole;
      if (delayEach > 0.0f) co_await engine::WaitForSeconds{delayEach};
      // The last step can overshoot to -0.01, whose floor is -1; that crossing still pauses but
      // makes no sound.
      if (whole >= 0.0f) ShortHand::PlaySound(soundTick);
    }
    Show(value);
    co_await engine::NextFrame{};
  }
  TovanExtensions::OnChanged(enableOnCountingDown, false);
  if (delayClaim > 0.0f) co_await engine::WaitForSeconds{delayClaim};
  PlayerData().Claim(onFinishProduct);
}

}  // namespace tovan
