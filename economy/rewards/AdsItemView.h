// AdsItemView: the view of one rewarded-ad item of the shop catalogue: it counts the videos watched toward the
// reward, shows the counter, the progress, the state and the cool-down, and claims the reward through the reward
// display (or in place) once enough videos are watched.
#pragma once

#include <optional>
#include <vector>

#include "kernel/shop/AdsItem.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/SerialDisposable.h"
#include "services/rewards/ShowRewardInput.h"
#include "ui/buttons/BaseAdsRewardButton.h"

namespace tovan {

class BindingToStringTextChange;
class CountDownView;
class CustomClaimScript;
class IndexBindingScript;
class IndexPropertySourceRetriever;
class RewardView;

/// What the progress text shows.
TOVAN_ENUM(ProgressType, int, Progress = 0, Remain = 1, RemainProgress = 2, StockProgress = 3)

class AdsItemView : public BaseAdsRewardButton {
 public:
  TOVAN_TYPE(AdsItemView, BaseAdsRewardButton)

  /// The ads item's key in the shop catalogue.
  int key = 0;
  int takeRewardClickSound = 0;
  /// Told the state as an int.
  std::vector<engine::Ref<IndexBindingScript>> adsStateBindings;
  /// On while the view shows and the reward is not yet handled.
  std::vector<engine::Ref<ToggleScript>> activeBeforeClaim;
  /// Each must hold a value above 0 for the item to be watchable.
  std::vector<engine::Ref<IndexPropertySourceRetriever>> conditions;
  engine::Ref<RewardView> rewardView;
  /// Told the reward's amount.
  engine::Ref<IndexBindingScript> amountBinding;
  /// Told the videos watched toward the reward.
  std::vector<engine::Ref<IndexBindingScript>> adsCounterBindings;
  engine::Ref<BindingToStringTextChange> progressText;
  /// The cool-down countdown.
  engine::Ref<CountDownView> countDownView;
  /// The reward shows over the current dialog instead of replacing it.
  bool notCloseCurrentDialog = false;
  /// Takes the reward as soon as it is receivable; else the take-reward button does.
  bool autoTakeReward = true;
  bool updateRewardOnEnable = false;
  /// Claims in place when rewardTypeFlag is exactly CustomClaimScript.
  engine::Ref<CustomClaimScript> customClaimScript;
  engine::Ref<engine::ui::Button> btnTakeReward;
  ProgressType progressType = ProgressType::Progress;
  RewardTypeFlag rewardTypeFlag = RewardTypeFlag::ClaimInstantInPopup;

  /// The catalogue's ads item for `key`, looked up on first use; none when the catalogue has none.
  const tovan::AdsItem* AdsItem() const;
  const TradeLogAds& AdsLog() const override;
  const std::vector<engine::Ref<IndexBindingScript>>& AdsStateBindings() const { return adsStateBindings; }
  /// The last computed state.
  AdsItemState State() const { return state; }

  /// The item's one product (a custom product resolved by the game); none with no product or several.
  virtual std::optional<Product> GetRewardItem();
  virtual AdsItemState GetState();
  /// Takes the reward at Multiple, as earned by an ad.
  virtual void TakeReward();
  /// Resets the counter, uses one unit of stock and hands the reward times `multiple` to the reward display; an
  /// item without exactly one product is logged and changes nothing.
  virtual void TakeReward(int multiple, bool byAds);
  virtual int Multiple() { return 1; }
  /// A reward or a video is waiting for the player (false before the kernel is ready).
  virtual bool HasNotify();

  void SetRewardView();
  /// Points the view at another ads item and refreshes it.
  void OverrideAdsItemKey(int newKey);
  void UpdateState();
  bool AdsValidAndReadyToWatch();
  /// The view's object is active exactly while the item is in stock.
  void CheckActiveIfInStock();
  void SetFreeTake(bool value);

  bool CheckReady() override;
  void FreeTake() override;
  /// Counts the video once per request, starts the cool-down and takes the reward when it is receivable.
  void RewardedHandler() override;
  void AfterRewarded() override;

 protected:
  void Register() override;
  void OnKernelLoaded() override;
  void OnEnable() override;
  void OnDisable() override;

  AdsItemState state = AdsItemState::None;

 private:
  /// The text of the progress by progressType; another type is a std::out_of_range.
  std::string ProgressText(const tovan::AdsItem& item) const;
  void StartWait(const tovan::AdsItem& item);
  /// The cool-down is over: the state and the watch button are refreshed.
  void EndWait();

  mutable std::optional<tovan::AdsItem> _adsItem;
  mutable bool _adsItemLooked = false;
  /// The running cool-down timer.
  rx::SerialDisposable _wait;
  /// The condition follows, until disabled.
  rx::CompositeDisposable _conditionFollows;
};

}  // namespace tovan
