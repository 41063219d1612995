// The game's scene as the hosts run it: start-up reaches the home screen, and its Play button starts level 1 with
// the shipped list's vehicles on the board.
#include "app/scene/GameScene.h"

#include <gtest/gtest.h>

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
#include "platform/engine/GameObject.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonRecord.h"
#include "tests/app/host/TemporaryFolder.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/PlayScreen.h"
#include "ui/screens/ScreenRoot.h"

namespace Mobrix {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class GameSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tovan::host::HostOptions options;
    options.headless = true;
    options.seed = 11;
    options.dataFolder = _folder / "data";
    _launch = std::make_unique<tovan::host::Launch>(options, tovan::host::StartScene{GameScene::kName, GameScene::Build},
                                                     engine::Vector2Int{540, 960}, _messages);
  }
  void TearDown() override { _launch.reset(); }

  /// Frames until `done` holds, at most `seconds` of game time; whether it held.
  template <class Done>
  bool RunUntil(Done done, float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
      _launch->Step(kFrame);
      if (done()) return true;
    }
    return false;
  }

  static tovan::ScreenRoot& Screens() { return *tovan::RootView::rootView()->screenRoot; }
  static GameController& Controller() {
    return *dynamic_cast<GameController*>(tovan::RootView::rootView()->gameController.Get());
  }
  bool OnHome() {
    return tovan::RootView::rootView() && Screens().CurrentScreen() &&
           Screens().CurrentScreen() == Screens().startScreen.Get();
  }

  tovan::host::testing::TemporaryFolder _folder;
  std::ostringstream _messages;
  std::unique_ptr<tovan::host::Launch> _launch;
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

}  // namespace
}  // namespace Mobrix
