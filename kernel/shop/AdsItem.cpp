// AdsItem: the counters of the item's period, its state, stock and products.
#include "kernel/shop/AdsItem.h"

#include <algorithm>

#include "common/extensions/RandomExtensions.h"
#include "kernel/core/RootView.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/ReactivePlayerWeeklyData.h"
#include "kernel/data/ReactiveSessionData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "kernel/view/KernelGameController.h"
#include "model/ProductExtensions.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace tovan {
namespace {

/// `pick` applied to the record that keeps the counters of `type`.
template <class Pick>
decltype(auto) InRecordOf(AdsItemCountDownType type, Pick pick) {
  // The records have different types, so pick is a generic lambda, and it must return the same
  // type for each of them because the function has a single deduced return type.
  switch (type) {
    case AdsItemCountDownType::Daily:
      return pick(BaseFrameworkView::DailyData());
    case AdsItemCountDownType::Weekly:
      return pick(BaseFrameworkView::WeeklyData());
    case AdsItemCountDownType::WaveSession:
      return pick(BaseFrameworkView::WaveData());
    case AdsItemCountDownType::Unlimited:
      // Leaves the switch for the player's record below, which also catches a value outside the
      // table.
      break;
  }
  return pick(BaseFrameworkView::PlayerData());
}

}  // namespace

AdsItemCountDownType AdsItem::CountDownType() const {
  switch (countDownType) {
    case AdsItemCountDownType::Unlimited:
    case AdsItemCountDownType::Daily:
    case AdsItemCountDownType::Weekly:
    case AdsItemCountDownType::WaveSession:
      return countDownType;
  }
  // Read as never resetting: a damaged entry must not lose the player's counters with every reset.
  engine::Debug::LogError(engine::Format("tovan : ads item {0} has countDownType {1} out of range; read as Unlimited",
                                         key, static_cast<int>(countDownType)));
  return AdsItemCountDownType::Unlimited;
}

IntegerSerializableDictionary& AdsItem::AdsRewardCounter() const {
  // The lambda names its reference return type; a deduced one would drop the reference and hand
  // back a copy, so counter changes would not reach the record.
  return InRecordOf(CountDownType(),
                    [](auto& record) -> IntegerSerializableDictionary& { return record.adsRewardCounter; });
}

IntegerSerializableDictionary& AdsItem::AdsRewardTaken() const {
  return InRecordOf(CountDownType(),
                    [](auto& record) -> IntegerSerializableDictionary& { return record.adsRewardTaken; });
}

LongSerializableDictionary& AdsItem::AdsTimeTick() const {
  return InRecordOf(CountDownType(), [](auto& record) -> LongSerializableDictionary& { return record.adsTimeTick; });
}

AdsItemState AdsItem::GetState() const {
  // The order of the tests below is the priority of the states. Without a root view or a game
  // controller the custom condition is not tested and the item goes on to the next checks.
  RootView* root = RootView::rootView();
  if (KernelGameController* controller = root ? root->gameController.AsBase() : nullptr;
      controller && !controller->GetCustomCondition(customCondition)) {
    return AdsItemState::ConditionNotValid;
  }
  // At or past the limit: a limit lowered by a remote catalogue must not reopen takes.
  if (CountDownType() != AdsItemCountDownType::Unlimited && AdsRewardTaken()[key] >= maxInDay) {
    return AdsItemState::Complete;
  }
  // The lower bound of 1 keeps a countToGetReward of 0 from making the reward receivable before
  // any video. This comes before the time test, so a full counter is receivable even while the gap
  // to the next video is still running.
  if (AdsRewardCounter()[key] >= std::max(countToGetReward, 1)) return AdsItemState::Receivable;
  // Reached only when videos are still missing; the tick that equals the stored time already
  // allows the next one.
  if (engine::Clock::Now().Ticks() >= AdsTimeTick()[key]) return AdsItemState::WatchAds;
  return AdsItemState::Wait;
}

bool AdsItem::IsInStock() const {
  // Looks at takes only, not at the condition, the videos or the waiting time. With maxInDay 3, an
  // item taken twice is in stock and one taken three times is not.
  return CountDownType() == AdsItemCountDownType::Unlimited || AdsRewardTaken()[key] < maxInDay;
}

std::vector<Product> AdsItem::Multiple(int multiple) const {
  std::vector<Product> granted;
  if (takeRandom) {
    int index = -1;
    // A null pick means no product could be drawn, and the empty list is returned as it is.
    if (const Product* pick = TovanExtensions::TakeByWeight(std::span<const Product>(products), index)) {
      // Cloned before scaling so that the multiplied amount lands in the copy and the catalogue's
      // product keeps its own.
      granted.push_back(pick->Clone().Multiple(multiple));
    }
    return granted;
  }
  granted.reserve(products.size());
  for (const Product& product : products) {
    granted.push_back(static_cast<const Product&>(product.ConvertRandom()).Clone().Multiple(multiple));
  }
  return granted;
}

}  // namespace tovan
