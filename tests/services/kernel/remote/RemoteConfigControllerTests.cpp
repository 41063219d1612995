// The remote-configuration controller: each fetch outcome, the defaults handed to the SDK, remembered values, the
// one-shot signals, the refetch on pause and the by-level tables.
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "kernel/remote/RemoteConfigController.h"
#include "kernel/remote/RemoteConfigHelper.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/CrashReports.h"
#include "platform/sdk/RemoteConfig.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/analytics/VorelAnalyticTracker.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/services/KernelScene.h"

namespace remotetest {

using sdk::FetchScript;
using tovan::ConfigFetchStatus;
using tovan::RemoteConfigKey;
using tovan::SharedRemoteConfigController;

// Drives the remote-configuration controller against a scripted SDK and checks status, log lines,
// remembered preferences, signals and by-level tables. A test that needs a given answer scripts it
// before Build, which wires the defaults asset and the controller's own lists, then lets time run
// so that the fetch can end. PauseAt leaves and re-enters the app at a chosen time to trigger
// later fetches. The asset, the scene and the list of signal results are shared by the tests, and
// ByLevelTables extends the same set-up for table lookups.
class RemoteConfigControllerTest : public testkit::EngineFixture {
 protected:
  // The asset's gap of 99 clashes with the controller's 30, so a test can see which source wins.
  // The optional callback runs last and can add to or replace what is set here.
  void Build(const std::function<void(testkit::KernelScene&)>& more = {}) {
    asset = std::make_unique<tovan::DefaultRemoteDatabase>();
    asset->defaultConfigs = {{RemoteConfigKey::interstitial_time_gap, 99}, {RemoteConfigKey::undo_default, 3}};
    asset->listIntCollectionKeys = {RemoteConfigKey::by_level_condition_interstitial_time_gap};
    asset->listStringCollectionKeys = {RemoteConfigKey::by_level_condition_admob_banner_id};
    scene = testkit::KernelScene::Build([&](testkit::KernelScene& s) {
      s.remote->defaultRemoteDatabase = asset.get();
      s.remote->defaultConfigs = {{RemoteConfigKey::interstitial_time_gap, 30},
                                  {RemoteConfigKey::mediation_platform, "admob"}};
      s.remote->defaultConfigs2 = {{"next_or_quit", false}};
      if (more) more(s);
    });
    // Appending shows how often the signal fired as well as what it carried.
    SharedRemoteConfigController::OnInitialized().Add([this](bool success) { initialized.push_back(success); });
  }
  static sdk::RemoteConfig& Sdk() { return sdk::RemoteConfig::DefaultInstance(); }
  static int Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
  }
  /// Leaves the app and comes back at once, after running until `seconds` of real time since start.
  void PauseAt(float seconds) {
    // Only the remaining time is run: at 3 s, PauseAt(100) runs 97 s. The times given within one
    // test must therefore rise.
    RunFor(seconds - engine::Time::realtimeSinceStartup());
    engine::Application::Leave();
    engine::Application::Return();
  }

  std::unique_ptr<tovan::DefaultRemoteDatabase> asset;
  testkit::KernelScene scene;
  std::vector<bool> initialized;
};

// One scripted fetch and what it must leave behind. The success flag stands apart from the status
// because the pending row ends as Fetched and still counts as no success.
struct OutcomeCase {
  const char* name;
  FetchScript script;
  ConfigFetchStatus status;
  std::vector<std::string> lines;
  bool succeeded;
};

