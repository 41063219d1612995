// RemoteConfigHelper: the order of precedence of the typed getters: the service's value, the value remembered from
// an earlier run's fetch, the built-in default, then "", 0 or false.
#include <gtest/gtest.h>

#include "kernel/remote/DefaultRemoteDatabase.h"
#include "kernel/remote/RemoteConfigHelper.h"
#include "platform/sdk/RemoteConfig.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/services/KernelScene.h"

namespace remotetest {

using tovan::RemoteConfigKey;
namespace Helper = tovan::RemoteConfigHelper;

// Checks which source the typed getters answer from at each stage: nothing fetched yet, a
// successful fetch, a failed one, and a value of the wrong kind. Build registers an integer, a
// text, a boolean and a float default, plus one under a plain string key. Tests script the SDK
// before Build, then run past the first fetch, and write preferences directly to play the part of
// an earlier run. The closing tests need no engine: one reads without a kernel, the other loads
// the defaults asset from JSON.
class RemoteConfigHelperTest : public testkit::EngineFixture {
 protected:
  void Build() {
    scene = testkit::KernelScene::Build([](testkit::KernelScene& s) {
      s.remote->defaultConfigs = {{RemoteConfigKey::interstitial_time_gap, 7},
                                  {RemoteConfigKey::mediation_platform, "admob"},
                                  {RemoteConfigKey::load_native_ads, true},
                                  {RemoteConfigKey::seconds_to_dispose_ads, 2.5f}};
      s.remote->defaultConfigs2 = {{"ad_break_random_from", 40}};
    });
  }
  /// Register at 1 s, the dependency check 0.1 s later, the fetch 0.5 s after that.
  void RunPastFirstFetch() { RunFor(2.0f); }

  testkit::KernelScene scene;
};

TEST_F(RemoteConfigHelperTest, BeforeAnyFetchTheRememberedValueBeatsTheDefault) {
  Build();
  EXPECT_EQ(Helper::GetValueInt(RemoteConfigKey::interstitial_time_gap), 7);
  // Written straight to the preferences under the "remote_value_" prefix, as a fetch would leave
  // it. The getter looks there on each read, so 7 turns into 9 without a rebuild.
  engine::PlayerPrefs::SetInt("remote_value_interstitial_time_gap", 9);
  EXPECT_EQ(Helper::GetValueInt(RemoteConfigKey::interstitial_time_gap), 9);
  EXPECT_EQ(Helper::GetValueString(RemoteConfigKey::mediation_platform), "admob");
  EXPECT_TRUE(Helper::GetValueBoolean(RemoteConfigKey::load_native_ads));
  // The default is a float widened to double. 2.5 is exact in both, while a value such as 0.1f
  // would not match its double literal.
  EXPECT_DOUBLE_EQ(Helper::GetValueDouble(RemoteConfigKey::seconds_to_dispose_ads), 2.5);
  EXPECT_EQ(Helper::GetValueInt("ad_break_random_from"), 40);
  // A built-in default supplies a value but does not make the key count as present.
  EXPECT_FALSE(Helper::HasKey("ad_break_random_from"));
}

TEST_F(RemoteConfigHelperTest, AKeyWithoutDefaultIsEmptyAndLogged) {
  Build();
  // A missing default gives the type's zero value and a log line with the key's name, not an
  // exception.
  EXPECT_EQ(Helper::GetValueInt(RemoteConfigKey::difficulty), 0);
  EXPECT_EQ(log().Count("not found remote config difficulty"), 1);
  EXPECT_EQ(Helper::GetValueString(RemoteConfigKey::policy_url, false), "");
  EXPECT_EQ(log().Count("not found remote config policy_url"), 0) << "log false keeps a missing default quiet";
  EXPECT_EQ(Helper::GetValueString("ad_break_random_to"), "");
  EXPECT_EQ(log().Count("not found remote config ad_break_random_to"), 1);
}

TEST_F(RemoteConfigHelperTest, AFetchedValueWinsAndIsRememberedForTheNextRun) {
  sdk::RemoteConfig::DefaultInstance().ScriptFetch(
      sdk::FetchScript::Completed({{"interstitial_time_gap", "12"}, {"ad_break_random_from", "55"}}));
  Build();
  RunPastFirstFetch();
  ASSERT_EQ(tovan::SharedRemoteConfigController::FetchStatus(), tovan::ConfigFetchStatus::Fetched);
  EXPECT_EQ(Helper::GetValueInt(RemoteConfigKey::interstitial_time_gap), 12);
  EXPECT_EQ(Helper::GetValueInt("ad_break_random_from"), 55);
  EXPECT_EQ(Helper::GetValueString(RemoteConfigKey::mediation_platform), "admob") << "the default the SDK holds";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("remote_value_interstitial_time_gap"), 12);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("remote_value_ad_break_random_from"), 55);

  // No fetch has run after this relaunch, so 12 can only come from the preferences, and it beats
  // the built-in 7.
  Relaunch();
  Build();
  EXPECT_EQ(Helper::GetValueInt(RemoteConfigKey::interstitial_time_gap), 12) << "remembered across the relaunch";
}

