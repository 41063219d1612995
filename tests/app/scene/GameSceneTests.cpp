// The game's scene as the hosts run it: start-up reaches the home screen, and its Play button starts level 1 with
// the shipped list's vehicles on the board.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/host/Launch.h"
#include "app/scene/GameScene.h"
#include "game/framework/BuiltInButton.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/GameState.h"
#include "game/puzzle/ProductGameAction.h"
#include "game/puzzle/VehicleView.h"
#include "kernel/core/Kernel.h"
#include "kernel/core/RootView.h"
#include "kernel/data/JournalSlots.h"
#include "kernel/data/ProgressSaves.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/ReactiveSessionData.h"
#include "kernel/data/RecordFile.h"
#include "kernel/events/SubjectController.h"
#include "kernel/remote/RemoteConfigHelper.h"
#include "model/Product.h"
#include "model/Quantity.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonRecord.h"
#include "tests/app/scene/LaunchedScene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WriteHookScope.h"
#include "tests/support/kernel/PlayerFile.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupMiniMode.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/PlayScreen.h"
#include "ui/screens/ScreenRoot.h"

namespace Mobrix {
namespace {

// These tests launch the complete game and compare what it shows, stores and logs with the shipped
// files and with the records in memory. Most first wait for the home screen, then go on through
// its Play button, a claimed product or a published game event. The launch object's Leave and
// Return stand for the game going to the background and coming back, and the saving tests are
// built on them. One test launches a second time halfway through, to see what a new start makes of
// the state left on disk.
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
  // The expected count is taken straight from the file, not from the scene's own level loader, so
  // a vehicle lost by that loader would show as a difference.
  ASSERT_TRUE(engine::FromJsonText(shipped, *list).ok());
  std::size_t vehicles = 0;
  // Only items of type Car add one; anything else on the level, such as an obstacle, adds nothing.
  for (const ObjectDescriptor& item : shipped.levels.front().items) vehicles += item.type == ObjectType::Car ? 1 : 0;
  // Without this a first level with no cars would let the later comparisons pass as 0 against 0.
  ASSERT_GT(vehicles, 0u);

