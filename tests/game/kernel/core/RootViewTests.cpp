// The application root: its creation order, the kernel-loaded wiring (the announcement to views, the app-open
// count, saves after purchases and rewarded videos, daily-quest notifications), the cached databases, the shop and
// ad logs and its properties by name.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/core/RootView.h"
#include "kernel/core/TovanKernel.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/events/SubjectController.h"
#include "kernel/view/BaseFrameworkView.h"
#include "model/GameHooks.h"
#include "platform/core/Log.h"
#include "platform/sdk/Analytics.h"
#include "platform/storage/Files.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/RootScene.h"
#include "tests/support/kernel/PlayerFile.h"

namespace kerneltest {
namespace {

/// A view that counts its two life-cycle steps.
class CountingView : public tovan::BaseView {
 public:
  TOVAN_TYPE(CountingView, tovan::BaseView)
  int kernelLoads = 0;

 protected:
  // Counts before calling the base step, so a failure in the base would still leave the call
  // counted.
  void OnKernelLoaded() override {
    ++kernelLoads;
    BaseView::OnKernelLoaded();
  }
};

/// A view whose kernel-loaded step fails.
class ThrowingView : public tovan::BaseView {
 public:
  TOVAN_TYPE(ThrowingView, tovan::BaseView)

 protected:
  // The base step is never reached, as with a view that breaks at its very start.
  void OnKernelLoaded() override { throw std::out_of_range("broken view"); }
};

// A missing file reads as empty text, so a search in it finds nothing instead of failing.
std::string ReadFile(const std::string& path) { return engine::Files::ReadAllText(path).value_or(""); }

}  // namespace

// Tests build the scene and load it in two separate steps, so they can look at the root, or add
// views and listeners, before the kernel has loaded.
class RootViewTest : public testkit::EngineFixture {
 protected:
  void Build(const std::function<void(testkit::RootScene&)>& configure = {}) {
    scene = testkit::RootScene::Build(configure);
  }
  /// Frames until the kernel has loaded (every service here is ready at once).
  void Load() {
    Step();
    ASSERT_TRUE(tovan::Kernel::IsReady());
  }
  /// Loaded, and past the analytics service's start (registered 1 s after start, its SDK ready 0.1 s later).
  void LoadWithAnalytics() {
    // The service is ready after about 1.1 s, so 1.5 s leaves some room. The log is cleared last,
    // so that tests can compare the whole list of errors with their own.
    Load();
    RunFor(1.5f);
    log().Clear();
  }
  // Counts log lines, so clearing the log sets it back to 0. Tests take the number first and
  // compare with it afterwards.
  int PlayerSaves() { return log().Count("SaveReactivePlayerData"); }

