// RootView: the start-up wiring, the cached databases, the shop and ad logs and the lookup of its properties.
#include "kernel/core/RootView.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/extensions/EventAggregator.h"
#include "common/extensions/TimingExtensions.h"
#include "kernel/audio/AudioManager.h"
#include "kernel/audio/ShortHand.h"
#include "kernel/core/TovanKernel.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/enums/BaseGameControllerExtension.h"
#include "kernel/events/SubjectController.h"
#include "kernel/services/AdsService.h"
#include "kernel/services/AnalyticsService.h"
#include "kernel/services/PurchaseService.h"
#include "kernel/settings/GameSetting.h"
#include "kernel/shop/ShopDatabase.h"
#include "kernel/view/BaseFrameworkView.h"
#include "kernel/view/KernelGameController.h"
#include "kernel/view/KernelScreenRoot.h"
#include "model/GameHooks.h"
#include "model/Quantity.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/Statics.h"

namespace tovan {
namespace {

// Ties the scene's root object to the kernel's start-up in two steps. Awake publishes the root and
// the game hooks, lets the kernel register its services, then sets up the controller, audio, pools
// and screens; OnKernelLoaded later connects purchases, rewarded videos and daily quests to saving
// and notifications. State reached without an instance sits in one static block, while the
// subscriptions kept in _subscriptions end with the root. Shop and ad logs go through the
// analytics service, and the name lookup at the end maps text to the integer reactive properties.
struct RootStatics {
  engine::Ref<RootView> root;
#if TOVAN_DEVELOPER_BUILD
  rx::IntReactiveProperty testEnable{0};
#endif
  std::shared_ptr<tovan::EventAggregator> eventAggregator;
};

// Built on first use. The reset callback drops the whole block, so the next call starts again with
// no root and no aggregator.
RootStatics& Statics() {
  static std::unique_ptr<RootStatics> statics;
  static engine::StaticReset reset([] { statics.reset(); });
  if (!statics) statics = std::make_unique<RootStatics>();
  return *statics;
}

/// Fills `cache` from the kernel when it is empty; a miss is not cached, so the lookup repeats until it succeeds.
template <class T>
T* Cached(engine::Ref<T>& cache) {
  // Only an empty cache asks the kernel, so callers must still handle null while the database is
  // not registered.
  if (!cache) cache = Kernel::GetDatabase<T>();
  return cache.Get();
}

void SaveRecords() {
  BaseFrameworkView::PlayerData().Save();
  BaseFrameworkView::DailyData().Save();
}

// Members of the root by name that hold no integer reactive property (fields, properties and the inherited ones).
constexpr std::array<std::string_view, 19> kOtherMembers = {"rootView",
                                                            "gameController",
                                                            "screenRoot",
                                                            "audioManager",
                                                            "poolManager",
                                                            "pauseMoving",
                                                            "tovanLogVirtualCurrency",
                                                            "GameSetting",
                                                            "ShopDatabase",
                                                            "EventAggregator",
                                                            "fireBase",
                                                            "databases",
                                                            "remoteDatabases",
                                                            "parameterValueRetriever",
                                                            "name",
                                                            "tag",
                                                            "enabled",
                                                            "transform",
                                                            "gameObject"};

}  // namespace

RootView* RootView::rootView() { return Statics().root.Get(); }

#if TOVAN_DEVELOPER_BUILD
rx::IntReactiveProperty& RootView::testEnable() { return Statics().testEnable; }
#endif

// Creates the aggregator on demand, also after SetEventAggregator was given null. The reference is
// to the current aggregator, so fetch it again after a replacement.
EventAggregator& RootView::EventAggregator() {
  RootStatics& statics = Statics();
  if (!statics.eventAggregator) statics.eventAggregator = std::make_shared<tovan::EventAggregator>();
  return *statics.eventAggregator;
}

void RootView::SetEventAggregator(std::shared_ptr<tovan::EventAggregator> aggregator) {
  Statics().eventAggregator = std::move(aggregator);
}

GameSetting* RootView::GameSetting() { return Cached(_gameSetting); }

ShopDatabase* RootView::ShopDatabase() { return Cached(_shopDatabase); }

// ---- Creation ------------------------------------------------------------------------------------------------------

void RootView::Awake() {
  // Set before Kernel::Awake so that code run during registration can already find the root
  // through rootView().
  Statics().root = engine::Ref<RootView>(this);
  engine::Ref<RootView> self(this);
  GameHooks& hooks = GameHooks::Current();
  // The hook is stored outside the root, so it holds a Ref and tests it on each call; once the
  // root is gone the call does nothing.
  hooks.logShopItem = [self](int shopItemKey, std::span<const Product> prices) {
    if (self) self->LogShopItem(shopItemKey, prices);
  };
  hooks.playSound = [](int sound, float delaySeconds) { ShortHand::PlaySound(sound, delaySeconds); };

  // Services are registered in here, so the analytics lookup at the end of this method has to come
  // after it; that lookup throws when no such service exists.
  Kernel::Awake();
  if (KernelGameController* game = gameController.AsBase()) game->CheckRegister();
  if (audioManager) audioManager->CheckRegister();
  if (BaseView* pools = poolManager.AsBase()) pools->CheckRegister();
  if (KernelScreenRoot* screens = screenRoot.AsBase()) screens->Setup();
  if (KernelGameController* game = gameController.AsBase()) game->CheckShowBannerAds();
  engine::Ref<KernelGameController> controller(gameController.AsBase());
  ResolveDerived<AnalyticsService>().RemoteConfigReady().Add([controller](bool complete) {
    if (controller) controller->OnRemoteConfigFetched(complete);
  });
}

void RootView::OnDestroy() {
  // Some of these subscriptions capture a plain `this`, so they must end before the root does.
  _subscriptions.Dispose();
  Kernel::OnDestroy();
}

// Without a game controller this passes null, and the kernel then uses its fallback provider.
void RootView::LoadParameterValueRetriever() { SetParameterValueRetriever(gameController.AsBase()); }

// ---- Kernel loaded -------------------------------------------------------------------------------------------------

void RootView::OnKernelLoaded() {
  // The base step comes first: kernel listeners, services and service-loaded hooks have all run
  // before the root subscribes and announces the event below.
  Kernel::OnKernelLoaded();
  _subscriptions.Add(SubjectController::UpdateUserProperty().Subscribe([this](bool) {
    if (KernelGameController* game = gameController.AsBase()) game->UpdateUserProperty();
  }));
  TovanKernel::EventKernelLoaded().OnNext(true);
  // Raised after the event above, and not saved at this point.
  BaseFrameworkView::PlayerData().openTimes += 1;
  HookPurchases();
  HookRewardedVideos();
  HookDailyQuests();
}

void RootView::HookPurchases() {
  engine::Ref<RootView> self(this);
  // The purchase service is required here, since the lookup throws without one. The listener is
  // not kept in _subscriptions, hence the Ref test.
  ResolveDerived<PurchaseService>().onInAppPurchased.Add([self](int) {
    if (self) SaveRecords();
  });
}

void RootView::HookRewardedVideos() {
  // Unlike purchases, ads are optional: the null-returning lookup lets start-up go on to the daily
  // quests.
  AdsService* ads = ResolveDirtyDerived<AdsService>();
  if (!ads) {
    engine::Debug::LogError("tovan : RootView: no ads manager; rewarded videos count no quest and save nothing", this);
    return;
  }
  engine::Ref<RootView> self(this);
  ads->onVideoRewarded.Add([self] {
    if (!self) return;
    // The quest step and the save wait one second after the reward. The timer is held in
    // _subscriptions, so destroying the root within that second cancels both. Filling comes before
    // saving so that the saved records include the new progress.
    self->_subscriptions.Add(TovanExtensions::Timer(1.0f, [] {
      BaseFrameworkView::FillQuest(0, 1);
      SaveRecords();
    }));
  });
}

void RootView::HookDailyQuests() {
  ReactivePlayerDailyData& daily = BaseFrameworkView::DailyData();
  _subscriptions.Add(daily.dailyQuestChecker.DataUpdated().Subscribe(
      [](int) { SubjectController::CheckDailyQuestCompleteEvent().OnNext(true); }));
  // Runs with the key of the changed quest entry.
  _subscriptions.Add(daily.dailyQuestData.DataUpdated().Subscribe([this](int key) {
    ReactivePlayerDailyData& today = BaseFrameworkView::DailyData();
    // The qualified name is needed because the member function GameSetting hides the type inside
    // this class.
    tovan::GameSetting* setting = GameSetting();
    // The flag makes the notification a one-time matter. If quest 3 reaches its goal, the first
    // update finds the flag false, sets it and notifies; a further update of quest 3 skips this
    // block. The flag is set even when there is no controller or no notification text to show.
    if (!today.dailyQuestNewlyFinished[key] && setting && setting->IsQuestFinish(key)) {
      today.dailyQuestNewlyFinished.Set(key, true);
      KernelGameController* game = gameController.AsBase();
      std::optional<InGameNotification> notification = game ? game->GetQuestNotification(key) : std::nullopt;
      if (notification) SubjectController::InGameNotification().OnNext(*notification);
    }
    // Sent on every update, whether or not the quest has just finished.
    SubjectController::CheckDailyQuestCompleteEvent().OnNext(true);
  }));
}

// ---- Logs ----------------------------------------------------------------------------------------------------------

void RootView::LogShopItem(int shopItemKey, std::span<const Product> prices) {
  // Builds the logged name from the key's enum name, then shares the overload below.
  LogShopItem("ShopItem_" + BaseGameControllerExtension::GetName(BuiltInEnumType::ShopItemKey, shopItemKey), prices);
}

void RootView::LogShopItem(const std::string& shopItemName, std::span<const Product> prices) {
  if (prices.empty()) {
    engine::Debug::LogError("tovan : LogShopItem:" + shopItemName + " has no price; nothing is sent", this);
    return;
  }
  // Only the first price counts: for 50 Gold followed by 2 Diamond, the spend event reports 50
  // Gold.
  const Product& price = prices.front();
  AnalyticsService& analytics = ResolveDerived<AnalyticsService>();
  analytics.LogEvent("in_game_purchase", "name", shopItemName);
  bool softCurrency = price.quantity == Quantity::Gold || price.quantity == Quantity::Diamond;
  // The spend event is an addition to in_game_purchase and needs both the root's switch and a Gold
  // or Diamond price; other prices send the purchase event alone.
  if (tovanLogVirtualCurrency && softCurrency) {
    analytics.EventSpendVirtualCurrency(shopItemName, price.amount, engine::EnumLowerName(price.quantity), "");
  }
  engine::Debug::Log("tovan : LogShopItem:" + shopItemName);
}

void RootView::LogAds(const std::string& logName) {
  ResolveDerived<AnalyticsService>().LogEvent("video_rewarded", "placement", logName);
  engine::Debug::Log("tovan : LogAds:" + logName);
}

void RootView::LogAds(int adsKey) {
  tovan::ShopDatabase* shop = ShopDatabase();
  // A missing database and an unknown key both end as a null item, and so in the same error with
  // nothing sent.
  const AdsItem* item = shop ? shop->GetAdsItem(adsKey) : nullptr;
  if (!item) {
    engine::Debug::LogError(engine::Format("tovan : LogAds: no ads item of key {0}", adsKey), this);
    return;
  }
  LogAds(item->adsLog.adsLog);
}

// ---- Properties by name --------------------------------------------------------------------------------------------

rx::IntReactiveProperty* RootView::IntProperty(std::string_view name) {
  // Returns the live property, not a copy. A new integer property must be added here to be found
  // by name; in builds without the developer switch, testEnable counts as unknown.
  if (name == "gameState") return &gameState;
  if (name == "onTutorial") return &onTutorial;
#if TOVAN_DEVELOPER_BUILD
  if (name == "testEnable") return &testEnable();
#endif
  return nullptr;
}

// Serves only to choose the error text, by telling a known member of another kind from an unknown
// name.
bool RootView::HasMember(std::string_view name) {
  return IntProperty(name) || std::find(kOtherMembers.begin(), kOtherMembers.end(), name) != kOtherMembers.end();
}

// For example, "gameState" passes silently, "audioManager" logs "is not a Property", and an
// unknown name logs "is not a Property/Field".
bool RootView::IsReactiveMember(std::string_view name) {
  if (IntProperty(name)) return true;
  engine::Debug::LogError(
      "Error : " + std::string(name) + (HasMember(name) ? " is not a Property" : " is not a Property/Field"), this);
  return false;
}

rx::IntReactiveProperty* RootView::GetProperty(std::string_view name) {
  // Null means the name was rejected, and the error has then already been logged.
  return IsReactiveMember(name) ? IntProperty(name) : nullptr;
}

rx::FloatReactiveProperty* RootView::GetPropertyFloat(std::string_view name) {
  // The root holds no float reactive property: the lookup only reports a name that holds no reactive property.
  IsReactiveMember(name);
  // Null even for an integer property such as "gameState", which passes the check above without an
  // error.
  return nullptr;
}

}  // namespace tovan