TEST_F(RemoteConfigControllerTest, EachFetchOutcomeGivesItsStatusLinesAndSignals) {
  FetchScript pending = FetchScript::Completed({{"interstitial_time_gap", "12"}});
  // The fetch itself completes while the SDK reports its last fetch as pending. The completion
  // line and the Fetched status follow, but no signal is sent and nothing is remembered.
  pending.status = sdk::LastFetchStatus::Pending;
  engine::DateTime until(2026, 3, 10, 13, 0, 0);
  const OutcomeCase cases[] = {
      {"completed",
       FetchScript::Completed({{"interstitial_time_gap", "12"}}),
       ConfigFetchStatus::Fetched,
       {"Fetch completed successfully!", "Remote data loaded and ready (last fetch time "},
       true},
      {"faulted",
       FetchScript::Faulted(),
       ConfigFetchStatus::FetchedFail,
       {"Fetch encountered an error.", "Fetch failed for unknown reason"},
       false},
      {"canceled", FetchScript::Canceled(), ConfigFetchStatus::Fetching, {"Fetch canceled."}, false},
      {"throttled",
       FetchScript::Throttled(until),
       ConfigFetchStatus::FetchedFail,
       {"Fetch encountered an error.", "Fetch throttled until " + until.ToString()},
       false},
      {"pending",
       pending,
       ConfigFetchStatus::Fetched,
       {"Fetch completed successfully!", "Latest Fetch call still pending."},
       false},
  };
  for (const OutcomeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts with a new app. Preferences outlive a relaunch, so they are deleted too;
    // otherwise the value remembered by the first row would still be there for the failing ones.
    Relaunch();
    engine::PlayerPrefs::DeleteAll();
    log().Clear();
    initialized.clear();
    Sdk().ScriptFetch(c.script);
    Build();
    RunFor(3.0f);

    EXPECT_EQ(SharedRemoteConfigController::FetchStatus(), c.status);
    for (const std::string& line : c.lines) EXPECT_EQ(log().Count(line), 1) << line;
    // A failed fetch sends no signal at all, rather than one carrying false, so the list must stay
    // empty.
    EXPECT_EQ(initialized, c.succeeded ? std::vector<bool>{true} : std::vector<bool>{});
    EXPECT_EQ(tovan::FireBaseController::FireBaseRemoteReady(), c.succeeded);
    EXPECT_EQ(tovan::VorelAnalyticTracker::FirebaseReady(), c.succeeded);
    // A value is remembered under "remote_value_" plus its key name, and only after a success.
    EXPECT_EQ(engine::PlayerPrefs::HasKey("remote_value_interstitial_time_gap"), c.succeeded);
    EXPECT_EQ(log().Count("Service:Vorel FireBaseController initialized"), 1)
        << "Ready is handled whatever the outcome";
    EXPECT_EQ(Count(sdk::Attribution::EventNames(), "LaunchApp"), 1);
    EXPECT_EQ(Count(sdk::Analytics::EventNames(), "app_loading"), 2) << "one at start-up, one after the fetch";
    EXPECT_EQ(Sdk().lastCacheExpiration(), engine::TimeSpan::Zero);
  }
}

TEST_F(RemoteConfigControllerTest, TheMergedDefaultsGoToTheSdkOnceEachTheControllersFirst) {
  Build([](testkit::KernelScene& s) {
    // The same key with another value: "admob" came first and must survive, while this entry only
    // causes a log line.
    s.remote->defaultConfigs2.push_back({"mediation_platform", "iron_source"});
    tovan::RemoteConfigDefaultByString json("cross_app_json", "");
    json.dataType = tovan::DataType::Json;
    s.remote->defaultConfigs2.push_back(json);
  });
  RunFor(1.2f);
  using sdk::ConfigDefault;
  // The order counts as well as the values: the controller's enum-keyed list, then the asset's key
  // that is still new, then the string-keyed list. Integer defaults are handed over as 64-bit
  // values.
  std::vector<std::pair<std::string, ConfigDefault>> expected{{"interstitial_time_gap", std::int64_t{30}},
                                                              {"mediation_platform", std::string("admob")},
                                                              {"undo_default", std::int64_t{3}},
                                                              {"next_or_quit", false}};
  EXPECT_EQ(Sdk().defaults(), expected)
      << "the asset's gap is the controller's; a Json entry without asset is left out";
  EXPECT_EQ(log().Count("duplicate key mediation_platform"), 1);
}

TEST_F(RemoteConfigControllerTest, InjectedDefaultsComeFirstAndKeepTheirValues) {
  Build();
  // Called directly, without running the engine, so the result can be read at once.
  scene.remote->SetDefaults(tovan::RemoteDefaultMap{{"interstitial_time_gap", std::int64_t{5}}, {"extra", 1.5}});
  const auto& defaults = Sdk().defaults();
  // Two injected entries, then mediation_platform, undo_default and next_or_quit. The gaps of 30
  // and 99 both give way to the injected 5.
  ASSERT_EQ(defaults.size(), 5u);
  EXPECT_EQ(defaults[0], (std::pair<std::string, sdk::ConfigDefault>{"interstitial_time_gap", std::int64_t{5}}));
  EXPECT_EQ(defaults[1].first, "extra");
  EXPECT_EQ(defaults[2].first, "mediation_platform");
  EXPECT_EQ(log().Count("duplicate key interstitial_time_gap"), 1);
}