  std::unique_ptr<testkit::RootScene> scene;
  // Declared after the scene and so destroyed before it: the listeners end while the scene is
  // still there.
  rx::CompositeDisposable subscriptions;
};

// No frame runs here. All that is checked has to come from creation alone, with the kernel not
// loaded yet.
TEST_F(RootViewTest, CreationRegistersItsPartsThenSetsUpTheScreenRootAndHooksTheRemoteSignal) {
  Build();
  EXPECT_EQ(tovan::RootView::rootView(), scene->root);
  EXPECT_EQ(scene->controller->registers, 1);
  EXPECT_TRUE(scene->audio->IsRegistered());
  EXPECT_TRUE(scene->pools->IsRegistered());
  EXPECT_TRUE(scene->popupManager->IsRegistered()) << "the screen root's set-up registers its popup manager";
  EXPECT_EQ(&tovan::Kernel::ParameterValueRetriever(), scene->controller);
  EXPECT_FALSE(scene->controller->IsKernelLoaded());
  EXPECT_EQ(scene->root->GameSetting(), scene->setting.get());
  EXPECT_EQ(scene->root->ShopDatabase(), scene->shop.get());

  // The signal is raised by hand. It reaches the controller before the kernel has loaded, so the
  // root hooks it during creation.
  scene->kernel.analytics->RemoteConfigReady().Invoke(false);
  EXPECT_EQ(scene->controller->remoteFetches, (std::vector<bool>{false}));
}

TEST_F(RootViewTest, KernelLoadedAnnouncesOnceCountsTheOpenAndForwardsUserPropertyRequests) {
  Build();
  int announcements = 0;
  tovan::TovanKernel::EventKernelLoaded()
      .Subscribe([&](bool loaded) { announcements += loaded ? 1 : 100; })
      .AddTo(subscriptions);
  // Created before the load, so it waits for the announcement like the scene's own views.
  auto* early = engine::GameObject::Create("Early")->AddComponent<CountingView>();
  int opens = tovan::BaseFrameworkView::PlayerData().openTimes;

  Load();
  // Extra frames, in which a second announcement or a second count would show up.
  RunFrames(3);
  EXPECT_EQ(announcements, 1);
  EXPECT_EQ(early->kernelLoads, 1);
  EXPECT_EQ(scene->controller->kernelLoads, 1);
  EXPECT_EQ(tovan::BaseFrameworkView::PlayerData().openTimes, opens + 1);

  tovan::SubjectController::UpdateUserProperty().OnNext(true);
  EXPECT_EQ(scene->controller->userPropertyUpdates, 1);
}

TEST_F(RootViewTest, AViewWhoseKernelLoadedStepThrowsStopsNeitherTheViewsAfterItNorTheRootsStartUp) {
  Build();
  // The broken view is made before the counting one, so the failure comes first if views are told
  // in order of creation.
  engine::GameObject::Create("Broken")->AddComponent<ThrowingView>();
  auto* after = engine::GameObject::Create("After")->AddComponent<CountingView>();
  const int opens = tovan::BaseFrameworkView::PlayerData().openTimes;

  Load();
  RunFrames(2);
  EXPECT_EQ(after->kernelLoads, 1);
  EXPECT_EQ(tovan::BaseFrameworkView::PlayerData().openTimes, opens + 1);
  // The exception is caught and logged once, not swallowed.
  EXPECT_EQ(log().Count("broken view"), 1);
  // The purchase hook is in place: a purchase saves the records.
  const int saves = PlayerSaves();
  // The root's own start-up has to go on past the failing view, or this purchase would save
  // nothing.
  scene->purchaser->onInAppPurchased.Invoke(3);
  EXPECT_GT(PlayerSaves(), saves);
}

// The count is raised in memory at each load and lives on only through a save. Without the Save
// call, the second launch would read 1 again.
TEST_F(RootViewTest, OpenTimesRisesOncePerLaunchAndIsKeptWithTheNextSave) {
  for (int launch = 1; launch <= 2; ++launch) {
    Build();
    Load();
    EXPECT_EQ(tovan::BaseFrameworkView::PlayerData().openTimes, launch);
    tovan::BaseFrameworkView::PlayerData().Save();
    // The scene goes before the relaunch, so that nothing of the old launch is left when the next
    // one is built.
    scene.reset();
    Relaunch();
  }
}

TEST_F(RootViewTest, APurchaseSavesThePlayerRecordAndThenTheDayRecord) {
  Build();
  Load();
  tovan::ReactivePlayerDailyData& daily = tovan::BaseFrameworkView::DailyData();
  std::string dailyPath = tovan::ReactivePlayerDailyData::FilePath();
  daily.onlineGiftStep = 7;  // a change the day file has not seen yet
  // Three outcomes: empty if no player save was logged, true if the day file already held the
  // change by then, false if it did not.
  std::optional<bool> dailySavedBeforePlayer;
  // The order cannot be seen from the files afterwards, so the listener reads the day file at the
  // very moment the player save is logged. It captures locals and is removed as soon as the
  // purchase is done.
  std::uint64_t listener = engine::Debug::AddListener([&](const engine::LogEntry& entry) {
    // Only the first save counts; a later one could find the day record already written.
    if (entry.message == "SaveReactivePlayerData" && !dailySavedBeforePlayer) {
      dailySavedBeforePlayer = ReadFile(dailyPath).find("\"onlineGiftStep\":7") != std::string::npos;
    }
  });
  int saves = PlayerSaves();

  scene->purchaser->onInAppPurchased.Invoke(42);
  engine::Debug::RemoveListener(listener);

  EXPECT_EQ(PlayerSaves(), saves + 1);
  ASSERT_TRUE(dailySavedBeforePlayer.has_value());
  EXPECT_FALSE(*dailySavedBeforePlayer) << "the player record is saved first";
  EXPECT_NE(ReadFile(dailyPath).find("\"onlineGiftStep\":7"), std::string::npos) << "then the day record";
}

// The quest waits one second after each reward, and both records are saved after it has been
// counted.
TEST_F(RootViewTest, ARewardedVideoCountsTheWatchQuestOneSecondLaterThenSavesBothRecords) {
  Build();
  Load();
  tovan::ReactivePlayerDailyData& daily = tovan::BaseFrameworkView::DailyData();
  tovan::ReactivePlayerData& player = tovan::BaseFrameworkView::PlayerData();
  std::vector<tovan::NotifyEnum> notified;
  tovan::SubjectController::NotifyEvent()
      .Subscribe([&](tovan::NotifyEnum n) { notified.push_back(n); })
      .AddTo(subscriptions);
  int saves = PlayerSaves();

  scene->ads->onVideoRewarded.Invoke();
  scene->ads->onVideoRewarded.Invoke();
  // A second is 64 frames: after 63 nothing may have happened, and two more carry it past the
  // mark.
  RunFrames(63);
  EXPECT_EQ(daily.dailyQuestData[0], 0) << "nothing before the second has passed";
  EXPECT_EQ(PlayerSaves(), saves);

  RunFrames(2);
  // Each reward has its own timer, so two rewards close together are not merged into one. The
  // achievement with the same index rises alongside.
  EXPECT_EQ(daily.dailyQuestData[0], 2) << "two rewards in the second give two increments";
  EXPECT_EQ(player.achievementData[0], 2);
  // Both timers end in the same frame and share a single save.
  EXPECT_EQ(PlayerSaves(), saves + 1) << "both in the frame's one step";
  EXPECT_NE(testkit::StoredText(tovan::ReactivePlayerDailyData::FilePath()).find("\"items\":[2]"), std::string::npos);
  // Unlike the save, the notification comes once for each reward.
  EXPECT_EQ(std::count(notified.begin(), notified.end(), tovan::NotifyEnum::DailyQuest), 2);
}

TEST_F(RootViewTest, ARewardedVideoTimerDoesNothingOnceTheRootIsGone) {
  Build();
  Load();
  scene->ads->onVideoRewarded.Invoke();
  // The root is destroyed while the timer runs; 70 frames then pass the second. The quest stays at
  // 0 and no problem is logged, so the timer ended with its root.
  engine::Object::Destroy(scene->kernel.root);
  RunFrames(70);
  EXPECT_EQ(tovan::BaseFrameworkView::DailyData().dailyQuestData[0], 0);
  EXPECT_TRUE(log().Problems().empty());
}

TEST_F(RootViewTest, WithoutAnAdsManagerTheRootLogsItAndStillWiresTheQuestNotifications) {
  // An inactive service is not registered: the root finds no ads manager.
  Build([](testkit::RootScene& s) { s.ads->gameObject()->SetActive(false); });
  Load();
  // The whole list is compared, so any other error during the load fails the test too.
  EXPECT_EQ(
      log().Messages(engine::LogType::Error),
      (std::vector<std::string>{"tovan : RootView: no ads manager; rewarded videos count no quest and save nothing"}));
  int checks = 0;
  tovan::SubjectController::CheckDailyQuestCompleteEvent().Subscribe([&](bool) { ++checks; }).AddTo(subscriptions);
  // A quest change still asks for the badge check, so this wiring does not depend on the ads
  // manager.
  tovan::BaseFrameworkView::FillQuest(1, 1);
  EXPECT_EQ(checks, 1);
}

TEST_F(RootViewTest, AQuestThatBecomesCompleteIsAnnouncedOnceAndEveryChangeAsksForTheBadgeCheck) {
  Build([](testkit::RootScene& s) {
    tovan::DailyQuestItem quest;
    quest.key = 5;
    quest.description = "Play {0} games";
    // The reward's parameter is the goal and also fills {0} in the description, so the toast reads
    // "Play 2 games".
    quest.reward.parameter = 2;
    s.setting->dailyQuestItems = {quest};
  });
  Load();
  std::vector<tovan::InGameNotification> toasts;
  int checks = 0;
  tovan::SubjectController::InGameNotification()
      .Subscribe([&](const auto& n) { toasts.push_back(n); })
      .AddTo(subscriptions);
  tovan::SubjectController::CheckDailyQuestCompleteEvent().Subscribe([&](bool) { ++checks; }).AddTo(subscriptions);

  // The quest goes 1, 2, 3 against a goal of 2. The second call completes it and announces it; the
  // third goes past the goal and must not announce it again.
  tovan::BaseFrameworkView::FillQuest(5, 1);
  EXPECT_TRUE(toasts.empty()) << "1 of 2 is not complete";
  tovan::BaseFrameworkView::FillQuest(5, 1);
  tovan::BaseFrameworkView::FillQuest(5, 1);
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0].message, "<color=green>Complete:</color> Play 2 games");
  EXPECT_EQ(toasts[0].name, "not_found_QuestEnum_5") << "no quest names are registered in this scene";
  EXPECT_TRUE(tovan::BaseFrameworkView::DailyData().dailyQuestNewlyFinished[5]);
  // 3 changes + 1 for the counter = 4. Completing a quest changes another quest's value, and that
  // change asks for a check like any other.
  EXPECT_EQ(checks, 4) << "three changes of quest 5, and the completed-quests counter its completion raised";

  tovan::BaseFrameworkView::DailyData().dailyQuestChecker.Set(5, true);
  EXPECT_EQ(checks, 5) << "taking a quest's reward asks for the check too";
}

