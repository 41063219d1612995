// Offer: readiness, the show-rate draw, activation and the active test.
#include "kernel/shop/Offer.h"

#include "common/extensions/DateExtensions.h"
#include "kernel/core/Kernel.h"
#include "kernel/core/RootView.h"
#include "kernel/data/ProgressSaves.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/ReactiveSessionData.h"
#include "kernel/events/SubjectController.h"
#include "kernel/services/AdsService.h"
#include "kernel/settings/GameSetting.h"
#include "kernel/shop/ShopDatabase.h"
#include "kernel/shop/ShopItem.h"
#include "kernel/view/BaseFrameworkView.h"
#include "kernel/view/KernelGameController.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Time.h"

namespace tovan {
namespace {

// Decides when an offer may be shown, starts its countdown and tells whether it still runs. The
// session, day and draw tests are independent, and ActiveOffer calls none of them, so the caller
// combines them. Activation leaves two traces: a mark in the day's record and the end time in the
// player's record. IsOfferActive needs both, while IsReadyToShowOnSession refuses an offer once
// the day's mark is set.
constexpr int kNoAdsKey = 0;

// Concerns only the offer with key 0; other offers are unaffected by owning no-ads.
bool NoAdsOwned(int key) { return key == kNoAdsKey && AdsService::NoAds(); }

}  // namespace

const tovan::ShopItem* Offer::ShopItem() const {
  const ShopDatabase* catalogue = Kernel::GetDatabase<ShopDatabase>();
  return catalogue ? catalogue->GetShopItem(key) : nullptr;
}

std::vector<Product> Offer::GetProducts() const {
  std::vector<Product> all;
  // Without a catalogue or a matching item the result holds the bonuses alone. The item's list is
  // copied, so appending does not alter the catalogue.
  if (const tovan::ShopItem* item = ShopItem()) all = item->products;
  all.insert(all.end(), bonuses.begin(), bonuses.end());
  return all;
}

LongSerializableDictionary& Offer::TimeTick() { return BaseFrameworkView::PlayerData().offerTimeTick; }

bool Offer::IsReadyToShowOnSession() const {
  const ReactivePlayerData& player = BaseFrameworkView::PlayerData();
  if (player.tutorialStep >= 0) return false;
  const tovan::GameSetting* setting = Kernel::GetDatabase<tovan::GameSetting>();
  // With no GameSetting database both thresholds drop to 0 rather than blocking the offer.
  const int openTimes = setting ? setting->openTimesToOfferShow : 0;
  const int playTimesToShow = setting ? setting->playTimesToOfferShow : 0;
  if (player.openTimes < openTimes || player.playTimes < playTimesToShow) return false;
  if (BaseFrameworkView::SessionData().offerChecker[key]) return false;
  if (BaseFrameworkView::DailyData().offerChecker[key] || NoAdsOwned(key)) return false;
  switch (ruleEnum) {
    case OfferRuleEnum::GameLogicDecide: {
      RootView* root = RootView::rootView();
      KernelGameController* controller = root ? root->gameController.AsBase() : nullptr;
      // Without a controller to ask, the offer counts as not ready.
      return controller && controller->IsOfferOkayToShow(key);
    }
    case OfferRuleEnum::ActiveAfterTime:
      return engine::Time::time() > amountTime;
    case OfferRuleEnum::PlayTimes:
      // Strictly more plays are needed: with playTimes 3 the offer is ready from the fourth play.
      return playTimes < player.playTimes;
  }
  return false;
}

bool Offer::IsReadyToShowOnDay() const { return !BaseFrameworkView::DailyData().offerPopupShowed[key]; }

bool Offer::RandomShowRate() const { return ShowsOnDraw(displayRate, engine::Random::Range(0, 100)); }

// The draw is a parameter, so the result depends on the inputs alone. A rate of 0.25 gives a
// threshold of 75: a draw of 76 shows the offer, 75 does not.
bool Offer::ShowsOnDraw(float rate, int r) { return (1.0f - rate) * 100.0f < static_cast<float>(r); }

engine::DateTime Offer::EndFrom(engine::DateTime now) const {
  const engine::DateTime end = now.AddSeconds(countDownOffer);
  switch (countDownTrim) {
    case CountDownTrim::None:
      return end;
    case CountDownTrim::EndOfDay: {
      // A countdown ending later today would be trimmed to the midnight already past and never run: it runs to the
      // coming midnight instead. A countdown too small to run stays ended.
      const engine::DateTime midnight = end.Date();
      // At 10:00 with 3600 seconds the end is 11:00, whose date is today's 00:00, so the next
      // midnight is used. With 86400 seconds the end is 10:00 tomorrow, and tomorrow's 00:00 is
      // returned below.
      if (midnight <= now && countDownOffer > 0) return now.Date().AddDays(1);
      return midnight;
    }
    case CountDownTrim::EndOfWeek:
      // Takes the week that holds the untrimmed end, not the current one, and moves the end
      // forward to where that week closes.
      return TovanExtensions::StartOfWeek(end).AddDays(7);
  }
  engine::Debug::LogError(engine::Format("tovan : offer {0} has countDownTrim {1} out of range; it is not trimmed", key,
                                         static_cast<int>(countDownTrim)));
  return end;
}

void Offer::ActiveOffer() const {
  if (countDownOffer <= 0) engine::Debug::LogError("count down too small");
  const engine::DateTime end = EndFrom(engine::Clock::Now());
  ReactivePlayerDailyData& daily = BaseFrameworkView::DailyData();
  // A second activation under the same day's mark stops here, so it neither restarts the countdown
  // nor notifies again.
  if (daily.offerChecker[key]) return;
  daily.offerChecker.Set(key, true);
  daily.Save();
  ReactivePlayerData& player = BaseFrameworkView::PlayerData();
  player.offerTimeTick.Set(key, end.Ticks());
  // The end is kept across launches: the day's mark alone would leave the offer active with a stale end.
  ProgressSaves::Changed(player);
  // Sent last, so a subscriber that asks IsOfferActive already finds the mark and the new end.
  SubjectController::OfferActivated().OnNext(key);
}

bool Offer::IsOfferActive() const {
  if (NoAdsOwned(key)) return false;
  const tovan::ShopItem* item = ShopItem();
  if (!item || !item->IsInStock()) return false;
  const ReactivePlayerDailyData& daily = BaseFrameworkView::DailyData();
  // A purchase ends the offer at once, even while its countdown is running.
  if (daily.offerBought[key] || !daily.offerChecker[key]) return false;
  // The end itself is excluded: at that exact tick the offer is over.
  return engine::Clock::Now().Ticks() < TimeTick()[key];
}

}  // namespace tovan
