// The attribution service: its key and app id from configuration (never logged, white space removed, a dummy key
// when none), the start-up calls, the customer user id, and the first conversion data forwarded once per install.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/CrashReports.h"
#include "platform/storage/Files.h"
#include "services/analytics/AppFlyerController.h"
#include "services/analytics/AttributionConfig.h"
#include "services/analytics/VorelAnalyticTracker.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/services/KernelScene.h"

namespace analyticstest {

using tovan::AppFlyerController;
namespace Config = tovan::AttributionConfig;

/// Sets (or clears) the attribution variables for one test and puts them back after it.
class AttributionTest : public testkit::EngineFixture {
 protected:
  // Names a file inside the test's own data folder and clears both keys, so settings on the
  // machine that runs the tests cannot decide a result. With the file variable unset, the service
  // would look in the user's configuration folder instead.
  void SetUp() override {
    EngineFixture::SetUp();
    configFile = engine::Files::Combine(dataPath(), "attribution.json");
    Set(Config::FileVariable, configFile.c_str());
    Set(Config::DevKeyVariable, nullptr);
    Set(Config::AppIdVariable, nullptr);
  }
  void TearDown() override {
    for (const char* name : {Config::FileVariable, Config::DevKeyVariable, Config::AppIdVariable}) unsetenv(name);
    EngineFixture::TearDown();
  }
  // A null value removes the variable, which is not the same as setting it to empty text. setenv
  // copies its strings, so the text of a temporary may be passed.
  static void Set(const char* name, const char* value) {
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // The key given here is the one stored in the scene, which counts when neither the environment
  // nor the file supplies one.
  void Build(const char* sceneKey = "") {
    scene = testkit::KernelScene::Build([&](testkit::KernelScene& s) { s.attribution->devKey = sceneKey; });
  }

  std::string configFile;
  testkit::KernelScene scene;
};

TEST_F(AttributionTest, TheKeyComesFromTheEnvironmentTheFileOrTheSceneWithoutWhiteSpace) {
  struct Case {
    const char* name;
    const char* environment;
    const char* file;
    const char* sceneKey;
    const char* devKey;
    bool simulated;
  };
  // Sources are tried in the order environment, file, scene, dummy key. The environment row fills
  // three of them and the environment wins. A value of blanks counts as absent, and a damaged file
  // counts as a file without keys. The environment literal is split after its last escape because
  // the digits 03 would otherwise be read as part of it.
  const Case cases[] = {
      {"nothing", nullptr, nullptr, "", "SIMULATEDATTRIBUTION00", true},
      {"scene", nullptr, nullptr, "Scene Key\n01", "SceneKey01", false},
      {"file", nullptr, R"({"devKey": " File\tKey 02 ", "appId": "com.file.app"})", "SceneKey", "FileKey02", false},
      {"environment",
       "Env\r\nKey\xC2\xA0"
       "03",
       R"({"devKey": "FileKey"})", "SceneKey", "EnvKey03", false},
      {"only blanks", " \t ", nullptr, "", "SIMULATEDATTRIBUTION00", true},
      {"damaged file", nullptr, "{devKey", "", "SIMULATEDATTRIBUTION00", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Relaunch();
    // The notice about a simulated run is counted per round, so lines from earlier rounds must go.
    log().Clear();
    Set(Config::DevKeyVariable, c.environment);
    // A file left by the round before would answer in its place: the blanks row would find FileKey
    // and not fall through to the dummy key.
    engine::Files::Delete(configFile);
    if (c.file) engine::Files::WriteAllText(configFile, c.file);
    Build(c.sceneKey);
    // Registration comes about a second after start, and the key reaches the SDK then.
    RunFor(1.1f);

    EXPECT_EQ(sdk::Attribution::DevKey(), c.devKey);
    EXPECT_EQ(scene.attribution->IsSimulated(), c.simulated);
    EXPECT_EQ(log().Count("attribution runs simulated"), c.simulated ? 1 : 0);
    // Searches for the key in the cleaned form the SDK received, in the log and then in the
    // recorded calls. The dummy key is held to the same rule.
    for (const auto& entry : log().entries()) {
      EXPECT_EQ(entry.message.find(sdk::Attribution::DevKey()), std::string::npos) << entry.message;
    }
    for (const std::string& call : sdk::Attribution::Calls()) {
      EXPECT_EQ(call.find(sdk::Attribution::DevKey()), std::string::npos) << call;
    }
  }
}

TEST_F(AttributionTest, WithoutANamedFileTheKeysAreReadFromTheUsersConfigurationFolder) {
  struct Case {
    const char* name;
    std::string xdgConfigHome;
    std::string file;
  };
  const std::string base = dataPath();
  // An absolute XDG_CONFIG_HOME is used as it stands. A relative one is ignored, as the XDG rules
  // ask, and leads to .config under HOME, the same place as when the variable is unset.
  const Case cases[] = {
      {"XDG_CONFIG_HOME", base + "/xdg", base + "/xdg/tovan/attribution.json"},
      {"relative XDG_CONFIG_HOME", "xdg", base + "/home/.config/tovan/attribution.json"},
      {"unset XDG_CONFIG_HOME", "", base + "/home/.config/tovan/attribution.json"},
  };
  const char* home = std::getenv("HOME");
  // Copied at once, because changing the environment may invalidate the pointer from getenv. Later
  // on home is only tested for null.
  const std::string savedHome = home ? home : "";
  // SetUp named a file, and a named file would keep the service from looking in the user's folder.
  Set(Config::FileVariable, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Relaunch();
    Set("HOME", (base + "/home").c_str());
    Set("XDG_CONFIG_HOME", c.xdgConfigHome.empty() ? nullptr : c.xdgConfigHome.c_str());
    // The folder must exist before the file can be written into it.
    std::filesystem::create_directories(std::filesystem::path(c.file).parent_path());
    engine::Files::WriteAllText(c.file, R"({"devKey": "UserKey04"})");
    Build();
    RunFor(1.1f);
    EXPECT_EQ(sdk::Attribution::DevKey(), "UserKey04");
    // Two rows share one path, so a round must not leave its file for the next to find.
    engine::Files::Delete(c.file);
  }
  Set("XDG_CONFIG_HOME", nullptr);
  // An unset HOME is unset again, not left as an empty string.
  Set("HOME", home ? savedHome.c_str() : nullptr);
}

TEST_F(AttributionTest, TheAppIdComesFromConfigurationElseTheApplicationIdentifier) {
  Build();
  RunFor(1.1f);
  // Neither a file nor a variable exists yet, so this is the application's own identifier.
  EXPECT_EQ(sdk::Attribution::AppId(), "com.tovan.mobrix");
  Relaunch();
  engine::Files::WriteAllText(configFile, R"({"appId": "com.file.app"})");
  Build();
  RunFor(1.1f);
  EXPECT_EQ(sdk::Attribution::AppId(), "com.file.app");
  Relaunch();
  // This test does not delete the file from the step before; the variable takes precedence over it
  // and loses its outer blanks.
  Set(Config::AppIdVariable, " com.env.app ");
  Build();
  RunFor(1.1f);
  EXPECT_EQ(sdk::Attribution::AppId(), "com.env.app");
}

TEST(AttributionWhiteSpace, EveryKindOfWhiteSpaceGoes) {
  EXPECT_EQ(Config::RemoveWhiteSpace(" a\tb\nc\rd\ve\ff "), "abcdef");
  // Spaces beyond ASCII take two or three bytes in UTF-8 and have to go as a whole. The literals
  // are split because a following letter from a to f would be read as part of the hex escape.
  EXPECT_EQ(Config::RemoveWhiteSpace("a\xC2\xA0"
                                     "b\xE2\x80\x83"
                                     "c\xE2\x80\xA8"
                                     "d\xE3\x80\x80"
                                     "e"),
            "abcde");
  // The last letter is a two-byte character, and dropping one of its bytes would leave broken
  // text.
  EXPECT_EQ(Config::RemoveWhiteSpace("caf\xC3\xA9"), "caf\xC3\xA9") << "other characters stay whole";
  EXPECT_EQ(Config::RemoveWhiteSpace(""), "");
}

TEST_F(AttributionTest, RegistrationStartsTheSdkAndReportsReadyTwoSecondsLater) {
  // With the forced flag off, readiness has to come from the timer that registration starts.
  scene = testkit::KernelScene::Build([](testkit::KernelScene& s) { s.attribution->forceInitialized = false; });
  RunFor(1.05f);
  ASSERT_TRUE(scene.attribution->IsRegistered());
  std::string id = AppFlyerController::CustomerUserId();
  // The whole list is compared, so the order matters too: the customer user id is set before the
  // SDK is initialised and started.
  EXPECT_EQ(sdk::Attribution::Calls(), (std::vector<std::string>{"SetCustomerUserId " + id, "SetIsDebug false",
                                                                 "InitSDK", "StartSDK", "StartAdRevenue"}));
  EXPECT_TRUE(sdk::Attribution::IsStarted());
  EXPECT_FALSE(scene.attribution->Initialized());
  // Reaches 2.95 s, just short of two seconds after registration at about 1 s; the next run
  // reaches 3.15 s.
  RunFor(1.9f);
  EXPECT_FALSE(scene.attribution->Initialized());
  RunFor(0.2f);
  EXPECT_TRUE(scene.attribution->Initialized());
}

TEST_F(AttributionTest, TheUserIdsAreSetThreeSecondsAfterAnalyticsIsReady) {
  Build();
  // With analytics ready at about 1.6 s the ids are due at about 4.6 s, so they are missing at 3 s
  // and present at 5 s.
  RunFor(3.0f);
  ASSERT_TRUE(tovan::VorelAnalyticTracker::FirebaseReady());  // at about 1.6 s
  EXPECT_FALSE(sdk::Analytics::UserId().has_value());
  RunFor(2.0f);
  EXPECT_EQ(sdk::Analytics::UserId(), AppFlyerController::CustomerUserId());
  EXPECT_EQ(sdk::CrashReports::UserId(), AppFlyerController::CustomerUserId());
}

TEST_F(AttributionTest, TheCustomerUserIdIsMadeOnceAndKeptForTheInstall) {
  std::string id = AppFlyerController::CustomerUserId();
  // The id is a time in milliseconds of 13 digits, a dash and 24 further characters, 38 in all.
  ASSERT_EQ(id.size(), 13u + 1u + 24u) << id;
  // Takes unsigned char because isdigit is undefined for negative values, which a plain char may
  // hold.
  EXPECT_TRUE(std::all_of(id.begin(), id.begin() + 13, [](unsigned char c) { return std::isdigit(c); })) << id;
  EXPECT_EQ(id[13], '-');
  EXPECT_TRUE(std::all_of(id.begin() + 14, id.end(), [](char c) {
    return AppFlyerController::Util::AUTO_ID_ALPHABET.find(c) != std::string_view::npos;
  })) << id;
  std::int64_t millis = std::stoll(id.substr(0, 13));
  // A tick is 100 ns, so 10000 ticks make a millisecond. Equality can be asked because the
  // simulated clock has not moved since the id was made.
  EXPECT_EQ(millis, (engine::Clock::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks) / 10000);
  // Two calls at the same instant must still give different ids.
  EXPECT_NE(AppFlyerController::Util::_AutoId(), AppFlyerController::Util::_AutoId());
  Relaunch();
  // The id comes back from storage after the relaunch; a newly made one would differ.
  EXPECT_EQ(AppFlyerController::CustomerUserId(), id);
}

TEST(AttributionPriority, ClickDetailsGoFirstThenSubParameters) {
  // Lower numbers are kept first when there are too many keys. The key clickids gets 0 although it
  // begins with clickid, and af_status gets 0 in spite of its prefix.
  const std::pair<const char*, int> cases[] = {
      {"af_sub1", 1},         {"iscache", 1},           {"af_r", 1},
      {"af_referrer", 1},     {"is_universal_link", 1}, {"af_click_lookback", 1},
      {"is_incentivized", 1}, {"clickid", 2},           {"match_type", 2},
      {"is_branded_link", 2}, {"http_referrer", 2},     {"campaign", 0},
      {"media_source", 0},    {"af_status", 0},         {"clickids", 0}};
  for (auto [key, prior] : cases) EXPECT_EQ(AppFlyerController::GetPrior(key), prior) << key;
}

class ConversionForwarding : public AttributionTest {
 protected:
  static std::vector<sdk::LoggedEvent> Forwarded() { return sdk::Analytics::EventsNamed("af_conversion_data"); }
};

TEST_F(ConversionForwarding, TheFirstConversionIsForwardedOnceAfterReadinessAndKeysByPriority) {
  // 30 usable entries: 27 of priority 0, then af_sub1, clickid and match_type; one value too long, one null.
  std::string json = "{";
  for (int i = 0; i < 27; ++i) json += "\"key" + std::to_string(i) + "\": \"v" + std::to_string(i) + "\", ";
  json += "\"af_sub1\": \"s\", \"clickid\": \"c\", \"match_type\": \"m\", \"long\": \"" + std::string(101, 'x') +
          "\", \"edge\": \"" + std::string(100, 'y') + "\", \"none\": null, \"is_first_launch\": true}";
  Build();
  RunFor(1.1f);
  // Delivered twice before analytics is ready, so two routines wait at once. Both log their line,
  // because nothing has been marked as forwarded yet.
  sdk::Attribution::DeliverConversionData(json);
  sdk::Attribution::DeliverConversionData(json);
  RunFor(0.1f);
  EXPECT_EQ(log().Count("tovan first conversionData: "), 2);
  EXPECT_TRUE(Forwarded().empty()) << "analytics is not ready yet";

  // Carries the clock past analytics readiness, when the first routine forwards the data and sets
  // the flag the second one meets.
  RunFor(5.0f);
  auto forwarded = Forwarded();
  ASSERT_EQ(forwarded.size(), 1u) << "the second routine stops at the logged flag";
  std::vector<std::string> expected;
  // At most 25 parameters fit. The priority 0 keys fill them in the order they came, so key25 and
  // key26 are cut along with the click details and the sub-parameter.
  for (int i = 0; i < 25; ++i) expected.push_back("key" + std::to_string(i));
  EXPECT_EQ(forwarded[0].Names(), expected);
  EXPECT_TRUE(AppFlyerController::ConversionLogged());
  EXPECT_EQ(sdk::Attribution::SdkLog().size(), 2u) << "every callback's text goes to the SDK's own logger";

  Relaunch();
  log().Clear();
  Build();
  RunFor(1.1f);
  // The flag outlives the relaunch, so the same data now yields neither an event nor a log line.
  sdk::Attribution::DeliverConversionData(json);
  RunFor(6.0f);
  EXPECT_TRUE(Forwarded().empty());
  EXPECT_EQ(log().Count("tovan first conversionData: "), 0);
}

TEST_F(ConversionForwarding, ValuesOfAtMostAHundredCharactersAreKept) {
  // Sits on both sides of the limit: 100 characters stay and 101 drop the entry, not just its
  // tail. The null entry goes too, while true and 3 are turned into the texts True and 3.
  std::string json = "{\"edge\": \"" + std::string(100, 'y') + "\", \"long\": \"" + std::string(101, 'x') +
                     "\", \"none\": null, \"is_first_launch\": true, \"clicks\": 3, \"af_sub2\": \"x\"}";
  Build();
  RunFor(1.1f);
  sdk::Attribution::DeliverConversionData(json);
  RunFor(6.0f);
  auto forwarded = Forwarded();
  ASSERT_EQ(forwarded.size(), 1u);
  EXPECT_EQ(
      forwarded[0].parameters,
      (std::vector{sdk::Parameter::Text("edge", std::string(100, 'y')), sdk::Parameter::Text("is_first_launch", "True"),
                   sdk::Parameter::Text("clicks", "3"), sdk::Parameter::Text("af_sub2", "x")}));
  EXPECT_EQ(log().Count("tovan: edge=" + std::string(100, 'y') + ",is_first_launch=True,clicks=3,af_sub2=x"), 1);
}

TEST_F(ConversionForwarding, DataThatIsNoObjectIsForwardedWithoutParameters) {
  Build();
  RunFor(1.1f);
  // Valid JSON, but an array holds no named values, so the event goes out with an empty parameter
  // list.
  sdk::Attribution::DeliverConversionData("[1, 2]");
  // Failures and app-open data reach the SDK's logger and cause no event; the single one counted
  // below belongs to the conversion callback.
  sdk::Attribution::DeliverConversionFailure("network down");
  sdk::Attribution::DeliverAppOpenAttribution("{}");
  RunFor(6.0f);
  auto forwarded = Forwarded();
  ASSERT_EQ(forwarded.size(), 1u);
  EXPECT_TRUE(forwarded[0].parameters.empty());
  EXPECT_EQ(sdk::Attribution::SdkLog(), (std::vector<std::string>{"[1, 2]", "network down", "{}"}));
}

}  // namespace analyticstest