TEST_F(RootViewTest, GetPropertyGivesTheRootsReactiveIntegersAndNamesWhatIsNoneOfThem) {
  Build();
  struct Case {
    const char* name;
    rx::IntReactiveProperty* expected;
    const char* error;
  };
  // The message differs: a member that exists but is no reactive integer is called "not a
  // Property", an unknown name "not a Property/Field". Outside developer builds testEnable counts
  // as unknown, so its row depends on the build.
  const Case cases[] = {
    {"gameState", &scene->root->gameState, nullptr},
    {"onTutorial", &scene->root->onTutorial, nullptr},
#if TOVAN_DEVELOPER_BUILD
    {"testEnable", &tovan::RootView::testEnable(), nullptr},
#else
    {"testEnable", nullptr, "Error : testEnable is not a Property/Field"},
#endif
    {"pauseMoving", nullptr, "Error : pauseMoving is not a Property"},
    {"gameController", nullptr, "Error : gameController is not a Property"},
    {"noSuchMember", nullptr, "Error : noSuchMember is not a Property/Field"},
  };
  for (const Case& c : cases) {
    // Cleared for each name, so the list of errors holds only what this one lookup logged.
    log().Clear();
    EXPECT_EQ(scene->root->GetProperty(c.name), c.expected) << c.name;
    std::vector<std::string> errors = log().Messages(engine::LogType::Error);
    EXPECT_EQ(errors, c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{}) << c.name;
    // Called after the errors were read, so anything it logs is not compared. Even the names that
    // give an integer give no float.
    EXPECT_EQ(scene->root->GetPropertyFloat(c.name), nullptr) << c.name;
  }
}

