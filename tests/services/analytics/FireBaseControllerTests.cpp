// The analytics service: the gate before its SDK check, the launch's traffic, the first-open event once per
// install, the installation id, messaging, user level and the standard events.
#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/CrashReports.h"
#include "platform/sdk/Installations.h"
#include "platform/sdk/Messaging.h"
#include "platform/sdk/RemoteConfig.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/analytics/FireBaseController.h"
#include "services/analytics/VorelAnalyticTracker.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/services/KernelScene.h"

namespace analyticstest {

using sdk::Parameter;
using tovan::FireBaseController;
using tovan::LogParameter;

// Runs the analytics service inside a freshly built kernel scene, moves the game clock with RunFor
// and reads the outcome from what the simulated SDKs recorded. The class below takes the service's
// place in the scene and notes when the remote configuration callback reaches it. A test scripts
// SDK answers first, then calls Build, then lets time pass: the dependency check is over by 1.2 s,
// and the installation id and the remote callback have arrived by 2.2 s. Relaunch followed by
// Build stands for the next start of the same install, so stored marks carry over while the
// recorded events begin anew.
class CountingAnalytics : public FireBaseController {
 public:
  TOVAN_TYPE(CountingAnalytics, FireBaseController)
  /// A game's analytics service registers under the framework's, which everything resolves.
  const engine::Type& GetThisType() const override { return engine::Type::Of<FireBaseController>(); }
  int remoteFetched = 0;
  // Overwritten on each call, so it holds the frame of the latest one; the tests read it together
  // with a count of 1, which makes it the frame of the only call.
  std::uint64_t fetchedFrame = 0;
  void OnRemoteFetched() override {
    ++remoteFetched;
    fetchedFrame = engine::Time::frameCount();
  }
};

class AnalyticsService : public testkit::EngineFixture {
 protected:
  // Kept out of SetUp because some tests must script an SDK answer before the service exists, and
  // others build a second scene after Relaunch.
  void Build() { scene = testkit::KernelScene::BuildWith<tovan::Kernel, CountingAnalytics>(); }
  // The cast is unchecked. It holds because Build names CountingAnalytics as the scene's analytics
  // type, so call this only after Build.
  CountingAnalytics& analytics() { return static_cast<CountingAnalytics&>(*scene.analytics); }
  // Compares whole names, so an event whose name merely contains the given one is not counted.
  static int Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
  }

  testkit::KernelScene scene;
};

// Fifteen calls are made and fourteen errors expected: the first three with a blank before the
// time, the next eleven without it, and the last call logs nothing. The messages are compared as a
// sequence, so reordering the calls changes the expected list.
TEST_F(AnalyticsService, BeforeItsSdkCheckNothingIsSentAndEachCallLogsWithTheGameTime) {
  Build();
  // Half a second lies before the end of the dependency check, and it also gives the time printed
  // in each message: 0.5.
  RunFor(0.5f);
  FireBaseController& service = analytics();
  std::vector<LogParameter> list{LogParameter("a", "b")};
  service.LogEvent("e");
  service.LogEvent(tovan::EventNameEnum::level_up);
  service.LogEvent("e", "p", "text");
  service.LogEventName("e");
  service.LogEvent("e", "p", 3);
  service.LogEvent("e", "p", 1.5f);
  service.LogEvent("e", Parameter::Text("p", "v"));
  service.LogEvent("e", list);
  service.LogEvent(tovan::EventNameEnum::buy_iap, list);
  service.SetUserProperty("level", "3");
  service.SetScreenView("home", "Home");
  service.EventEarnVirtualCurrency("gold", 5, "shop");
  service.EventSpendVirtualCurrency("hint", 5, "gold", "shop");
  service.EventLevelUp("car", 4);
  // Takes a LogParameter, unlike the sdk::Parameter call above, which does log. This overload
  // drops the event without an error, which is why 14 messages are expected and not 15.
  service.LogEvent("e", list[0]);  // silent

  const std::string withBlank = "Firebase Not ready to log event 0.5";
  const std::string without = "Firebase Not ready to log event0.5";
  std::vector<std::string> expected(3, withBlank);
  expected.insert(expected.end(), 11, without);
  EXPECT_EQ(log().Messages(engine::LogType::Error), expected);
  EXPECT_TRUE(sdk::Analytics::Events().empty());
  EXPECT_TRUE(sdk::Analytics::UserPropertyCalls().empty());
}

