// Remote levels in the running game: a fetched "level_database" replaces local levels only with levels the board
// can play; each refused one is named once and its local level serves.
#include <climits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/scene/GameScene.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/GameState.h"
#include "platform/sdk/RemoteConfig.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonRecord.h"
#include "services/analytics/FireBaseController.h"
#include "tests/app/scene/LaunchedScene.h"
#include "tests/support/LogCapture.h"

namespace Mobrix {
namespace {

// Feeds the game a remote level list made of altered copies of shipped levels, then checks what
// the controller keeps, what it logs and what each level plays. The shipped list is read straight
// from its file before the launch, so the expected values do not come from the game under test.
// The fetch answer is scripted before the first frames run, and levels are started only once the
// controller holds its remote list.
class RemoteLevelSceneTest : public scenetest::LaunchedScene {
 protected:
  /// The shipped list's levels.
  static std::vector<Level> Shipped() {
    LevelDatabase shipped;
    const std::optional<std::string> list = engine::Files::ReadAllText(GameScene::LevelListPath());
    // The function returns a value, so the fatal ASSERT form cannot be used. After a failed read
    // the list comes back as it is, and the test's size check stops an empty one.
    EXPECT_TRUE(list && engine::FromJsonText(shipped, *list).ok());
    // A member of a local is not moved implicitly on return, so without the move the levels would
    // be copied.
    return std::move(shipped.levels);
  }
  bool Plays(int level) {
    Controller().StartLevel(level);
    return RunUntil([&] { return Controller().GameState() == GameState::Playing; }, 5.0f);
  }

  // As a member it exists before the test body launches the game, so messages from startup on can
  // be counted.
  testkit::LogCapture _log;
};

TEST_F(RemoteLevelSceneTest, ALevelTheBoardCannotShowLeavesTheLocalLevelAndAPlayableOneReplacesIt) {
  const std::vector<Level> shipped = Shipped();
  ASSERT_GE(shipped.size(), 3u);
  // Cloned because the shipped values are compared again at the end and must stay unchanged.
  Level colour5 = shipped[0].Clone();
  colour5.items[0].color = 5;
  Level good = shipped[1].Clone();
  // The id stays the same, so the move count is what tells the remote level from the local one.
  good.moves = 77;
  Level colourMin = shipped[2].Clone();
  // The lowest int, whose negation does not fit an int, so a check by magnitude would overflow on
  // it.
  colourMin.items[0].color = INT_MIN;
  engine::Json remote = {{"levels", engine::Json::array()}};
  // The good level stands between the two bad ones: a refusal must not end the reading of the
  // list.
  for (const Level* level : {&colour5, &good, &colourMin}) remote["levels"].push_back(engine::ToJson(*level));

  Launch(5, GameScene::Build);
  sdk::RemoteConfig::DefaultInstance().ScriptFetch(sdk::FetchScript::Completed({{"level_database", remote.dump()}}));
  ASSERT_TRUE(RunUntil([&] { return OnHome(); }, 10.0f)) << _messages.str();
  ASSERT_TRUE(RunUntil([] { return tovan::FireBaseController::FireBaseRemoteReady(); }, 5.0f));
  ASSERT_TRUE(RunUntil([&] { return Controller().RemoteLevels().has_value(); }, 5.0f));
  ASSERT_TRUE(Controller().RemoteLevels()->levels.has_value());
  ASSERT_EQ(Controller().RemoteLevels()->levels->size(), 1u);
  EXPECT_EQ(Controller().RemoteLevels()->levels->front().id, good.id);
  for (const Level* level : {&colour5, &colourMin}) {
    // Builds the expected text from the level's own values; for the first it ends in "a vehicle
    // has colour 5 of 4".
    const std::string refused = "(id " + std::to_string(level->id) + ") refused, the local level serves: a vehicle " +
                                "has colour " + std::to_string(level->items[0].color) + " of 4";
    EXPECT_EQ(_log.Count(refused), 1) << refused;
  }

  // The id is passed as the number StartLevel takes, so the ids must agree with the places in the
  // shipped list.
  ASSERT_TRUE(Plays(colour5.id)) << _messages.str();
  EXPECT_EQ(Controller().CurrentLevel->items[0].color, shipped[0].items[0].color);
  ASSERT_TRUE(Plays(good.id)) << _messages.str();
  EXPECT_EQ(Controller().CurrentLevel->moves, 77);
  ASSERT_TRUE(Plays(colourMin.id)) << _messages.str();
  EXPECT_EQ(Controller().CurrentLevel->items[0].color, shipped[2].items[0].color);
  // Counted after all three levels were played, so 2 + 1 = 3 also shows that starting a refused
  // level logs no further problem.
  EXPECT_EQ(_log.Problems().size(), 3u) << "the two refusals and the notice that the list is in use, no more";
}

}  // namespace
}  // namespace Mobrix
