// Remote-backed settings: the remote value wins once the service answers and is kept in the store for later runs;
// before that the store or the default answers; an unreadable remote value gives the default and is not stored.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/settings/PlayerPrefRemote.h"
#include "kernel/settings/PlayerPrefRemoteArrayInt.h"
#include "platform/sdk/RemoteConfig.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/services/KernelScene.h"

namespace tovan {
namespace {

using engine::PlayerPrefs;

// Checks how int, float, bool, string and int-list settings choose between the remote value, the
// stored value and their default. Answer scripts the first fetch, builds a kernel and runs until
// the fetch has ended; tests then read settings by key and look at PlayerPrefs and the log. Values
// are seeded in the store before Answer, so a test can tell which source won.
class RemoteSettingsTest : public testkit::EngineFixture {
 protected:
  /// A kernel whose first fetch ends with `script`; runs until the service has answered.
  void Answer(sdk::FetchScript script) {
    // Scripted before the build, since the kernel's first fetch takes whatever is set by then.
    sdk::RemoteConfig::DefaultInstance().ScriptFetch(std::move(script));
    scene = testkit::KernelScene::Build([](testkit::KernelScene& s) {
      // An installed default that differs from the defaults the tests pass, so a result of 7,8 can
      // only come from the SDK.
      s.remote->defaultConfigs2 = {{"levels", std::string("7,8")}};
    });
    RunFor(2.0f);
  }

  testkit::KernelScene scene;
};

TEST_F(RemoteSettingsTest, BeforeAnyAnswerTheStoreOrTheDefault) {
  // No analytics service exists yet: reading must not need one.
  const PlayerPrefRemoteInt banner(RemoteConfigKey::start_level_show_banner, 1);
  EXPECT_EQ(banner.key, "start_level_show_banner");
  EXPECT_EQ(banner.Value(), 1);
  PlayerPrefs::SetInt("start_level_show_banner", 4);
  // The same object now gives 4: the store is looked up at each read, not when the setting is
  // constructed.
  EXPECT_EQ(banner.Value(), 4);
  EXPECT_EQ(PlayerPrefRemoteArrayInt("levels", {1, 5, 10, 15, 30}).Value(), (std::vector<int>{1, 5, 10, 15, 30}));
  EXPECT_EQ(PlayerPrefRemoteString("name", "x").DefaultValueWhenEmpty(), "x");
}

TEST_F(RemoteSettingsTest, TheRemoteValueIsKeptForLaterRuns) {
  // Older stored values, so the remote ones must win over them and not merely fill a gap.
  PlayerPrefs::SetInt("gap", 3);
  PlayerPrefs::SetFloat("speed", 1.0f);
  Answer(sdk::FetchScript::Completed(
      {{"gap", "7"}, {"speed", "1.0004"}, {"slow", "2.5"}, {"on", "true"}, {"title", "Hi"}, {"levels", "2,4"}}));
  const PlayerPrefRemoteInt gap("gap", 0);
  const PlayerPrefRemoteFloat speed("speed", 0.0f);
  const PlayerPrefRemoteFloat slow("slow", 0.0f);
  const PlayerPrefRemoteBool on("on", false);
  const PlayerPrefRemoteString title("title", "");
  const PlayerPrefRemoteArrayInt levels("levels", {1, 5});
  EXPECT_EQ(gap.Value(), 7);
  // The remote 1.0004 differs from the stored 1.0 by 0.0004, so the store keeps 1.0 and the read
  // returns that.
  EXPECT_EQ(speed.Value(), 1.0f) << "a difference below 0.001 is not written";
  EXPECT_EQ(slow.Value(), 2.5f);
  EXPECT_TRUE(on.Value());
  EXPECT_EQ(title.Value(), "Hi");
  EXPECT_EQ(levels.Value(), (std::vector<int>{2, 4}));
  EXPECT_EQ(PlayerPrefs::GetInt("gap"), 7);
  // A bool is stored as an int, true as 1, and a list as its comma-separated text.
  EXPECT_EQ(PlayerPrefs::GetInt("on"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("levels"), "2,4");

  // No new fetch is scripted after this, so the reads below rest on what the first run stored.
  Relaunch();
  EXPECT_EQ(gap.Value(), 7);
  EXPECT_EQ(slow.Value(), 2.5f);
  EXPECT_TRUE(on.Value());
  EXPECT_EQ(title.Value(), "Hi");
  EXPECT_EQ(levels.Value(), (std::vector<int>{2, 4}));
  EXPECT_TRUE(log().Problems().empty());
}

TEST_F(RemoteSettingsTest, AFailedFetchFeedsTheScalarsButNotTheLists) {
  Answer(sdk::FetchScript::Faulted());
  // The list's behaviour depends on this status, so the test stops here if the fetch did not fail.
  ASSERT_EQ(SharedRemoteConfigController::FetchStatus(), ConfigFetchStatus::FetchedFail);
  // The SDK answers "7,8", its installed default, for the key.
  EXPECT_EQ(PlayerPrefRemoteArrayInt("levels", {1, 5}).Value(), (std::vector<int>{1, 5}));
  EXPECT_FALSE(PlayerPrefs::HasKey("levels"));
  // The same key read as a string does take the SDK's default, which shows that the value was
  // there and the list passed it over.
  EXPECT_EQ(PlayerPrefRemoteString("levels", "").Value(), "7,8");
}

TEST_F(RemoteSettingsTest, UnreadableRemoteValuesGiveTheDefault) {
  PlayerPrefs::SetInt("gap", 3);
  Answer(sdk::FetchScript::Completed({{"gap", "soon"}, {"on", "maybe"}, {"levels", "2;4"}, {"big", "99999999999"}}));
  // The result is the default 0 and not the stored 3: an unreadable answer does not fall back to
  // the store.
  EXPECT_EQ(PlayerPrefRemoteInt("gap", 0).Value(), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("gap"), 3) << "the unreadable text is not stored";
  EXPECT_FALSE(PlayerPrefRemoteBool("on", false).Value());
  // Each log count is 1, so one read of a bad value reports it once.
  EXPECT_EQ(log().Count("gap: the remote value \"soon\" is not an int; the default is used"), 1);
  EXPECT_EQ(log().Count("on: the remote value \"maybe\" is not a bool; the default is used"), 1);
  EXPECT_EQ(PlayerPrefRemoteArrayInt("levels", {1, 5}).Value(), (std::vector<int>{1, 5}));
  EXPECT_EQ(log().Count("levels: \"2;4\" is not a list of ints, the default is used"), 1);
  // Too large is not the same as unreadable: the number is clamped to the largest 32-bit int, and
  // the default 0 is not used.
  EXPECT_EQ(PlayerPrefRemoteInt("big", 0).Value(), 2147483647);
  EXPECT_EQ(log().Count("big: the remote value 99999999999 exceeds 32 bits and is clamped"), 1);
}

TEST_F(RemoteSettingsTest, StoredAsAKeyAndADefault) {
  const PlayerPrefRemoteInt setting(RemoteConfigKey::start_level_show_banner, 1);
  // The int setting writes its default under "value", while the list setting below reads its own
  // from "defaultValue". Changing either name would break data already saved in that form.
  EXPECT_EQ(engine::ToJsonText(setting), R"({"key":"start_level_show_banner","value":1})");
  const auto read = engine::TryParse<PlayerPrefRemoteArrayInt>(R"({"key":"levels","defaultValue":[3,6]})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->defaultValue, (std::vector<int>{3, 6}));
}

}  // namespace
}  // namespace tovan