// Checks two moments. At 1.2 s the dependency check has passed and the fetch has started but not
// ended; one second later the installation id is known and the remote callback has run once.
TEST_F(AnalyticsService, ALaunchTurnsCollectionOnLogsTheLoadingAndFirstOpenAndStartsRemoteConfiguration) {
  Build();
  RunFor(1.2f);
  ASSERT_TRUE(FireBaseController::DependencyStatusAvailable());
  EXPECT_EQ(FireBaseController::dependencyStatus(), sdk::DependencyStatus::Available);
  EXPECT_TRUE(analytics().Initialized());
  // The whole call list is compared, so collection must be switched on before the first event and
  // any additional SDK call fails the test.
  EXPECT_EQ(sdk::Analytics::Calls(),
            (std::vector<std::string>{"CheckAndFixDependenciesAsync", "SetAnalyticsCollectionEnabled true",
                                      "LogEvent app_loading", "LogEvent my_first_open"}));
  EXPECT_EQ(sdk::RemoteConfig::DefaultInstance().calls(), (std::vector<std::string>{"SetDefaultsAsync", "FetchAsync"}));
  EXPECT_EQ(tovan::SharedRemoteConfigController::FetchStatus(), tovan::ConfigFetchStatus::Fetching);

  RunFor(1.0f);
  EXPECT_EQ(analytics().FirebaseInstanceId, "sim-installation-id");
  EXPECT_EQ(log().Count("GetIdAsync completed"), 1);
  EXPECT_EQ(log().Count("Installations sim-installation-id"), 1);
  EXPECT_EQ(analytics().remoteFetched, 1);
}

// Three launches of one install: the check fails in the first, the event goes out in the second
// and stays away in the third. If the mark were stored before the check had succeeded, the second
// launch would send nothing.
TEST_F(AnalyticsService, FirstOpenIsSentOncePerInstallAndAFailedCheckDoesNotUseItUp) {
  // Scripted before Build so that the answer is in place when the service asks for it.
  sdk::Analytics::ScriptDependencyStatus(sdk::DependencyStatus::UnavailableMissing);
  Build();
  RunFor(3.0f);
  EXPECT_FALSE(FireBaseController::DependencyStatusAvailable());
  EXPECT_EQ(log().Count("Could not resolve all Fire base dependencies: UnavailableMissing"), 1);
  EXPECT_EQ(Count(sdk::Analytics::EventNames(), "my_first_open"), 0);
  EXPECT_TRUE(sdk::RemoteConfig::DefaultInstance().calls().empty()) << "no fetch without the SDK";
  EXPECT_EQ(tovan::SharedRemoteConfigController::FetchStatus(), tovan::ConfigFetchStatus::NotStarted);

  Relaunch();
  Build();
  RunFor(3.0f);
  EXPECT_EQ(Count(sdk::Analytics::EventNames(), "my_first_open"), 1);
  Relaunch();
  Build();
  RunFor(3.0f);
  EXPECT_EQ(Count(sdk::Analytics::EventNames(), "my_first_open"), 0);
  // The zero count above shows that Relaunch cleared the events of the second launch, so both
  // app_loading events belong to the third one.
  EXPECT_EQ(Count(sdk::Analytics::EventNames(), "app_loading"), 2);
}

TEST_F(AnalyticsService, TheRemoteReadyHandlersRunOnceAndOnRemoteFetchedAFrameLater) {
  Build();
  int gameHandler = 0;
  // Added before any time passes, so the handler is in place when the fetch ends.
  analytics().RemoteConfigReady().Add([&](bool) { ++gameHandler; });
  RunFor(1.6f);
  // Frame reached at 1.6 s. The callback must come in a strictly later frame, which shows that it
  // had not yet run at this point.
  std::uint64_t before = engine::Time::frameCount();
  RunFor(1.0f);
  ASSERT_EQ(gameHandler, 1);
  EXPECT_EQ(analytics().remoteFetched, 1);
  EXPECT_GT(analytics().fetchedFrame, before);
  // The handlers are removed once they have run, so a later result cannot call them again. Here
  // that also ends the use of the captured local counter.
  EXPECT_FALSE(analytics().RemoteConfigReady().HasListeners());
}