TEST_F(RootViewTest, ShopPurchasesLogTheirNameAndSoftCurrencySpendsOnlyWhenAsked) {
  struct Case {
    bool logVirtualCurrency;
    tovan::Quantity currency;
    std::vector<std::string> events;
  };
  // The purchase event is sent in every case. The spend event needs both the flag and a soft
  // currency: Gold and Diamond count as one, Energy does not.
  const Case cases[] = {
      {false, tovan::Quantity::Gold, {"in_game_purchase"}},
      {true, tovan::Quantity::Gold, {"in_game_purchase", "spend_virtual_currency"}},
      {true, tovan::Quantity::Diamond, {"in_game_purchase", "spend_virtual_currency"}},
      {true, tovan::Quantity::Energy, {"in_game_purchase"}},
  };
  for (const Case& c : cases) {
    // Each case gets a launch of its own, because the flag is set while the scene is built.
    Build([&](testkit::RootScene& s) { s.root->tovanLogVirtualCurrency = c.logVirtualCurrency; });
    LoadWithAnalytics();
    std::size_t before = sdk::Analytics::EventNames().size();
    std::vector<tovan::Product> prices{tovan::Product(c.currency, 30)};
    scene->root->LogShopItem("ShopItem_Pack", prices);
    std::vector<std::string> events = sdk::Analytics::EventNames();
    // Starting up sends events too. The names already there are cut off the front, so only those
    // of this purchase remain.
    events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(before));
    EXPECT_EQ(events, c.events) << engine::EnumName(c.currency);
    EXPECT_TRUE(log().Contains("tovan : LogShopItem:ShopItem_Pack"));
    scene.reset();
    Relaunch();
  }
}

