// DialogAddCurrency: the timed steps of a currency gain.
#include "ui/dialogs/DialogAddCurrency.h"

#include <algorithm>

#include "animation/animators/TweenGemController.h"
#include "animation/base/BaseRxAnimator.h"
#include "binding/animators/TweenDisplayScript.h"
#include "common/extensions/TimingExtensions.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/events/SubjectController.h"
#include "model/Quantity.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {
namespace {

/// The currency dialog's open notice on the bus's custom events.
constexpr int kDialogAddGemOpen = 0;

}  // namespace

void DialogAddCurrency::TestDiamond(int amount) { Show(tovan::Product(Quantity::Diamond, amount)); }
void DialogAddCurrency::TestGold(int amount) { Show(tovan::Product(Quantity::Gold, amount)); }

// Sets up the whole gain as timers counted from the show, so the delays alone decide the order.
// With the default values and a counter to fly to, the coins and the countdown start at 0.5 s, the
// grant comes at 0.3 + 0.3 = 0.6 s, and the close comes at 0.5 + 0.25 + 0.5 = 1.25 s, or later
// when the count takes longer than 0.5 s.
void DialogAddCurrency::OnShowProduct(const tovan::Product& product) {
  SubjectController::CustomEvent().OnNext(kDialogAddGemOpen);
  // Drops timers left from an earlier show, which could otherwise grant or close in the middle of
  // this one.
  _steps.Clear();
  for (const auto& animator : inAnims) {
    if (animator) animator->Animator_In();
  }
  for (const auto& animator : inThenOutAnims) {
    if (animator) animator->Animator_InThenOut();
  }
  if (tweenText) tweenText->SetTo(product.amount);
  tovan::ScreenRoot* screens = ScreenRoot();
  // Stays null without a screen root or a matching location. Every quantity other than Diamond
  // looks for the gold counter.
  engine::Ref<engine::ui::RectTransform> target(
      screens ? screens->GetLocation(product.quantity == Quantity::Diamond ? LocationEnum::Gem : LocationEnum::Gold)
              : nullptr);
  engine::Ref<DialogAddCurrency> self(this);
  if (gemAnimation) {
    _steps.Add(TovanExtensions::Timer(delayToGemAnim, [self, target] {
      if (!self || !self->gemAnimation) return;
      if (!target) {
        self->gemAnimation->gameObject()->SetActive(false);
        return;
      }
      self->gemAnimation->SetTarget(target.Get());
      self->gemAnimation->StartTween();
    }));
  }
  // With a counter to fly to, the product is granted while the coins are on their way.
  const bool flies = static_cast<bool>(target);
  _steps.Add(TovanExtensions::Timer(delayToAddCoinText, [self, flies] {
    if (!self) return;
    // Without a counter the grant comes after one delay instead of two, at 0.3 s by default.
    if (!flies) return self->Grant();
    self->_steps.Add(TovanExtensions::Timer(self->delayToAddCoinText, [self] {
      if (self) self->Grant();
    }));
  }));
  _steps.Add(TovanExtensions::Timer(delayToCountDown, [self] {
    if (self) self->CountDown();
  }));
}

void DialogAddCurrency::CountDown() {
  float duration = tweenText ? tweenText->TweenTo(0) : 0.0f;
  engine::Ref<DialogAddCurrency> self(this);
  // The close waits for the longer of the count and minCountDown. With the defaults, a 2 s count
  // closes after 0.25 + 2 = 2.25 s, and a 0.1 s count or a missing text after 0.25 + 0.5 = 0.75 s.
  _steps.Add(TovanExtensions::Timer(delayToClose + std::max(duration, minCountDown), [self] {
    if (!self) return;
    self->Close();
    PlayerData().Save();
  }));
}

void DialogAddCurrency::OnDisable() {
  // The timers go first, then the base grants whatever is still pending, so leaving early cancels
  // the steps but not the product.
  _steps.Clear();
  BaseProductDialog::OnDisable();
}

}  // namespace tovan
