// The automatic player over a range: a level that never comes into play is counted as lost once its wait is over,
// and the range goes on with the next level instead of waiting for ever.
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/host/Autoplayer.h"
#include "app/scene/GameScene.h"
#include "game/puzzle/GameController.h"
#include "tests/app/scene/LaunchedScene.h"
#include "tests/support/LogCapture.h"

namespace Mobrix {
namespace {

class AutoplayerStartWatchTest : public scenetest::LaunchedScene {
 protected:
  testkit::LogCapture _log;
};

TEST_F(AutoplayerStartWatchTest, ALevelThatNeverStartsIsLostAndTheRangeGoesOn) {
  Launch(3, GameScene::Build);
  tovan::host::Autoplayer player(tovan::host::LevelRange{1, 3});
  bool broken = false;
  for (int frame = 0; frame < 60 * 300 && !player.Finished(); ++frame) {
    _launch->Step(kFrame);
    if (!broken && tovan::RootView::rootView() && tovan::RootView::rootView()->gameController) {
      // Past the checks at load: a vehicle of level 2 faces no direction, so building that board fails (after the
      // game has already called it in play).
      Controller().BaseLevelDatabase()->levels.at(1).items.at(0).direction = 99;
      broken = true;
    }
    player.AfterFrame(kFrame);
  }
  ASSERT_TRUE(player.Finished());
  std::vector<std::pair<int, bool>> played;
  for (const tovan::host::LevelResult& result : player.results()) played.emplace_back(result.level, result.won);
  EXPECT_EQ(played, (std::vector<std::pair<int, bool>>{{1, true}, {2, false}, {3, true}}));
  EXPECT_EQ(_log.Count("tovan : autoplay: level 2 did not start; it counts as lost"), 1);
}

}  // namespace
}  // namespace Mobrix