// One failed request carries two errors. The one with a code is logged as "Error code=3: quota",
// the one without a code as its bare message, "timeout".
TEST_F(AnalyticsService, AFailedIdRequestLogsEachErrorAndKeepsTheIdEmpty) {
  sdk::Installations::DefaultInstance().ScriptGetId(
      sdk::TaskStatus::Faulted, "", {sdk::TaskError{3, "quota"}, sdk::TaskError{std::nullopt, "timeout"}});
  Build();
  RunFor(2.0f);
  EXPECT_EQ(analytics().FirebaseInstanceId, "");
  EXPECT_EQ(log().Count("GetIdAsync encounted an error."), 1);
  EXPECT_EQ(log().Count("Error code=3: quota"), 1);
  EXPECT_EQ(log().Count("timeout"), 1);
}

TEST_F(AnalyticsService, MessagingLogsTheSenderButNeverTheToken) {
  Build();
  RunFor(1.2f);
  sdk::Messaging::DeliverToken("secret-token-123");
  sdk::Messaging::DeliverMessage({"campaign-server", "hello"});
  Step();
  EXPECT_EQ(log().Count("Received Registration Token"), 1);
  EXPECT_EQ(log().Count("secret-token-123"), 0);
  EXPECT_EQ(log().Count("Received a new message from: campaign-server"), 1);
  // The service must unsubscribe when its object goes away, or the messaging SDK would keep
  // callbacks into a destroyed component. The count is read after one more frame.
  engine::Object::Destroy(scene.analytics->gameObject());
  Step();
  EXPECT_EQ(sdk::Messaging::ListenerCount(), 0u);
}

// Seven calls give six events, because SetUserLevel writes user properties and sends no event. The
// indices of sent therefore begin at the currency event.
TEST_F(AnalyticsService, StandardEventsCarryTheirParametersInOrder) {
  Build();
  RunFor(1.2f);
  // The launch has already sent events of its own, so only those after this position belong to the
  // test.
  std::size_t start = sdk::Analytics::Events().size();
  FireBaseController& service = analytics();
  service.SetUserLevel(7, "classic");
  service.EventEarnVirtualCurrency("gold", 50, "daily");
  service.EventSpendVirtualCurrency("hint", 20, "gem", "shop");
  service.EventLevelUp("bus", 3);
  service.SetScreenView("home", "HomeScreen");
  service.LogEvent("statistics", "fps_value", "60");
  service.LogEvent("timing", "seconds", 0.1f);

  EXPECT_EQ(FireBaseController::UserPropertyLevel(), 7);
  EXPECT_EQ(FireBaseController::UserPropertyMode(), "classic");
  EXPECT_EQ(sdk::Analytics::UserProperty("level"), "7");
  auto events = sdk::Analytics::Events();
  std::vector<sdk::LoggedEvent> sent(events.begin() + static_cast<std::ptrdiff_t>(start), events.end());
  ASSERT_EQ(sent.size(), 6u);
  EXPECT_EQ(sent[0].name, "earn_virtual_currency");
  EXPECT_EQ(sent[0].parameters,
            (std::vector{Parameter::Integer("value", 50), Parameter::Text("virtual_currency_name", "gold"),
                         Parameter::Text("placement", "daily")}));
  EXPECT_EQ(sent[1].parameters,
            (std::vector{Parameter::Text("item_name", "hint"), Parameter::Integer("value", 20),
                         Parameter::Text("virtual_currency_name", "gem"), Parameter::Text("placement", "shop")}));
  EXPECT_EQ(sent[2].parameters, (std::vector{Parameter::Text("character", "bus"), Parameter::Integer("level", 3)}));
  EXPECT_EQ(sent[3].parameters,
            (std::vector{Parameter::Text("screen_name", "home"), Parameter::Text("screen_class", "HomeScreen")}));
  // Widening 0.1f to double gives 0.10000000149011612, not 0.1, so the expected value has to take
  // the same path through float.
  EXPECT_EQ(sent[5].parameters[0], Parameter::Double("seconds", static_cast<double>(0.1f)));
}

