// AdsItemView_WheelMultiple: an ads item view with a swinging multiplier arrow: watching a video multiplies the
// reward by where the arrow points, and a second button takes the plain reward without a video.
#pragma once

#include <string>
#include <vector>

#include "economy/rewards/AdsItemView.h"
#include "kernel/events/GameEvents.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/SerialDisposable.h"

namespace tovan {

class RxTweenScript_MultipleIndicator;

class AdsItemView_WheelMultiple : public AdsItemView {
 public:
  TOVAN_TYPE(AdsItemView_WheelMultiple, AdsItemView)

  /// The multiplier when there is no indicator.
  int multiple = 2;
  /// Takes the plain reward without a video.
  engine::Ref<engine::ui::Button> takeNotMultipleReward;
  engine::Ref<RxTweenScript_MultipleIndicator> indicator;
  /// Told the multiplied amount and the multiplier.
  std::vector<engine::Ref<IndexBindingScript>> multipleBindings;
  std::vector<engine::Ref<IndexBindingScript>> multipleValueBindings;
  /// An interstitial before the plain reward.
  bool showInterstitial = false;
  std::string showIntersLog;
  bool conditionLevel = true;
  /// Published after an ad-multiplied claim, delayAction seconds later; None publishes nothing.
  GameActionEvent actionAfterClaim = GameActionEvent::None;
  float delayAction = 0.0f;
  /// Told the indicator's current range index.
  std::vector<engine::Ref<IndexBindingScript>> bindIndicatorIndex;
  bool resetAdsCounterOnStart = true;
  bool stopStateBindAfterClaim = true;

  /// The arrow's multiple (1 where it points at no range: a watched video always pays), else `multiple`.
  int Multiple() override;
  void TakeReward() override;
  using AdsItemView::TakeReward;
  /// Stops the arrow and takes the reward once, not multiplied and not by an ad.
  virtual void TakeRewardOnly();

 protected:
  void Register() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// The multiple the arrow points at, at least 1, and its range index.
  int IndicatedMultiple(int& index) const;
  void UpdateIndicator(const Product& reward);

  rx::SerialDisposable _multipleDisposable;
  rx::IntReactiveProperty _currentIndicate{0};
  bool _plainTakePending = false;
};

}  // namespace tovan
