// AdsItemView: the counters, the state, the cool-down and the take of an ads item.
#include "economy/rewards/AdsItemView.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "animation/bindable/ToggleScript.h"
#include "binding/sources/BindingToStringTextChange.h"
#include "binding/sources/IndexPropertySourceRetriever.h"
#include "common/extensions/TimingExtensions.h"
#include "economy/meta/CountDownView.h"
#include "economy/quests/CustomClaimScript.h"
#include "economy/rewards/RewardView.h"
#include "kernel/audio/ShortHand.h"
#include "kernel/core/Kernel.h"
#include "kernel/core/RootView.h"
#include "kernel/data/ProgressSaves.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/SerializableDictionary.h"
#include "kernel/events/SubjectController.h"
#include "kernel/shop/ShopDatabase.h"
#include "kernel/view/KernelGameController.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "services/ads/TovanAdsManager.h"
#include "ui/dialogs/DialogController.h"
#include "ui/screens/ScreenRoot.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {
namespace {

// An ads item's counters live in the player, day or week record (the week's is written with the day's).
void CountersChanged() {
  BaseFrameworkView::PlayerData().Save();
  BaseFrameworkView::DailyData().Save();
}

}  // namespace

// Only a hit is remembered: while the root, the shop or the item is missing, each call looks
// again, so an early call does no lasting harm. The pointer leads into this view's own copy and
// must not be kept across OverrideAdsItemKey, which clears that copy.
const tovan::AdsItem* AdsItemView::AdsItem() const {
  if (!_adsItemLooked) {
    RootView* root = RootView::rootView();
    tovan::ShopDatabase* shop = root ? root->ShopDatabase() : nullptr;
    const tovan::AdsItem* found = shop ? shop->GetAdsItem(key) : nullptr;
    // A copy: a remote catalogue may replace the one the item came from.
    if (found) _adsItem = *found;
    _adsItemLooked = found != nullptr;
  }
  return _adsItem ? &*_adsItem : nullptr;
}

const TradeLogAds& AdsItemView::AdsLog() const {
  // The method returns a reference, so the empty log has to outlive the call.
  static const TradeLogAds none;
  const tovan::AdsItem* item = AdsItem();
  return item ? item->adsLog : none;
}

void AdsItemView::Register() {
  BaseAdsRewardButton::Register();
  // autoTakeReward is read once here: a view registered with it on gets no listener, and switching
  // it off later does not make the button work.
  if (!autoTakeReward && btnTakeReward) {
    engine::Ref<AdsItemView> self(this);
    btnTakeReward->onClick().AddListener([self] {
      if (!self) return;
      ShortHand::PlaySound(self->takeRewardClickSound);
      self->TakeReward();
    });
  }
  if (!AdsItem()) engine::Debug::LogError("null", gameObject());
  SetRewardView();
}

void AdsItemView::SetRewardView() {
  std::optional<Product> product = GetRewardItem();
  if (!product) return;
  if (rewardView) rewardView->SetData(*product, false);
  if (amountBinding) amountBinding->OnChanged(product->amount);
}

// Callers treat none as "nothing can be granted", so the item must hold exactly one product. A
// custom product is turned into a real one by the game controller, and without a controller there
// is no reward.
std::optional<Product> AdsItemView::GetRewardItem() {
  const tovan::AdsItem* item = AdsItem();
  if (!item || item->products.size() != 1) return std::nullopt;
  const Product& product = item->products.front();
  if (product.quantity != Quantity::CustomProduct) return product;
  KernelGameController* controller = KernelController();
  return controller ? std::optional<Product>(controller->GetCustomProduct(product)) : std::nullopt;
}

void AdsItemView::OnKernelLoaded() {
  BaseAdsRewardButton::OnKernelLoaded();
  UpdateState();
  std::ignore =
      DisposeWith(SubjectController::OnAdsItemKeyDataUpdated().Subscribe([this](bool) { UpdateState(); }), *this);
}

void AdsItemView::OnEnable() {
  // Before the kernel is ready only the framework's own enable runs; the ads button's enable, the
  // condition follows and the state refresh are left out.
  if (!Kernel::IsReady()) {
    BaseFrameworkView::OnEnable();
    return;
  }
  BaseAdsRewardButton::OnEnable();
  if (updateRewardOnEnable) SetRewardView();
  // Cleared before the follows are added again, so that a repeated enable does not leave two
  // subscriptions on one condition.
  _conditionFollows.Clear();
  for (const auto& condition : conditions) {
    rx::IntReactiveProperty* property = condition ? condition->Property() : nullptr;
    if (!property) continue;
    _conditionFollows.Add(property->Subscribe([this](int) {
      UpdateState();
      UpdateReadyToWatchAds();
    }));
  }
  UpdateState();
  UpdateReadyToWatchAds();
  TovanExtensions::OnChanged(activeBeforeClaim, true);
}