// An interstitial and an app-open ad share the interstitial log name, a banner reports its own
// type and a rewarded ad uses the rewarded name. The type must match as a whole: "rewarded_video"
// gets an empty placement although it begins with "rewarded".
TEST_F(AnalyticsService, RevenueTakesItsPlacementFromTheAdType) {
  Build();
  RunFor(3.0f);
  ASSERT_TRUE(tovan::VorelAnalyticTracker::FirebaseReady());
  tovan::VorelAnalyticTracker::SetInterstitialLogName("next_level");
  tovan::VorelAnalyticTracker::SetRewardedLogName("double_coins");
  const std::pair<const char*, const char*> cases[] = {{"interstitial", "next_level"}, {"app_open", "next_level"},
                                                       {"banner", "banner"},           {"rewarded", "double_coins"},
                                                       {"rewarded_video", ""},         {"native", ""}};
  for (auto [adType, placement] : cases) {
    analytics().LogFirebaseRevenue(tovan::AdsPlatform::googleadmob, "GoogleAdapter", 0.01, "estimated", adType, "USD");
    // Impressions add up over the loop, so the last one is the event of the current case.
    auto last = sdk::Analytics::EventsNamed("paid_ad_impression").back();
    EXPECT_EQ(last.Find("ad_placement")->value, (Parameter::Text("", placement).value)) << adType;
    EXPECT_EQ(last.Find("fb_instance_id")->value, (Parameter::Text("", "sim-installation-id").value));
  }
}

// Needs at least one parameter, since begin() + 1 on an empty span would pass its end.
class DropFirst : public tovan::CustomGetTrackingScript {
 public:
  std::vector<LogParameter> GetAdmobLog(int, std::span<const LogParameter> input, tovan::AdTypeLog) override {
    return {input.begin() + 1, input.end()};
  }
};

TEST_F(AnalyticsService, AdParametersPassUnchangedUnlessATrackingScriptRewritesThem) {
  Build();
  std::vector<LogParameter> input{LogParameter("a", "1"), LogParameter("b", 2), LogParameter("c", true)};
  // Declared beside passed and reused by each call, so it outlives whatever passed may refer to.
  std::vector<LogParameter> rewritten;
  auto passed = analytics().GetAdmobParameter(10, input, tovan::AdTypeLog::interstitial, rewritten);
  ASSERT_EQ(passed.size(), 3u);
  EXPECT_EQ(passed[2].stringKey(), "c");
  EXPECT_TRUE(analytics().GetAdmobParameter(3, {}, tovan::AdTypeLog::banner, rewritten).empty());

  analytics().customTrackingScript = scene.analytics->gameObject()->AddComponent<DropFirst>();
  passed = analytics().GetAdmobParameter(10, input, tovan::AdTypeLog::interstitial, rewritten);
  ASSERT_EQ(passed.size(), 2u);
  EXPECT_EQ(passed[0].stringKey(), "b");
}

// No time runs after Build, so the dependency check has not finished. Both reports still arrive
// and no "not ready" error appears. An exception is recorded by its what() text, apart from the
// plain lines.
TEST_F(AnalyticsService, CrashLinesGoToTheCrashReportsWithoutTheGate) {
  Build();
  analytics().LogCrash("level 4 board empty");
  analytics().LogCrashException(std::runtime_error("bad table"));
  EXPECT_EQ(sdk::CrashReports::Lines(), (std::vector<std::string>{"level 4 board empty"}));
  EXPECT_EQ(sdk::CrashReports::Exceptions(), (std::vector<std::string>{"bad table"}));
  EXPECT_TRUE(log().Problems().empty());
}

}  // namespace analyticstest