TEST_F(RemoteConfigHelperTest, AfterAFailedFetchOnlyTheStringKeyedTextGetterTakesTheServiceText) {
  sdk::RemoteConfig::DefaultInstance().ScriptFetch(sdk::FetchScript::Faulted());
  engine::PlayerPrefs::SetString("remote_value_mediation_platform", "iron_source");
  Build();
  RunPastFirstFetch();
  ASSERT_EQ(tovan::SharedRemoteConfigController::FetchStatus(), tovan::ConfigFetchStatus::FetchedFail);
  // The SDK answers with its installed default for the key.
  EXPECT_EQ(Helper::GetValueString(RemoteConfigKey::mediation_platform), "iron_source");
  // Same setting, other source: the enum-keyed getter above prefers the remembered "iron_source",
  // while the string-keyed one takes the text the SDK holds. Swapping one overload for the other
  // changes the result after a failed fetch.
  EXPECT_EQ(Helper::GetValueString(std::string("mediation_platform")), "admob");
}

TEST_F(RemoteConfigHelperTest, AValueOfTheWrongKindFallsBackToTheDefault) {
  sdk::RemoteConfig::DefaultInstance().ScriptFetch(sdk::FetchScript::Completed({{"interstitial_time_gap", "soon"}}));
  Build();
  RunPastFirstFetch();
  // "soon" cannot be read as an integer and nothing was remembered, so the built-in 7 is next in
  // line.
  EXPECT_EQ(Helper::GetValueInt(RemoteConfigKey::interstitial_time_gap), 7);
  // At least one line, so that a repeated warning on further reads does not fail the test.
  EXPECT_GE(log().Count("the remote value of interstitial_time_gap is not an integer (soon)"), 1);
  // An unusable value is not stored, so the next run does not start from it.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("remote_value_interstitial_time_gap"));
}

// Without a fixture there is no kernel to ask, and the getter throws instead of falling back to 0.
TEST(RemoteConfigHelperWithoutKernel, IsAMissingKeyError) {
  EXPECT_THROW(Helper::GetValueInt(RemoteConfigKey::interstitial_time_gap), std::out_of_range);
}

}  // namespace remotetest

namespace remotetest {

TEST(DefaultRemoteDatabaseAsset, ReadsFromItsJsonForm) {
  tovan::DefaultRemoteDatabase asset;
  // Keys and data types are stored as numbers, so renumbering an enum changes what an existing
  // asset means. Here key 1 reads back as interstitial_time_gap, 10 as mediation_platform, and
  // data type 1 as Int.
  engine::JsonReadResult result = engine::FromJsonText(asset, R"({
    "defaultConfigs": [{"dataType": 1, "defaultInt": 7, "key": 1}, {"dataType": 0, "defaultString": "admob", "key": 10}],
    "listIntCollectionKeys": [150], "listStringCollectionKeys": [151, 160]})");
  ASSERT_TRUE(result) << result.error();
  ASSERT_EQ(asset.defaultConfigs.size(), 2u);
  EXPECT_EQ(asset.defaultConfigs[0].GetKey(), "interstitial_time_gap");
  EXPECT_EQ(asset.defaultConfigs[0].dataType, tovan::DataType::Int);
  EXPECT_EQ(asset.defaultConfigs[0].defaultInt, 7);
  EXPECT_EQ(asset.defaultConfigs[1].GetKey(), "mediation_platform");
  EXPECT_EQ(asset.listStringCollectionKeys, (std::vector{RemoteConfigKey::by_level_condition_admob_banner_id,
                                                         RemoteConfigKey::by_level_condition_max_banner_id}));
}

}  // namespace remotetest