void AdsItemView::OnDisable() {
  _conditionFollows.Clear();
  BaseAdsRewardButton::OnDisable();
}

// The order sets the priority: a free take hides everything else, an unmet condition hides the
// item's own state, and only then is the item asked. An unset condition, or one without a
// property, counts as unmet here, although OnEnable merely has nothing to follow for it.
AdsItemState AdsItemView::GetState() {
  if (freeTake) return AdsItemState::FreeTake;
  for (const auto& condition : conditions) {
    rx::IntReactiveProperty* property = condition ? condition->Property() : nullptr;
    if (!property || property->Value() <= 0) return AdsItemState::ConditionNotValid;
  }
  const tovan::AdsItem* item = AdsItem();
  return item ? item->GetState() : AdsItemState::None;
}

bool AdsItemView::CheckReady() {
  if (freeTake) return true;
  const tovan::AdsItem* item = AdsItem();
  if (!item || GetState() != AdsItemState::WatchAds) return false;
  // 0 means the item has no custom condition; any other value is put to the game controller, and
  // without a controller the item is not ready.
  if (item->customCondition != 0) {
    KernelGameController* controller = KernelController();
    if (!controller || !controller->GetCustomCondition(item->customCondition)) return false;
  }
  TovanAdsManager* ads = AdsManager();
  return ads && ads->videoAdsReady.Value();
}

// With 2 videos counted of 5 needed, Progress gives "2/5", Remain "3" and RemainProgress "3/5".
// StockProgress ignores the videos and shows the stock left: 4 taken of 10 a day gives "6/10".
std::string AdsItemView::ProgressText(const tovan::AdsItem& item) const {
  const int counter = item.AdsRewardCounter()[key];
  const int needed = item.countToGetReward;
  switch (progressType) {
    case ProgressType::Progress:
      return engine::Format("{0}/{1}", counter, needed);
    case ProgressType::Remain:
      return std::to_string(needed - counter);
    case ProgressType::RemainProgress:
      return engine::Format("{0}/{1}", needed - counter, needed);
    case ProgressType::StockProgress:
      return engine::Format("{0}/{1}", item.maxInDay - item.AdsRewardTaken()[key], item.maxInDay);
  }
  throw std::out_of_range("ProgressType " + std::to_string(static_cast<int>(progressType)));
}

// The new state is stored before its bindings are told. Each refresh that finds the item in Wait
// starts the wait anew from the stored time, so calling this repeatedly does not lengthen the
// cool-down.
void AdsItemView::UpdateState() {
  const tovan::AdsItem* item = AdsItem();
  if (!item) return;
  TovanExtensions::OnChanged(adsCounterBindings, item->AdsRewardCounter()[key]);
  state = GetState();
  TovanExtensions::OnChanged(adsStateBindings, static_cast<int>(state));
  if (progressText) progressText->OnChanged(ProgressText(*item));
  if (state == AdsItemState::Wait) StartWait(*item);
}

// The end of the wait is read back from the ticks that RewardedHandler stored. A countdown view,
// when set, does the timing itself and the timer below is not used.
void AdsItemView::StartWait(const tovan::AdsItem& item) {
  const engine::DateTime next(item.AdsTimeTick()[key]);
  engine::Ref<AdsItemView> self(this);
  if (countDownView) {
    countDownView->StartCountDown(next, [self] {
      if (self) self->EndWait();
    });
    return;
  }
  // The extra second makes the timer end after the allowed time, not just short of it, where the
  // state could still be Wait: 30 seconds left give a wait of 31. The serial holder keeps only the
  // newest timer, so repeated refreshes do not pile up.
  const engine::TimeSpan wait = next - engine::Clock::Now() + engine::TimeSpan::FromSeconds(1);
  engine::Debug::Log(std::to_string(wait.Seconds()), this);
  // The next allowed time is on the wall clock, so the wait runs on real time: a paused game does not hold it back.
  _wait.Set(DisposeWith(TovanExtensions::TimerUnscale(static_cast<float>(wait.TotalSeconds()),
                                                      [self] {
                                                        if (self) self->EndWait();
                                                      }),
                        *this));
}

void AdsItemView::EndWait() {
  UpdateState();
  // The watch button follows too: nothing else tells it that the wait is over.
  UpdateReadyToWatchAds();
}

// No video is counted and no cool-down starts on this path; the take still resets the counter and
// uses one unit of stock.
void AdsItemView::FreeTake() {
  BaseAdsRewardButton::FreeTake();
  TakeReward();
}

