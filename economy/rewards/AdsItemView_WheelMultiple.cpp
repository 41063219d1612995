// AdsItemView_WheelMultiple: the arrow's multiple, its display and the plain reward.
#include "economy/rewards/AdsItemView_WheelMultiple.h"

#include "animation/tweens/RxTweenScript_MultipleIndicator.h"
#include "binding/buttons/InterstitialRequest.h"
#include "common/extensions/TimingExtensions.h"
#include "kernel/audio/ShortHand.h"
#include "kernel/data/SerializableDictionary.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/ui/Button.h"
#include "platform/rx/FrameSources.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

// Multiplies the ads item's reward by the range the arrow points at when the reward is taken.
// Enabling the view starts a per-frame follow that shows the multiple and the multiplied amount,
// and it ends once the reward is receivable or the view is disabled. A press on the watch button
// stops the arrow, so the later take reads the multiple where it came to rest. The second button
// goes its own way: a short wait guarded by a pending flag, then a take at 1.
int AdsItemView_WheelMultiple::IndicatedMultiple(int& index) const {
  const int pointed = indicator->GetMultiple(index);
  return pointed > 0 ? pointed : 1;
}

int AdsItemView_WheelMultiple::Multiple() {
  // Without an indicator the field is returned as it stands; the floor of 1 applies only to the
  // arrow.
  if (!indicator) return multiple;
  int index = 0;
  return IndicatedMultiple(index);
}

void AdsItemView_WheelMultiple::Register() {
  AdsItemView::Register();
  const tovan::AdsItem* item = AdsItem();
  if (resetAdsCounterOnStart && item) item->AdsRewardCounter().Set(key, 0);
  engine::Ref<AdsItemView_WheelMultiple> self(this);
  if (takeNotMultipleReward) {
    takeNotMultipleReward->onClick().AddListener([self] {
      // One plain reward per press: a second press while the first is pending is not another reward.
      if (!self || self->_plainTakePending) return;
      // Set before the interstitial is requested, so presses during the 0.2 second wait are
      // ignored, and cleared just before the take so a later press works again.
      self->_plainTakePending = true;
      if (self->showInterstitial) RequestInterstitial(self->showIntersLog, self->conditionLevel);
      TovanExtensions::Timer(
          0.2f,
          [self] {
            if (!self) return;
            self->_plainTakePending = false;
            ShortHand::PlaySound(1);
            self->AfterRewarded();
            self->TakeRewardOnly();
          },
          *self);
    });
  }
  if (indicator && watchAdsButton) {
    watchAdsButton->onClick().AddListener([self] {
      if (self && self->indicator) self->indicator->StopTween();
    });
  }
  std::ignore = DisposeWith(
      _currentIndicate.Subscribe([this](int index) { TovanExtensions::OnChanged(bindIndicatorIndex, index); }), *this);
}

void AdsItemView_WheelMultiple::OnEnable() {
  AdsItemView::OnEnable();
  for (const auto& binding : adsStateBindings) {
    if (binding) binding->SetIgnore(false);
  }
  // The base enable has already refreshed the state, but bindings silenced by an earlier claim
  // ignored it, so they are told again.
  UpdateState();
  std::optional<Product> reward = GetRewardItem();
  if (!indicator || !reward) return;
  // The follow works on this copy: a reward that changes while the view shows appears in the
  // amounts only after the next enable.
  const Product shown = *reward;
  _multipleDisposable.Set(rx::EveryUpdate().Subscribe([this, shown](long) { UpdateIndicator(shown); }));
}

// An arrow on 3 with an amount of 50 shows 150 and 3; on no range it shows 50 and 1. A receivable
// reward ends the follow from inside its own callback, which leaves the last numbers standing.
void AdsItemView_WheelMultiple::UpdateIndicator(const Product& reward) {
  if (state == AdsItemState::Receivable) {
    _multipleDisposable.Set(rx::Disposable{});
    return;
  }
  int index = 0;
  const int pointed = IndicatedMultiple(index);
  _currentIndicate.SetValue(index);
  TovanExtensions::OnChanged(multipleBindings, pointed * reward.amount);
  TovanExtensions::OnChanged(multipleValueBindings, pointed);
}

void AdsItemView_WheelMultiple::OnDisable() {
  _multipleDisposable.Set(rx::Disposable{});
  AdsItemView::OnDisable();
}

void AdsItemView_WheelMultiple::TakeReward() {
  // Silenced before the take, because the take ends in UpdateState and would replace the state on
  // show.
  if (stopStateBindAfterClaim) {
    for (const auto& binding : adsStateBindings) {
      if (binding) binding->SetIgnore(true);
    }
  }
  TakeReward(Multiple(), true);
  if (actionAfterClaim == GameActionEvent::None) return;
  const GameActionEvent action = actionAfterClaim;
  TovanExtensions::Timer(
      delayAction, [action] { SubjectController::GameActionEvent().OnNext(action); }, *this);
}

// Calls the two-argument take directly, so the bindings are not silenced and actionAfterClaim is
// not published.
void AdsItemView_WheelMultiple::TakeRewardOnly() {
  if (indicator) indicator->StopTween();
  TakeReward(1, false);
}

}  // namespace tovan