// A hostile defaults list of hundreds of thousands of entries: the duplicate search must stay linear (a search per
// entry took minutes); the bound is far above the linear time even under the sanitizers and a loaded machine.
TEST_F(RemoteConfigControllerTest, AHugeDefaultsListIsCheckedForDuplicatesInLinearTime) {
  Build();
  constexpr int kEntries = 470000;
  tovan::RemoteDefaultMap injected;
  injected.reserve(kEntries);
  for (int i = 0; i < kEntries; ++i) injected.emplace_back("key_" + std::to_string(i), std::int64_t{i});
  // The one injected key that the controller also lists, placed after all the generated ones.
  injected.emplace_back("interstitial_time_gap", std::int64_t{5});
  // From here the log holds only what the timed call writes, which the exact counts below depend
  // on.
  log().Clear();
  const auto start = std::chrono::steady_clock::now();
  scene.remote->SetDefaults(std::move(injected));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 10.0);
  RecordProperty("seconds", std::to_string(seconds));
  // The four extra entries are the injected gap, mediation_platform, undo_default and
  // next_or_quit.
  EXPECT_EQ(Sdk().defaults().size(), static_cast<std::size_t>(kEntries) + 4u);
  EXPECT_EQ(log().Count("duplicate key interstitial_time_gap"), 1);
  // Counting the bare prefix shows that no other key was reported. The asset's own gap is also
  // dropped, but adds no line.
  EXPECT_EQ(log().Count("duplicate key"), 1);
}

// The same list shipped as the defaults asset: every entry is checked against all the keys before it, so a search
// per entry grows with the square of the list.
TEST_F(RemoteConfigControllerTest, AHugeShippedDefaultsListIsCheckedForDuplicatesInLinearTime) {
  constexpr int kEntries = 470000;
  // Past every named key.
  constexpr int kFirstKey = 100000;
  // The clock starts before Build, so filling the list and building the scene count towards the
  // bound too.
  const auto start = std::chrono::steady_clock::now();
  Build([&](testkit::KernelScene& s) {
    auto& shipped = s.remote->defaultRemoteDatabase->defaultConfigs;
    shipped.reserve(shipped.size() + kEntries + 1);
    // These numbers have no name in the enum, so the key's text is the number itself, as the
    // expected log line for 100007 shows.
    for (int i = 0; i < kEntries; ++i) shipped.emplace_back(static_cast<RemoteConfigKey>(kFirstKey + i), i);
    // Key 100007 was already added at i = 7, which makes this the only repeat within the shipped
    // list.
    shipped.emplace_back(static_cast<RemoteConfigKey>(kFirstKey + 7), 5);
  });
  log().Clear();
  // With nothing injected, the controller's own list leads.
  scene.remote->SetDefaults(std::nullopt);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 10.0);
  RecordProperty("seconds", std::to_string(seconds));
  // The four extra entries are the gap, mediation_platform, undo_default and next_or_quit; the
  // repeated key adds none.
  EXPECT_EQ(Sdk().defaults().size(), static_cast<std::size_t>(kEntries) + 4u);
  EXPECT_EQ(log().Count("duplicate key " + std::to_string(kFirstKey + 7)), 1);
  EXPECT_EQ(log().Count("duplicate key"), 1);
}

TEST_F(RemoteConfigControllerTest, AJsonDefaultIsHandedOverAsTextAndNeverRemembered) {
  // The default entry holds a pointer to this local, so it has to live as long as the scene may
  // read it.
  engine::TextAsset text(R"({"data":[{"key":0,"value":1}]})");
  Sdk().ScriptFetch(FetchScript::Completed({{"level_json", "{}"}}));
  Build([&](testkit::KernelScene& s) {
    tovan::RemoteConfigDefaultByString json("level_json", "");
    json.dataType = tovan::DataType::Json;
    json.jsonTextAsset = &text;
    s.remote->defaultConfigs2.push_back(json);
  });
  RunFor(3.0f);
  ASSERT_EQ(SharedRemoteConfigController::FetchStatus(), ConfigFetchStatus::Fetched);
  // Last in order, because the string-keyed list is merged after the others and this entry was
  // pushed to its end.
  EXPECT_EQ(Sdk().defaults().back(), (std::pair<std::string, sdk::ConfigDefault>{"level_json", text.text}));
  // The fetch did bring a value for this key, yet a Json entry is kept out of the preferences.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("remote_value_level_json"));
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("remote_value_next_or_quit")) << "the SDK's default counts as a value";
}