void AdsItemView::RewardedHandler() {
  BaseAdsRewardButton::RewardedHandler();
  const tovan::AdsItem* item = AdsItem();
  if (!item || !GetRewardItem()) {
    // Nothing could be granted for this video, so it is not counted toward a reward either.
    engine::Debug::LogError(engine::Format("tovan : ads item {0} has no single product to reward", key), this);
    return;
  }
  // Has to be set before the take further down, since that may show the reward at once.
  if (tovan::ScreenRoot* screens = ScreenRoot(); screens && screens->dialogController) {
    screens->dialogController->SetShowOverride(notCloseCurrentDialog);
  }
  // The watched video's count, and the reward it may take at once, are one step.
  ProgressSaves::Batch step;
  // The count and the cool-down are written before GetState is asked, so the state already
  // includes this video. With adsTimeGap 30 the stored time is 30 seconds from now, which
  // StartWait later counts down to.
  item->AdsRewardCounter().Add(key, 1);
  item->AdsTimeTick().Set(key, engine::Clock::Now().AddSeconds(item->adsTimeGap).Ticks());
  CountersChanged();
  // TakeReward ends with its own UpdateState, so the refresh is needed only when nothing is taken.
  if (autoTakeReward && GetState() == AdsItemState::Receivable) {
    TakeReward();
  } else {
    UpdateState();
  }
  SubjectController::NotifyEvent().OnNext(NotifyEnum::AdsRewarded);
  SubjectController::NotifyCustomGameCondition().OnNext(true);
  // GetRewardItem returned a product above, which proves the list has exactly one entry, so
  // front() exists. The log names the catalogue's product, not the one a custom product resolves
  // to.
  const Product& first = item->products.front();
  Kernel::LogShowVideo(engine::Format("{0}_{1}", engine::EnumName(first.quantity), first.index));
}

// Both calls are virtual, so a derived view changes the factor by overriding Multiple alone.
void AdsItemView::TakeReward() { TakeReward(Multiple(), true); }

void AdsItemView::TakeReward(int multiple, bool byAds) {
  const tovan::AdsItem* item = AdsItem();
  std::optional<Product> reward = GetRewardItem();
  if (!item || !reward) {
    engine::Debug::LogError(engine::Format("tovan : ads item {0} has no single product to reward", key), this);
    return;
  }
  // The take's count and its reward are one step: a limit whose take is not on disk would pay once more.
  ProgressSaves::Batch step;
  // The counter goes back to 0 instead of dropping by the number needed, so surplus videos are not
  // carried over to the next reward.
  item->AdsRewardCounter().Set(key, 0);
  item->AdsRewardTaken().Add(key, 1);
  CountersChanged();
  auto trade = std::make_shared<Trade>(Product(Quantity::WatchAds, 1, key, 0, 0), reward->Multiple(multiple),
                                       std::optional<TradeLog>(item->adsLog));
  trade->SetBoosterLog(item->boosterName);
  ShowRewardInput input(trade, rewardTypeFlag, byAds);
  // An exact comparison: the flag combined with others goes to the reward screen, as does a view
  // with no claim script set.
  if (rewardTypeFlag == RewardTypeFlag::CustomClaimScript && customClaimScript) {
    customClaimScript->Handler(input, nullptr);
  } else if (tovan::ScreenRoot* screens = ScreenRoot()) {
    screens->ShowReward(input, nullptr);
  }
  // Refreshed only after the counter and the stock have changed, so the bindings show the state
  // that follows the take.
  UpdateState();
  SubjectController::NotifyEvent().OnNext(NotifyEnum::All);
  SubjectController::OnAdsRewarded().OnNext(key);
}

bool AdsItemView::HasNotify() {
  if (!Kernel::IsReady()) return false;
  const AdsItemState now = GetState();
  TovanAdsManager* ads = AdsManager();
  return (now == AdsItemState::Receivable || now == AdsItemState::WatchAds) && ads && ads->videoAdsReady.Value();
}

bool AdsItemView::AdsValidAndReadyToWatch() {
  TovanAdsManager* ads = AdsManager();
  return GetState() == AdsItemState::WatchAds && ads && ads->videoAdsReady.Value();
}

// The cached copy must be cleared before the refresh, or the lookup would keep returning the item
// of the old key.
void AdsItemView::OverrideAdsItemKey(int newKey) {
  key = newKey;
  _adsItem.reset();
  _adsItemLooked = false;
  SetRewardView();
  UpdateState();
}

// A key without an item counts as out of stock, so the object is switched off.
void AdsItemView::CheckActiveIfInStock() {
  const tovan::AdsItem* item = AdsItem();
  gameObject()->SetActive(item && item->IsInStock());
}

// freeTake feeds both GetState and CheckReady, so the shown state and the watch button are both
// refreshed.
void AdsItemView::SetFreeTake(bool value) {
  freeTake = value;
  UpdateState();
  UpdateReadyToWatchAds();
}

void AdsItemView::AfterRewarded() {
  BaseAdsRewardButton::AfterRewarded();
  TovanExtensions::OnChanged(activeBeforeClaim, false);
  if (RootView* root = RootView::rootView()) root->LogAds(key);
}

}  // namespace tovan