  auto* play = Screens().CurrentScreen()->gameObject()->GetComponentInChildren<tovan::BuiltInButton>();
  ASSERT_NE(play, nullptr);
  // The search returns a single button, so its function is checked before the click; another
  // built-in button placed ahead of Play would be reported here.
  ASSERT_EQ(play->GetBuiltInFunction(), tovan::BuiltInFunction::Play);
  play->TriggerOnClick();
  ASSERT_TRUE(RunUntil([&] { return Controller().GameState() == GameState::Playing; }, 5.0f)) << _messages.str();
  // Levels are counted from 0 inside the controller, so the player's level 1 is 0.
  EXPECT_EQ(Controller().Level(), 0);
  EXPECT_TRUE(Screens().isPlayScreen);
  EXPECT_EQ(Screens().CurrentScreen(), Screens().playScreen.Get());
  EXPECT_EQ(Controller().InitVehicleViews().size(), vehicles);
  // No vehicle has left yet, so the active list must be as long as the initial one.
  EXPECT_EQ(Controller().ActiveVehicleViews().size(), vehicles);
  for (const engine::Ref<VehicleView>& vehicle : Controller().InitVehicleViews())
    EXPECT_TRUE(vehicle && vehicle->gameObject()->activeInHierarchy());
}

TEST_F(GameSceneTest, ADataFolderRemovedWhileRunningFailsSavesClearlyAndIsMadeAgainAtTheNextLaunch) {
  ASSERT_TRUE(RunUntil([&] { return OnHome(); }, 10.0f)) << _messages.str();
  // The capture opens before the folder goes, so that the failed save's message cannot slip past
  // it.
  testkit::LogCapture log;
  std::filesystem::remove_all(_folder / "data");
  auto* play = Screens().CurrentScreen()->gameObject()->GetComponentInChildren<tovan::BuiltInButton>();
  ASSERT_NE(play, nullptr);
  play->TriggerOnClick();
  ASSERT_TRUE(RunUntil([&] { return Controller().GameState() == GameState::Playing; }, 5.0f)) << _messages.str();
  // Leaving makes the game save, and with the folder gone that save has to fail with a message
  // that names the folder.
  _launch->Leave();
  EXPECT_TRUE(log.Contains("STORAGE: progress could not be saved in " + (_folder / "data") + " ("))
      << ::testing::PrintToString(log.Problems());
  // A failed save must not bring the folder back by itself; that is left to the next launch.
  EXPECT_FALSE(std::filesystem::exists(_folder / "data"));

  Relaunch();
  ASSERT_TRUE(RunUntil([&] { return OnHome(); }, 10.0f)) << _messages.str();
  EXPECT_TRUE(std::filesystem::exists(_folder / "data/Progress.journal"));
  // The stored text is compared with the record in memory, so a file that exists but holds older
  // or partial data fails too.
  EXPECT_EQ(testkit::StoredText(tovan::ReactivePlayerData::FilePath()),
            engine::ToJsonText(tovan::BaseFrameworkView::PlayerData()))
      << "saved again";
}

// The save as the game goes to the background: the play counters change without a save of their own, so it writes
// the player file whenever the file differs from the record, and nothing when it does not.
TEST_F(GameSceneTest, GoingToTheBackgroundWritesThePlayerFileOnlyWhenItDiffersFromTheRecord) {
  ASSERT_TRUE(RunUntil([&] { return OnHome(); }, 10.0f)) << _messages.str();
  tovan::ReactivePlayerData& player = tovan::BaseFrameworkView::PlayerData();
  const std::string playerFile = tovan::ReactivePlayerData::FilePath();
  const std::string journal = tovan::RecordFile::PathOf(tovan::JournalSlots::kFileNames[0]);
  // The journal has two slot files and a save may go to either, so both are watched.
  const std::string spareJournal = tovan::RecordFile::PathOf(tovan::JournalSlots::kFileNames[1]);
  // The writes of the player file and of the journal while the game leaves.
  const auto leaveAndReturn = [&] {
    std::vector<std::string> written;
    {
      // The hook lives only in this inner block. It is gone before Return runs, so writes made on
      // coming back are not counted as writes of leaving.
      const testkit::WriteHookScope hook([&](const std::string& path) {
        if (path == playerFile || path == journal || path == spareJournal) written.push_back(path);
      });
      _launch->Leave();
    }
    _launch->Return();
    return written;
  };
  // This first round writes whatever start-up left unsaved. Only after it can the next round be
  // expected to write nothing.
  leaveAndReturn();
  EXPECT_EQ(leaveAndReturn(), std::vector<std::string>{}) << "nothing changed since the last write";
  // Adding one to a play counter makes the record differ from the file.
  player.logEachGame.Set(0, player.logEachGame[0] + 1);
  const std::vector<std::string> written = leaveAndReturn();
  // The player file is looked for among the writes instead of being expected alone, since the
  // journal may be written in the same round.
  EXPECT_NE(std::find(written.begin(), written.end(), playerFile), written.end()) << ::testing::PrintToString(written);
  EXPECT_EQ(engine::Files::ReadAllText(playerFile), engine::ToJsonText(player));
}

/// The player's gold as a start finds it now.
int StoredGold() { return testkit::StoredPlayerCounter("gold"); }

TEST_F(GameSceneTest, EachMiniModeWinGrantsTheRewardOfTheDaysWinCountAndSavesIt) {
  ASSERT_TRUE(RunUntil([&] { return OnHome(); }, 10.0f)) << _messages.str();
  GameController& controller = Controller();
  // The mini mode is given the main game's levels, so the test does not depend on a level list of
  // its own.
  controller.moreGameSetting.movingLevelDatabase = controller.levelDatabase;
  tovan::ReactivePlayerData& player = tovan::BaseFrameworkView::PlayerData();
  auto& wins = tovan::BaseFrameworkView::DailyData().GetCustomProperty(
      static_cast<int>(CustomDailyDataProperty::CurrentLevelMode1));
  ASSERT_EQ(wins.Value(), 0);
  // The shipped lists give 20, 40 and 60 gold; past them the last list serves.
  const int rewards[] = {20, 40, 60, 60};
  // Three reward lists and four wins: wins 1 to 3 grant 20, 40 and 60, and the fourth grants 60
  // again, which shows that a count past the end stays on the last list. The gold grows by 180 in
  // all.
  for (int win = 0; win < 4; ++win) {
    SCOPED_TRACE("win " + std::to_string(win + 1));
    const int playMiniMode = static_cast<int>(ProductGameAction::PlayMiniMode1);
    // The mode is started by claiming a product of kind GameAction that carries the mini mode's
    // number, with no button involved.
    player.Claim(tovan::Product(tovan::Quantity::GameAction, 1, playMiniMode, 0, 0));
    ASSERT_TRUE(RunUntil(
        [&] {
          // Both conditions are needed: Playing alone would also hold for a game in another mode.
          return controller.GameState() == GameState::Playing &&
                 tovan::BaseFrameworkView::SessionData().playMode.Value() == static_cast<int>(PlayMode::MovingMode);
        },
        5.0f))
        << _messages.str();
    // Past the popup manager's guard against showing one popup twice within a second.
    RunUntil([] { return false; }, 1.1f);
    // The gold is read just before the win, so each round measures its own reward and not the sum
    // so far.
    const int gold = player.gold.Value();
    tovan::SubjectController::OnNext(tovan::GameActionEvent::ForceGameWin);
    ASSERT_TRUE(RunUntil(
        [&] {
          tovan::BasePopup* top = Screens().popupManager->GetCurrentPopup();
          return dynamic_cast<tovan::PopupWin_MiniMode*>(top) != nullptr;
        },
        10.0f))
        << _messages.str();
    EXPECT_EQ(player.gold.Value(), gold + rewards[win]);
    // The stored value is read with no Leave in between, so the grant must have been saved by the
    // time the popup shows.
    EXPECT_EQ(StoredGold(), gold + rewards[win]) << "saved when granted";
    EXPECT_EQ(wins.Value(), win + 1);
  }
}

/// A value of a shipped asset file, by JSON pointer.
engine::Json Shipped(const std::string& file, const std::string& pointer) {
  const std::optional<std::string> text = engine::Files::ReadAllText(GameScene::AssetPath(file));
  // A missing file gives a null value, whose size is 0, while malformed text or a pointer to an
  // absent member throws and fails the test.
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
  // An empty list, or the null value of a missing file, would let the loop below pass without
  // checking a single key.
  ASSERT_FALSE(defaults.empty());
  for (const engine::Json& entry : defaults) {
    const auto key = static_cast<tovan::RemoteConfigKey>(entry.at("key").get<int>());
    SCOPED_TRACE(engine::EnumName(key));
    // An entry's data type decides which of its default members counts and which getter must
    // return it.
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
        // A type without a case here fails the test, so an entry of a new type cannot go
        // unchecked.
        ADD_FAILURE() << "a default of another type";
    }
  }
}

}  // namespace
}  // namespace Mobrix