TEST_F(RootViewTest, AShopPurchaseWithoutPricesIsLoggedAndSendsNothing) {
  Build();
  LoadWithAnalytics();
  std::size_t before = sdk::Analytics::EventNames().size();
  scene->root->LogShopItem("ShopItem_Empty", {});
  // An empty price list stops the purchase event as well, not just the spend event, and the error
  // says so.
  EXPECT_EQ(sdk::Analytics::EventNames().size(), before);
  EXPECT_EQ(log().Messages(engine::LogType::Error),
            (std::vector<std::string>{"tovan : LogShopItem:ShopItem_Empty has no price; nothing is sent"}));
}

TEST_F(RootViewTest, AdLogsNameTheCataloguesPlacementAndShopLogsReachTheRecordsThroughTheirHook) {
  Build([](testkit::RootScene& s) {
    tovan::AdsItem item;
    item.key = 3;
    // The placement's name comes from the shop catalogue; LogAds is given only the key.
    item.adsLog.adsLog = "daily_gift";
    s.shop->adsItems = {item};
  });
  LoadWithAnalytics();
  scene->root->LogAds(3);
  // No item has key 4, so this logs an error and sends nothing. That is why just one rewarded
  // event is found below.
  scene->root->LogAds(4);
  std::vector<sdk::LoggedEvent> rewarded = sdk::Analytics::EventsNamed("video_rewarded");
  ASSERT_EQ(rewarded.size(), 1u);
  ASSERT_NE(rewarded[0].Find("placement"), nullptr);
  EXPECT_TRUE(log().Contains("tovan : LogAds:daily_gift"));
  EXPECT_EQ(log().Messages(engine::LogType::Error), (std::vector<std::string>{"tovan : LogAds: no ads item of key 4"}));

  std::vector<tovan::Product> prices{tovan::Product(tovan::Quantity::Gold, 10)};
  // The root sets this hook, through which the records log a purchase without knowing the root. It
  // is checked first, so a missing hook fails here and not inside the call.
  ASSERT_TRUE(tovan::GameHooks::Current().logShopItem);
  tovan::GameHooks::Current().logShopItem(2, prices);
  // No name is registered for key 2, so the fallback text with the number takes its place after
  // the usual prefix.
  EXPECT_TRUE(log().Contains("tovan : LogShopItem:ShopItem_not_found_ShopItemKey_2"));
}

}  // namespace kerneltest
