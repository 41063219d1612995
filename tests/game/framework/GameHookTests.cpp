// What screens, bindings and input scripts ask the game: members and settings by name, the game UI's finishing views
// at game start, and an input script reaching the current controller.
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "game/framework/BaseInputScript.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/enums/BaseGameControllerExtension.h"
#include "kernel/shop/ShopItem.h"
#include "model/TradeLog.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/Camera.h"
#include "services/analytics/VorelLogCreator.h"
#include "tests/game/framework/GameScene.h"

namespace gametest {
namespace {

using State = tovan::BaseGameController::BaseGameState;

using TileInputBase = tovan::BaseInputScript<tiles::TileGame, tiles::TileTuning>;

// The update does nothing, so what the test sees comes from the base class: its camera lookup and
// its win check.
class TileInput : public TileInputBase {
 public:
  TOVAN_TYPE(TileInput, TileInputBase)
  void OnInputUpdate() override {}
};

class GameHookTest : public GameFixture {
 protected:
  // Loads the scene but starts no level, unlike the command tests. A test that needs a board calls
  // PlayAndBuild itself.
  void Start(const std::function<void(testkit::RootScene&)>& configure = {}) { LoadWithoutTutorial(configure); }
};

}  // namespace

TEST_F(GameHookTest, MembersAndSettingsByName) {
  Start();
  // The lookup returns the address of the member itself and not a copy, so a binding found by name
  // works on the live property.
  EXPECT_EQ(game().GetRootViewProperty("gameState"), &game().gameState);
  EXPECT_EQ(game().GetRootViewProperty("noSuchMember"), nullptr);
  // The member exists but has another type, and the typed lookup answers null just as for an
  // unknown name.
  EXPECT_EQ(game().GetRootViewPropertyFloat("gameState"), nullptr) << "not a float property";

  EXPECT_EQ(game().GetIntCurrentGameSetting("boardSize"), std::optional<int>(8));
  EXPECT_EQ(game().GetIntArrayCurrentGameSetting("scores"), (std::optional<std::vector<int>>{{10, 20, 30}}));
  // A field of the wrong type gives an empty optional, so a caller cannot tell it from an unknown
  // name.
  EXPECT_EQ(game().GetIntCurrentGameSetting("scores"), std::nullopt) << "a list is not an int";
  EXPECT_EQ(game().GetIntCurrentGameSetting("noSuchField"), std::nullopt);

  log().Clear();
  game().LogCustom();
  EXPECT_TRUE(log().Contains("TileGame"));
}

// The records, the shop model and analytics call the game through hooks: a game that leaves one empty sends a
// rewarded video's item type as a number, drops a tutorial skip and cannot price a custom price.
TEST_F(GameHookTest, TheControllerAnswersTheHooksOfTheRecordsTheShopAndAnalytics) {
  Start();
  tovan::TradeLogAds ads;
  ads.adsLog = "shop_gold";
  ads.itemType = 1;
  const std::string name = tovan::BaseGameControllerExtension::GetName(tovan::BuiltInEnumType::LogItemType, 1);
  // A precondition for the next check: if the type were unregistered and came back as "1", a
  // record holding the bare number would match it and prove nothing.
  ASSERT_NE(name, "1") << "the game registers its log item types";
  EXPECT_EQ(tovan::VorelLogCreator::CreateDefaultLogRewarded(ads).item_type, name);

  tovan::ReactivePlayerData& player = tovan::BaseFrameworkView::PlayerData();
  // The step is compared with its value before the claim, so the test does not depend on where
  // loading without the tutorial leaves it.
  const int step = player.tutorialStep;
  player.Claim(tovan::Product(tovan::Quantity::TutorialSkip, 2, 1, 0, 0));
  EXPECT_EQ(player.tutorialStep, step + 2) << "a skip of another tutorial than the first goes to the controller";

  tovan::ShopItem item;
  item.price.quantity = tovan::Quantity::CustomProduct;
  log().Clear();
  EXPECT_EQ(item.Price().quantity, tovan::Quantity::CustomProduct) << "the tile game prices it as it stands";
  EXPECT_TRUE(log().Problems().empty()) << log().Problems().front();
}

// Both views start out active and just the win view is assigned to the game UI. The inactive win
// view thus shows that the reset ran, and the active lose view that it goes by assignment and not
// by what hangs under the UI.
TEST_F(GameHookTest, AGameUiWithOnlyAWinViewResetsJustThatViewAtGameStart) {
  FrameFinish* win = nullptr;
  FrameFinish* lose = nullptr;
  Start([&](testkit::RootScene&) {
    win = engine::GameObject::Create("Win", gameUi->transform())->AddComponent<FrameFinish>();
    lose = engine::GameObject::Create("Lose", gameUi->transform())->AddComponent<FrameFinish>();
    gameUi->finishingObservableWin = win;
  });
  PlayAndBuild();
  EXPECT_FALSE(win->gameObject()->activeSelf());
  EXPECT_TRUE(lose->gameObject()->activeSelf()) << "not the game UI's lose view, so left alone";
  EXPECT_TRUE(log().Problems().empty()) << log().Problems().front();
}

TEST_F(GameHookTest, AnInputScriptReachesTheCurrentControllersCameraAndWinCheck) {
  Start();
  TileInput* input = engine::GameObject::Create("Input")->AddComponent<TileInput>();
  EXPECT_EQ(input->cam(), nullptr) << "no current controller yet";
  // Without a current controller the win check has nothing to ask, and the call merely has to
  // return.
  input->CheckBoardWin();

  engine::Camera* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  game().cam = camera;
  // Set is called on the class after the input object was made, and that same object then finds
  // the camera. It must therefore look the controller up when asked and not hold on to what it
  // found at creation.
  TileInput::Set(&game(), tuning.get());
  EXPECT_EQ(input->cam(), camera);
  PlayAndBuild();
  // Checked on both sides: with the board not cleared the state stays at Playing, and once
  // boardCleared is set the same call starts the win.
  input->CheckBoardWin();
  EXPECT_EQ(game().baseGameState, State::Playing) << "the board is not cleared";
  game().boardCleared = true;
  input->CheckBoardWin();
  EXPECT_EQ(game().baseGameState, State::Win);
}

}  // namespace gametest
