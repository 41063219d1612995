// The game's scene as the hosts run it: start-up reaches the home screen, and its Play button starts level 1 with
// the shipped list's vehicles on the board.
#include "app/scene/GameScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <sstream>

#include "app/host/Launch.h"
#include "binding/buttons/BuiltInButton.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/VehicleView.h"
#include "kernel/core/Kernel.h"
#include "kernel/core/RootView.h"
#include "kernel/remote/RemoteConfigHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonRecord.h"
#include "tests/app/scene/LaunchedScene.h"
#include "tests/support/LogCapture.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/PlayScreen.h"
#include "ui/screens/ScreenRoot.h"

namespace Mobrix {
namespace {

class GameSceneTest : public scenetest::LaunchedScene {
 protected:
  void SetUp() override { Relaunch(); }
  void Relaunch() { Launch(11, GameScene::Build); }
};

TEST_F(GameSceneTest, StartUpReachesTheHomeScreenWithEveryServiceReady) {
  ASSERT_TRUE(RunUntil([&] { return OnHome(); }, 10.0f)) << _messages.str();
  EXPECT_TRUE(tovan::Kernel::IsReady());
  EXPECT_EQ(Screens().CurrentScreen()->gameObject()->name(), "HomeScreen");
  EXPECT_TRUE(Screens().CurrentScreen()->gameObject()->activeSelf());
  EXPECT_FALSE(Screens().isPlayScreen);
}

TEST_F(GameSceneTest, PlayStartsLevelOneWithItsVehiclesOnTheBoard) {
  ASSERT_TRUE(RunUntil([&] { return OnHome(); }, 10.0f)) << _messages.str();
  LevelDatabase shipped;
  const std::optional<std::string> list = engine::Files::ReadAllText(GameScene::LevelListPath());
  ASSERT_TRUE(list.has_value());
  ASSERT_TRUE(engine::FromJsonText(shipped, *list).ok());
  std::size_t vehicles = 0;
  for (const ObjectDescriptor& item : shipped.levels.front().items) vehicles += item.type == ObjectType::Car ? 1 : 0;
  ASSERT_GT(vehicles, 0u);

  auto* play = Screens().CurrentScreen()->gameObject()->GetComponentInChildren<tovan::BuiltInButton>();
  ASSERT_NE(play, nullptr);
  ASSERT_EQ(play->GetBuiltInFunction(), tovan::BuiltInFunction::Play);
  play->TriggerOnClick();
  ASSERT_TRUE(RunUntil([&] { return Controller().GameState() == GameState::Playing; }, 5.0f)) << _messages.str();
  EXPECT_EQ(Controller().Level(), 0);
  EXPECT_TRUE(Screens().isPlayScreen);
  EXPECT_EQ(Screens().CurrentScreen(), Screens().playScreen.Get());
  EXPECT_EQ(Controller().InitVehicleViews().size(), vehicles);
  EXPECT_EQ(Controller().ActiveVehicleViews().size(), vehicles);
  for (const engine::Ref<VehicleView>& vehicle : Controller().InitVehicleViews())
    EXPECT_TRUE(vehicle && vehicle->gameObject()->activeInHierarchy());
}

TEST_F(GameSceneTest, ADataFolderRemovedWhileRunningFailsSavesClearlyAndIsMadeAgainAtTheNextLaunch) {
  ASSERT_TRUE(RunUntil([&] { return OnHome(); }, 10.0f)) << _messages.str();
  testkit::LogCapture log;
  std::filesystem::remove_all(_folder / "data");
  auto* play = Screens().CurrentScreen()->gameObject()->GetComponentInChildren<tovan::BuiltInButton>();
  ASSERT_NE(play, nullptr);
  play->TriggerOnClick();
  ASSERT_TRUE(RunUntil([&] { return Controller().GameState() == GameState::Playing; }, 5.0f)) << _messages.str();
  _launch->Leave();
  EXPECT_TRUE(log.Contains("STORAGE: could not save " + (_folder / "data/ReactivePlayerData.json") + " ("))
      << ::testing::PrintToString(log.Problems());
  EXPECT_FALSE(std::filesystem::exists(_folder / "data"));

  Relaunch();
  ASSERT_TRUE(RunUntil([&] { return OnHome(); }, 10.0f)) << _messages.str();
  EXPECT_TRUE(std::filesystem::exists(_folder / "data/ReactivePlayerData.json"));
}

/// A value of a shipped asset file, by JSON pointer.
engine::Json Shipped(const std::string& file, const std::string& pointer) {
  const std::optional<std::string> text = engine::Files::ReadAllText(GameScene::AssetPath(file));
  return text ? engine::Json::parse(*text).at(engine::Json::json_pointer(pointer)) : engine::Json();
}

TEST_F(GameSceneTest, TheShippedAssetsAreTheRecordsTheRunningGameReads) {
  ASSERT_TRUE(RunUntil([&] { return OnHome(); }, 10.0f)) << _messages.str();
  tovan::RootView& root = *tovan::RootView::rootView();
  ASSERT_NE(root.GameSetting(), nullptr);
  EXPECT_EQ(root.GameSetting()->openTimesToOfferShow, Shipped(GameScene::kGameSettingFile, "/openTimesToOfferShow"));
  EXPECT_EQ(root.GameSetting()->onlineRewards.size(), Shipped(GameScene::kGameSettingFile, "/onlineRewards").size());
  ASSERT_NE(root.ShopDatabase(), nullptr);
  EXPECT_EQ(root.ShopDatabase()->shopItems.size(), Shipped(GameScene::kShopFile, "/shopItems").size());
  EXPECT_NE(root.ShopDatabase()->GetShopItem(0), nullptr);
  ASSERT_TRUE(Controller().currentGameSetting);
  EXPECT_EQ(Controller().currentGameSetting->tutorialLevelTo,
            Shipped(GameScene::kCurrentGameSettingFile, "/tutorialLevelTo"));
  EXPECT_EQ(Controller().currentGameSetting->starAcquiredRewards.size(),
            Shipped(GameScene::kCurrentGameSettingFile, "/starAcquiredRewards").size());

  // Remote values answer from the defaults file (the simulated service serves the defaults it was given).
  const engine::Json defaults = Shipped(GameScene::kRemoteDefaultsFile, "/defaultConfigs");
  ASSERT_FALSE(defaults.empty());
  for (const engine::Json& entry : defaults) {
    const auto key = static_cast<tovan::RemoteConfigKey>(entry.at("key").get<int>());
    SCOPED_TRACE(engine::EnumName(key));
    switch (static_cast<tovan::DataType>(entry.at("dataType").get<int>())) {
      case tovan::DataType::Int:
        EXPECT_EQ(tovan::RemoteConfigHelper::GetValueInt(key), entry.at("defaultInt").get<int>());
        break;
      case tovan::DataType::Boolean:
        EXPECT_EQ(tovan::RemoteConfigHelper::GetValueBoolean(key), entry.at("defaultBoolean").get<bool>());
        break;
      case tovan::DataType::String:
        EXPECT_EQ(tovan::RemoteConfigHelper::GetValueString(key), entry.at("defaultString").get<std::string>());
        break;
      default:
        ADD_FAILURE() << "a default of another type";
    }
  }
}

}  // namespace
}  // namespace Mobrix