TEST_F(RemoteConfigControllerTest, ARememberedIntegerOutside32BitsIsClampedWithAWarning) {
  Sdk().ScriptFetch(FetchScript::Completed({{"interstitial_time_gap", "8589934592"}}));
  Build();
  RunFor(3.0f);
  // Preferences hold 32-bit integers: 8589934592 is 2 to the power 33, so it is stored as the
  // largest value that fits, 2147483647.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("remote_value_interstitial_time_gap"), 2147483647);
  EXPECT_EQ(log().Count("the remote value of interstitial_time_gap (8589934592) does not fit 32 bits"), 1);
  EXPECT_EQ(tovan::RemoteConfigHelper::GetValueInt(RemoteConfigKey::interstitial_time_gap), 8589934592)
      << "the service's own value is read whole";
}

TEST_F(RemoteConfigControllerTest, ALaterFetchRemembersAgainButSignalsNoMore) {
  // Scripts are used in the order they are queued: this one answers the fetch at start, the next
  // one the refetch after the pause.
  Sdk().ScriptFetch(FetchScript::Completed({{"interstitial_time_gap", "12"}}));
  Sdk().ScriptFetch(
      FetchScript::Completed({{"interstitial_time_gap", "14"},
                              {"by_level_condition_interstitial_time_gap", R"({"data":[{"key":0,"value":5}]})"}}));
  Build();
  int readyCalls = 0;
  scene.analytics->RemoteConfigReady().Add([&](bool) { ++readyCalls; });
  RunFor(3.0f);
  EXPECT_EQ(readyCalls, 1);
  // The first answer carried no table, so the lookup gives the caller's default.
  EXPECT_EQ(scene.remote->GetValueByLevel(RemoteConfigKey::by_level_condition_interstitial_time_gap, 4, -1), -1);

  // Time 301 is just past the first 300 seconds, so leaving the app starts the second fetch.
  PauseAt(301.0f);
  EXPECT_EQ(SharedRemoteConfigController::FetchStatus(), ConfigFetchStatus::Fetched)
      << "after a success the refetch keeps the status";
  RunFor(2.0f);
  EXPECT_EQ(readyCalls, 1);
  EXPECT_EQ(initialized.size(), 1u);
  EXPECT_EQ(log().Count("Service:Vorel FireBaseController initialized"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("remote_value_interstitial_time_gap"), 14);
  // The new table has one entry at level 0, which also holds for level 4.
  EXPECT_EQ(scene.remote->GetValueByLevel(RemoteConfigKey::by_level_condition_interstitial_time_gap, 4, -1), 5)
      << "the tables are rebuilt";
  // LaunchApp is sent once for each of the two fetches, and app_loading once more than that, for
  // the start-up.
  EXPECT_EQ(Count(sdk::Attribution::EventNames(), "LaunchApp"), 2);
  EXPECT_EQ(Count(sdk::Analytics::EventNames(), "app_loading"), 3);
}

TEST_F(RemoteConfigControllerTest, PausesRefetchOncePer300SecondPeriod) {
  Build();
  RunFor(3.0f);
  auto fetches = [] { return Count(Sdk().calls(), "FetchAsync"); };
  ASSERT_EQ(fetches(), 1);
  // Counted in whole periods of 300 s, time 100 lies in period 0, 310 and 400 in period 1, and 610
  // in period 2. With the fetch at start that makes 1, 2, 2 and 3 fetches.
  PauseAt(100.0f);
  EXPECT_EQ(fetches(), 1) << "still the first period";
  PauseAt(310.0f);
  EXPECT_EQ(fetches(), 2);
  PauseAt(400.0f);
  EXPECT_EQ(fetches(), 2);
  PauseAt(610.0f);
  EXPECT_EQ(fetches(), 3);
  EXPECT_EQ(scene.remote->fetchTime, 2);
}

TEST_F(RemoteConfigControllerTest, BeforeAnySuccessAPauseFetchIsAFirstFetchAgain) {
  Sdk().ScriptFetch(FetchScript::Faulted());
  Build();
  RunFor(3.0f);
  ASSERT_EQ(SharedRemoteConfigController::FetchStatus(), ConfigFetchStatus::FetchedFail);
  PauseAt(305.0f);
  // Without an earlier success the status falls back to Fetching, whereas after one it stays
  // Fetched during a refetch.
  EXPECT_EQ(SharedRemoteConfigController::FetchStatus(), ConfigFetchStatus::Fetching);
  RunFor(2.0f);
  // The only scripted answer was the fault; with none left in the queue the SDK completes the
  // fetch.
  EXPECT_EQ(SharedRemoteConfigController::FetchStatus(), ConfigFetchStatus::Fetched);
  // The signal was still unused after the failure, so the first success sends it, once.
  EXPECT_EQ(initialized, std::vector<bool>{true});
}

TEST_F(RemoteConfigControllerTest, ReadingAKeyedValueBeforeTheServiceAnswersIsLogged) {
  Build();
  // No time has run since Build, so the service is not up yet. The read returns instead of
  // throwing and leaves one log line.
  EXPECT_EQ(scene.remote->GetValue(RemoteConfigKey::interstitial_time_gap).text, "");
  EXPECT_EQ(log().Count("don't call if not initialized'"), 1);
  EXPECT_FALSE(scene.remote->RemoteHasValue(RemoteConfigKey::interstitial_time_gap));
}

// Serves an integer table and a text table under the two keys that Build lists in the asset. A key
// that is in neither list has no table.
class ByLevelTables : public RemoteConfigControllerTest {
 protected:
  void FetchTables(std::string intTable, std::string stringTable) {
    Sdk().ScriptFetch(FetchScript::Completed({{"by_level_condition_interstitial_time_gap", std::move(intTable)},
                                              {"by_level_condition_admob_banner_id", std::move(stringTable)}}));
    Build();
    RunFor(3.0f);
  }
  // The tables used here hold no value of -1, so -1 means that no entry applied.
  int Gap(int level) const {
    return scene.remote->GetValueByLevel(RemoteConfigKey::by_level_condition_interstitial_time_gap, level, -1);
  }
};

TEST_F(ByLevelTables, TheLastEntryAtOrBelowTheLevelHolds) {
  FetchTables(R"({"data": [{"key": 0, "value": 30}, {"key": 10, "value": 45}]})",
              R"({"data": [{"key": 5, "value": "banner_b"}]})");
  // With entries at 0 and 10, level 9 still takes 30, level 10 already takes 45, and 500 keeps the
  // last entry. Level -1 lies below the first entry and gets the default.
  const std::pair<int, int> cases[] = {{0, 30}, {9, 30}, {10, 45}, {500, 45}, {-1, -1}};
  for (auto [level, gap] : cases) EXPECT_EQ(Gap(level), gap) << level;
  using tovan::RemoteConfigKey;
  EXPECT_EQ(scene.remote->GetValueByLevel(RemoteConfigKey::by_level_condition_admob_banner_id, 3, "banner_a"),
            "banner_a");
  EXPECT_EQ(scene.remote->GetValueByLevel(RemoteConfigKey::by_level_condition_admob_banner_id, 5, "banner_a"),
            "banner_b");
  // This key is not among the asset's collection keys, so the default comes back whatever the
  // level.
  EXPECT_EQ(scene.remote->GetValueByLevel(RemoteConfigKey::by_level_condition_max_banner_id, 5, "none"), "none");

  tovan::FireBaseController::SetUserPropertyLevel(12);
  // With two arguments the -1 is the default, not a level. The stored level 12 is past the entry
  // at 10, hence 45.
  EXPECT_EQ(scene.remote->GetValueByLevel(RemoteConfigKey::by_level_condition_interstitial_time_gap, -1), 45)
      << "without a level: the player's stored level";
  EXPECT_EQ(scene.remote->GetValueByLevel(RemoteConfigKey::by_level_condition_admob_banner_id, "a"), "banner_b");
}

TEST_F(ByLevelTables, AHostileTextIsReportedAndLeavesTheTableEmpty) {
  // Two kinds of bad text: valid JSON whose value has the wrong type, and text that is not JSON at
  // all.
  FetchTables(R"({"data": [{"key": 0, "value": "thirty"}]})", "not json");
  EXPECT_EQ(Gap(4), -1);
  EXPECT_EQ(scene.remote->GetValueByLevel(RemoteConfigKey::by_level_condition_admob_banner_id, 4, "x"), "x");
  // One report for each table, and the log names the key with the whole text received. Nothing is
  // thrown to the caller.
  EXPECT_EQ(sdk::CrashReports::Exceptions().size(), 2u);
  EXPECT_EQ(log().Count("by_level_condition_interstitial_time_gap:{\"data\": [{\"key\": 0, \"value\": \"thirty\"}]}"),
            1);
  EXPECT_EQ(log().Count("by_level_condition_admob_banner_id:not json"), 1);
}

TEST_F(ByLevelTables, BeforeTheFirstSuccessEveryLookupIsTheDefault) {
  Sdk().ScriptFetch(FetchScript::Faulted());
  Build();
  RunFor(3.0f);
  // Until a fetch succeeds there is no collection at all, not an empty one, and a lookup has to
  // cope with that.
  EXPECT_FALSE(scene.remote->listIntCollection().has_value());
  EXPECT_EQ(Gap(4), -1);
}

}  // namespace remotetest
