// The developer's walk through a range of levels: each level is started, checked and reported, on a copy of the
// player's data folder so the player's own saved level stays as it was.
#include <filesystem>
#include <system_error>

#include <gtest/gtest.h>

#include "game/puzzle/AutomationTestScript.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/Files.h"
#include "tests/app/game/puzzle/PuzzleScene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#if defined(TOVAN_DEVELOPER_BUILD)

namespace Mobrix {
namespace {

using testing::PuzzleScene;

class AutomationTestScriptTest : public testkit::EngineFixture {
 protected:
  // The walk's copy lies beside the test's data folder, which the fixture removes: the copy goes with it.
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(dataPath() + AutomationTestScript::kCopySuffix, ignored);
    EngineFixture::TearDown();
  }
};

TEST_F(AutomationTestScriptTest, WalksTheRangeReportingEachLevelOnACopyOfThePlayersData) {
  const Level free = PuzzleScene::MakeLevel({PuzzleScene::Vehicle(1, 1, 0)});
  const Level boxed = PuzzleScene::MakeLevel(
      {PuzzleScene::Vehicle(2, 2, 1), PuzzleScene::Blocker(3.4f, 2), PuzzleScene::Blocker(0.6f, 2)});
  std::unique_ptr<PuzzleScene> scene = PuzzleScene::Build({free, boxed, free, free});
  RunFrames(2);
  const std::string playerPath = engine::Application::persistentDataPath();
  const std::string playerFile = playerPath + "/ReactivePlayerData.json";
  const std::optional<std::string> before = engine::Files::ReadAllText(playerFile);

  auto& script = *engine::GameObject::Create("Automation")->AddComponent<AutomationTestScript>();
  script.fromTo = {0, 2};
  script.delay = 0.5f;
  testkit::LogCapture log;
  script.LogCustom();
  EXPECT_TRUE(script.Running());
  EXPECT_NE(engine::Application::persistentDataPath(), playerPath);
  RunFor(3 * (AutomationTestScript::kValidateAfter + 0.5f) + 0.5f);

  EXPECT_FALSE(script.Running());
  EXPECT_EQ(log.Count("<color='green'> level is ok </color>"), 3);
  // Level starts log other errors in this scene (remote values it lacks); only the board checks matter here.
  std::vector<std::string> checks;
  for (const std::string& line : log.Messages(engine::LogType::Error))
    if (line.find("not valid") != std::string::npos) checks.push_back(line);
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(checks[0].rfind("this level 1 not valid : unmovable on", 0), 0u) << checks[0];
  EXPECT_EQ(engine::Application::persistentDataPath(), playerPath) << "the player's folder is back once done";
  EXPECT_EQ(engine::Files::ReadAllText(playerFile), before) << "the walk saved only into the copy";
  EXPECT_TRUE(engine::Files::Exists(playerPath + AutomationTestScript::kCopySuffix + "/ReactivePlayerData.json"));
}

TEST_F(AutomationTestScriptTest, DisablingStopsTheWalkAndGivesTheFolderBack) {
  std::unique_ptr<PuzzleScene> scene = PuzzleScene::Build({PuzzleScene::MakeLevel({PuzzleScene::Vehicle(1, 1, 0)})});
  RunFrames(2);
  const std::string playerPath = engine::Application::persistentDataPath();
  auto& script = *engine::GameObject::Create("Automation")->AddComponent<AutomationTestScript>();
  script.fromTo = {0, 0};
  testkit::LogCapture log;
  script.LogCustom();
  RunFor(0.5f);
  script.gameObject()->SetActive(false);
  RunFor(3.0f);
  EXPECT_FALSE(script.Running());
  EXPECT_EQ(log.Count("<color='green'> level is ok </color>"), 0);
  EXPECT_EQ(engine::Application::persistentDataPath(), playerPath);
}

}  // namespace
}  // namespace Mobrix

#endif
