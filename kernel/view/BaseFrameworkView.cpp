// BaseFrameworkView: the records of the run, loaded on first access, and the quest feed.
#include "kernel/view/BaseFrameworkView.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "common/debug/TestingSettings.h"
#include "kernel/core/Kernel.h"
#include "kernel/core/RootView.h"
#include "kernel/data/ProgressSaves.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/ReactivePlayerWeeklyData.h"
#include "kernel/data/ReactiveSessionData.h"
#include "kernel/events/SubjectController.h"
#include "kernel/settings/GameSetting.h"
#include "kernel/shop/ShopDatabase.h"
#include "kernel/shop/ShopItem.h"
#include "kernel/view/KernelGameController.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Statics.h"

namespace tovan {
namespace {

// Keeps one lazily built holder of records and tween subjects behind the static accessors, so
// every view works on the same objects. An accessor takes the holder, then builds its record on
// first access and hands out a reference to it. Loading the day record also loads the week record
// and starts the watch that turns quest changes into notifications. The quest methods write
// through those accessors, mark the records changed and publish last. The root accessors read the
// application root at each call and keep nothing here. A static reset drops the holder, so a
// reference must not be kept across it.
struct Records {
  std::unique_ptr<ReactivePlayerData> player;
  std::unique_ptr<ReactivePlayerDailyData> daily;
  std::unique_ptr<ReactivePlayerWeeklyData> weekly;
  std::unique_ptr<ReactiveSessionData> session;
  std::unique_ptr<ReactiveWaveData> wave;
  /// The settings kept at the day record's first load.
  engine::Ref<tovan::GameSetting> dailySetting;
  rx::Disposable dailyQuestWatch;
  rx::Subject<TweenCommand> coinTween;
  rx::Subject<TweenCommand> gemTween;
  rx::Subject<TweenCommand> scoreTween;
};

// Builds the holder on demand, so the first call after a static reset starts with empty slots and
// new subjects. The reset ends the quest watch before the records go, because its callback reaches
// back into them.
Records& TheRecords() {
  static std::unique_ptr<Records> records;
  static engine::StaticReset reset([] {
    if (records) records->dailyQuestWatch.Dispose();
    records.reset();
  });
  if (!records) records = std::make_unique<Records>();
  return *records;
}

/// The record, made by `make` on first access; a record asked for while it is being made is a std::logic_error
/// (its loading would otherwise start again inside itself).
template <class T, class Make>
T& Lazy(std::unique_ptr<T>& slot, bool& loading, const char* name, Make make) {
  // The common path: a filled slot returns at once, without touching the flag.
  if (slot) return *slot;
  if (loading) throw std::logic_error(std::string("the ") + name + " was asked for while it loads");
  loading = true;
  // Clears the flag on every way out. When `make` throws, the slot stays empty and the next access
  // tries again instead of reporting a load in progress.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{loading};
  // The slot is filled only after `make` returns, so nothing called inside `make` may ask for the
  // same record through its accessor.
  slot = make();
  return *slot;
}

void WatchDailyQuests(ReactivePlayerDailyData& daily) {
  Records& records = TheRecords();
  records.dailySetting = Kernel::GetDatabase<GameSetting>();
  // The subscription is kept in the holder, not tied to a view, so it lasts until the reset. The
  // callback fetches the record and holder afresh rather than capturing references.
  records.dailyQuestWatch = daily.dailyQuestData.DataUpdated().Subscribe([](const int& key) {
    BaseFrameworkView::DailyData().CheckQuestFinish(key);
    Records& current = TheRecords();
    // An override replaced since the first load reads null: take the one in use now.
    if (!current.dailySetting) current.dailySetting = Kernel::GetDatabase<GameSetting>();
    // Asks about any finished quest, not just `key`, so a change to one quest also publishes All
    // while another one is finished.
    if (current.dailySetting && current.dailySetting->AnyDailyQuestFinish()) {
      SubjectController::NotifyEvent().OnNext(NotifyEnum::All);
    }
  });
}

}  // namespace

ReactivePlayerData& BaseFrameworkView::PlayerData() {
  static bool loading = false;
  return Lazy(TheRecords().player, loading, "player record", [] {
    auto player = std::make_unique<ReactivePlayerData>(ReactivePlayerData::Load());
    // The live reference stays valid when the pointer moves into the slot, since the record itself
    // does not move on the heap.
    ProgressSaves::SetLive(*player);
    return player;
  });
}

// Loading runs in a fixed order: load, set live, load the week, mark changed, then watch. Because
// the week is loaded from in here, loading the week must never ask for the day record, or Lazy
// throws.
ReactivePlayerDailyData& BaseFrameworkView::DailyData() {
  static bool loading = false;
  return Lazy(TheRecords().daily, loading, "day record", [] {
    // A new day's mark, the player's new day and the fresh record are one step, written once the record is live.
    ProgressSaves::Batch step;
    auto daily = std::make_unique<ReactivePlayerDailyData>(ReactivePlayerDailyData::Load());
    ProgressSaves::SetLive(*daily);
    // The day's file is written with the week's: their counters count the same way.
    WeeklyData();
    ProgressSaves::Changed(*daily);
    WatchDailyQuests(*daily);
    return daily;
  });
}

ReactivePlayerWeeklyData& BaseFrameworkView::WeeklyData() {
  static bool loading = false;
  return Lazy(TheRecords().weekly, loading, "week record", [] {
    // A new week's mark and the fresh record are one step: without the file the next launch would count a new week.
    ProgressSaves::Batch step;
    auto weekly = std::make_unique<ReactivePlayerWeeklyData>(ReactivePlayerWeeklyData::Load());
    ProgressSaves::SetLive(*weekly);
    ProgressSaves::Changed(*weekly);
    return weekly;
  });
}

// Cleared before anyone can see it, and never passed to ProgressSaves here, so it starts anew
// after each reset.
ReactiveSessionData& BaseFrameworkView::SessionData() {
  static bool loading = false;
  return Lazy(TheRecords().session, loading, "session record", [] {
    auto session = std::make_unique<ReactiveSessionData>();
    session->Clear();
    return session;
  });
}

ReactiveWaveData& BaseFrameworkView::WaveData() {
  static bool loading = false;
  return Lazy(TheRecords().wave, loading, "run record", [] {
    auto wave = std::make_unique<ReactiveWaveData>();
    // Its custom properties exist from the start, before the first clear of a game.
    wave->InitCustomPropertyList();
    return wave;
  });
}

namespace {

/// Quest progress goes to the disk with the step of what made it (a spend, a win), never left for a later save.
void MarkQuestsChanged() {
  ProgressSaves::Changed(BaseFrameworkView::DailyData());
  ProgressSaves::Changed(BaseFrameworkView::PlayerData());
}

}  // namespace

// Both counters change before anything is published, so listeners read the new values in both.
// With 4 for today and 10 for the achievement, a value of 2 gives 6 and 12.
void BaseFrameworkView::FillQuest(int key, int value) {
  DailyData().dailyQuestData.Add(key, value);
  PlayerData().achievementData.Add(key, value);
  MarkQuestsChanged();
  SubjectController::NotifyEvent().OnNext(NotifyEnum::Achievement);
  SubjectController::NotifyEvent().OnNext(NotifyEnum::DailyQuest);
}

// Overwrites instead of adding: with the counters at 4 and 10, a value of 2 leaves both at 2.
void BaseFrameworkView::UpdateQuest(int key, int value) {
  DailyData().dailyQuestData.Set(key, value);
  PlayerData().achievementData.Set(key, value);
  MarkQuestsChanged();
  SubjectController::NotifyEvent().OnNext(NotifyEnum::Achievement);
  SubjectController::NotifyEvent().OnNext(NotifyEnum::DailyQuest);
}

PoolManager* BaseFrameworkView::PoolManager() {
  RootView* root = RootView::rootView();
  return root ? root->poolManager.Get() : nullptr;
}

ScreenRoot* BaseFrameworkView::ScreenRoot() {
  RootView* root = RootView::rootView();
  return root ? root->screenRoot.Get() : nullptr;
}

BaseGameController* BaseFrameworkView::BaseGameController() {
  RootView* root = RootView::rootView();
  return root ? root->gameController.Get() : nullptr;
}

GameSetting* BaseFrameworkView::GameSetting() {
  RootView* root = RootView::rootView();
  return root ? root->GameSetting() : nullptr;
}

// AsBase returns the base pointer stored when the controller was assigned, and null once the
// controller is destroyed.
KernelGameController* BaseFrameworkView::KernelController() {
  RootView* root = RootView::rootView();
  return root ? root->gameController.AsBase() : nullptr;
}

// A result of 0 can mean no root, no controller or a controller at level 0.
int BaseFrameworkView::LevelInt() {
  KernelGameController* controller = KernelController();
  return controller ? controller->Level() : 0;
}

// The subjects live in the holder, so listeners from before a static reset must subscribe again.
rx::Subject<TweenCommand>& BaseFrameworkView::CoinTween() { return TheRecords().coinTween; }
rx::Subject<TweenCommand>& BaseFrameworkView::GemTween() { return TheRecords().gemTween; }
rx::Subject<TweenCommand>& BaseFrameworkView::ScoreTween() { return TheRecords().scoreTween; }

void BaseFrameworkView::TweenCoin(TextTweenType type, int value) { CoinTween().OnNext(TweenCommand{type, value}); }
void BaseFrameworkView::TweenGem(TextTweenType type, int value) { GemTween().OnNext(TweenCommand{type, value}); }
void BaseFrameworkView::TweenScore(TextTweenType type, int value) { ScoreTween().OnNext(TweenCommand{type, value}); }

// Looking up a name loads the chosen record if it is not loaded yet.
rx::IntReactiveProperty* BaseFrameworkView::GetPropertyByName(std::string_view name,
                                                              ReactiveDataEnum reactiveDataEnum) {
  switch (reactiveDataEnum) {
    case ReactiveDataEnum::PlayerData:
      return PlayerData().GetPropertyByName(name);
    case ReactiveDataEnum::DailyData:
      return DailyData().GetPropertyByName(name);
    case ReactiveDataEnum::WeeklyData:
      return WeeklyData().GetPropertyByName(name);
    case ReactiveDataEnum::SessionData:
      return SessionData().GetPropertyByName(name);
    case ReactiveDataEnum::WaveData:
      return WaveData().GetPropertyByName(name);
  }
  // Reached only by a value cast from outside the enum: 5 matches no case and is named in the
  // message.
  throw std::out_of_range(engine::Format("reactiveDataEnum: {0} is no record", static_cast<int>(reactiveDataEnum)));
}

void BaseFrameworkView::MyDebugBreak() {
  if (TestingSettings::DebugBreak()) engine::Debug::Break();
}

void BaseFrameworkView::MyDebugBreak1() {
  if (TestingSettings::DebugBreak1()) engine::Debug::Break();
}

// Exist is tested first, so the count is read only for a key the record holds.
bool BaseFrameworkView::IsSubscriptionActive(int key) const {
  const ReactivePlayerData& player = PlayerData();
  return player.subscription.Exist(key) && player.subscription[key] > 0;
}

// An inactive subscription answers false without loading the day record.
bool BaseFrameworkView::IsSubscriptionReadyTake(int key) const {
  return IsSubscriptionActive(key) && !DailyData().subscriptionTake[key];
}

// Whether the reward is ready is for the caller to ask through IsSubscriptionReadyTake first. On
// failure `tradeLog` keeps what the caller had in it.
std::optional<std::vector<ClaimedProduct>> BaseFrameworkView::TakeSubscriptionReward(int key, TradeLog& tradeLog) {
  RootView* root = RootView::rootView();
  // The kernel's database is used only without a root; a root that has no shop leads to the error
  // below.
  ShopDatabase* shop = root ? root->ShopDatabase() : Kernel::GetDatabase<tovan::ShopDatabase>();
  const SubscriptionItem* item = shop ? shop->GetSubscription(key) : nullptr;
  if (!item) {
    engine::Debug::LogError(engine::Format("tovan : TakeSubscriptionReward: no subscription item of key {0}", key),
                            this);
    return std::nullopt;
  }
  std::vector<ClaimedProduct> claimed = PlayerData().Claim(item->rewards);
  // Marked before the event, so a listener that asks IsSubscriptionReadyTake already gets false.
  DailyData().subscriptionTake.Set(key, true);
  SubjectController::SubscriptionActivated().OnNext(key);
  tradeLog = item->Log();
  tradeLog.placement = 7;
  return claimed;
}

void BaseFrameworkView::Rename() { gameObject()->SetName(GetName()); }

// typeid on the object gives its most derived class, so subclasses get their own name without
// overriding this.
std::string BaseFrameworkView::GetName() const { return engine::ShortTypeName(typeid(*this)); }

}  // namespace tovan
