// The lookups by which the widgets, animators and bindings reach the scene's screen root and game without knowing
// their types: each answers with the root view's own part, and none once that part is gone.
#include <gtest/gtest.h>

#include "animation/base/IGameValues.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/RootScene.h"
#include "widgets/screen/IScreenSpace.h"

namespace gametest {

class SceneLookups : public testkit::EngineFixture {};

TEST_F(SceneLookups, EachAnswersWithTheRootViewsPartAndNoneOnceItIsGone) {
  auto scene = testkit::RootScene::Build();
  Step();
  EXPECT_EQ(tovan::IScreenSpace::Current(), static_cast<tovan::IScreenSpace*>(scene->screenRoot));
  EXPECT_EQ(tovan::IGameValues::Current(), static_cast<tovan::IGameValues*>(scene->gameController));
  EXPECT_EQ(tovan::IGameValues::CurrentComponent(), scene->gameController);

  engine::Object::DestroyImmediate(scene->screenRoot->gameObject());
  engine::Object::DestroyImmediate(scene->gameController->gameObject());
  EXPECT_EQ(tovan::IScreenSpace::Current(), nullptr);
  EXPECT_EQ(tovan::IGameValues::Current(), nullptr);
  EXPECT_EQ(tovan::IGameValues::CurrentComponent(), nullptr);
}

TEST_F(SceneLookups, TheGamesLevelUnlocksComeFromItsTuningAndAreNoneWithout) {
  auto scene = testkit::RootScene::Build();
  Step();
  // The test controller has no tuning asset.
  EXPECT_EQ(tovan::IGameValues::Current()->LevelUnlocks(), nullptr);
}

}  // namespace gametest
