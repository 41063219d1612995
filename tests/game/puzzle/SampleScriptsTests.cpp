// The framework's inspector and animation samples: the one-cell level list edited through a working copy, and
// the character whose triggers are picked from lists by index.
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "game/puzzle/CharacterAnimationController2.h"
#include "game/puzzle/DisableShadowScript.h"
#include "game/puzzle/EditorSamples.h"
#include "game/puzzle/GameDeveloperViews.h"
#include "game/puzzle/ItemScreenShooterCapturer.h"
#include "game/puzzle/MyOutline.h"
#include "game/puzzle/SaveLoadLevelDatabaseSample.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/Animator.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/ui/Button.h"
#include "tests/support/EngineFixture.h"

namespace Mobrix {
namespace {

// Exercises several small components, each test building its own scene objects. The level list is
// loaded into a working copy, edited and saved back by index; the character turns an index into an
// animator trigger. A button click and an outline toggle are checked by their effect on mesh
// renderers across a hierarchy, and the remaining views by component lookup and default values.
class SampleScriptsTest : public testkit::EngineFixture {};

TEST_F(SampleScriptsTest, TheSampleLevelListLoadsCopiesAndSavesInPlaceOrAtTheEndOnly) {
  auto* sample = engine::GameObject::Create("Sample")->AddComponent<SaveLoadLevelDatabaseSample>();
  sample->testSaveLoadLevel.levelDatabase = {{tovan::Point(1, 2)}, {tovan::Point(3, 4)}};
  // Loading copies entry 1 into the working level, so the edit to its column below must not reach
  // the list until a save.
  sample->LoadLevel2(1);
  sample->testSaveLoadLevel.tempLevel.point.col = 9;
  EXPECT_EQ(sample->testSaveLoadLevel.levelDatabase[1].point, tovan::Point(3, 4)) << "the working copy is a copy";

  // The list holds two levels, so index 2 equals its length and appends. The next save overwrites
  // entry 0 with the same working copy, which leaves three levels with entry 1 untouched.
  EXPECT_TRUE(sample->SaveLevel2(2));
  EXPECT_TRUE(sample->SaveLevel2(0));
  // With three levels, 3 would still append; 4 would leave a gap, so it is refused and logged, as
  // is a negative index. Neither changes the list.
  EXPECT_FALSE(sample->SaveLevel2(4));
  EXPECT_FALSE(sample->SaveLevel2(-1));
  ASSERT_EQ(sample->Count(), 3);
  // The working copy began as (3, 4) and had its column set to 9, so both saved entries read (9,
  // 4).
  EXPECT_EQ(sample->testSaveLoadLevel.levelDatabase[0].point, tovan::Point(9, 4));
  EXPECT_EQ(sample->testSaveLoadLevel.levelDatabase[2].point, tovan::Point(9, 4));
  EXPECT_EQ(log().Problems(),
            (std::vector<std::string>{"SaveLevel: index 4 is outside the list of 3 levels (use 3 to append)",
                                      "SaveLevel: index -1 is outside the list of 3 levels (use 3 to append)"}));

  auto* drawer = engine::GameObject::Create("Drawer")->AddComponent<TestPropertyDrawer>();
  drawer->testSaveLoadLevel = sample->testSaveLoadLevel;
  // Entry 1 was never saved over, so playing it logs its original 3/4.
  drawer->PlayLevel(1);
  drawer->OnChanged("abc");
  EXPECT_EQ(log().Messages(engine::LogType::Log), (std::vector<std::string>{"3/4", "OnChangedabc"}));
  // Loading and playing throw on a bad index, unlike saving, which logs and returns false. The
  // last valid index here is 2.
  EXPECT_THROW(drawer->LoadLevel(3), std::out_of_range);
  EXPECT_THROW(drawer->PlayLevel(-1), std::out_of_range);
}

TEST_F(SampleScriptsTest, EachActionSetsTheTriggerItsListNamesAtTheIndex) {
  auto controller = std::make_shared<engine::AnimatorController>();
  // Every name used below is declared as a trigger parameter on the controller before the
  // character is given its animator.
  for (const char* name : {"idle", "run", "sprint", "attack", "die", "hit", "left", "right"})
    controller->parameters.push_back({name, engine::AnimatorControllerParameterType::Trigger});
  auto* object = engine::GameObject::Create("Character");
  auto* animator = object->AddComponent<engine::Animator>();
  animator->runtimeAnimatorController = controller;
  auto* character = object->AddComponent<CharacterAnimationController2>();
  character->triggerIdle = "idle";
  character->triggerRun = {"run", "sprint"};
  character->triggerAttack = {"attack"};
  character->triggerDie = {"die"};
  character->triggerOnHit = {"hit"};
  character->triggerTurnLeft = "left";
  character->triggerTurnRight = "right";
  character->Init(animator);

  // The second run entry is asked for before the first, so a character that ignored the index
  // would produce the wrong order below.
  character->Run(1);
  character->Run(0);
  character->Attack(0);
  character->Die(0);
  character->OnHit(0);
  character->TurnLeft();
  character->TurnRight();
  character->Idle();
  // The whole call list is compared, so an extra, missing or reordered trigger fails as well as a
  // wrong name.
  EXPECT_EQ(animator->calls(),
            (std::vector<std::string>{"SetTrigger sprint", "SetTrigger run", "SetTrigger attack", "SetTrigger die",
                                      "SetTrigger hit", "SetTrigger left", "SetTrigger right", "SetTrigger idle"}));
  // The run list has entries 0 and 1, so 2 is the first index past its end; a negative index is
  // rejected in the same way.
  EXPECT_THROW(character->Run(2), std::out_of_range);
  EXPECT_THROW(character->Attack(-1), std::out_of_range);
}

TEST_F(SampleScriptsTest, AClickTurnsShadowsOffOnEveryActiveMeshRendererOfTheScene) {
  auto* root = engine::GameObject::Create("Board");
  auto* near = root->AddComponent<engine::MeshRenderer>();
  // This renderer sits two levels below the root, so the click has to reach deeper than root
  // objects and their direct children.
  auto* deep = engine::GameObject::Create("Car", engine::GameObject::Create("Cars", root->transform())->transform())
                   ->AddComponent<engine::MeshRenderer>();
  auto* hiddenObject = engine::GameObject::Create("Spare");
  auto* hidden = hiddenObject->AddComponent<engine::MeshRenderer>();
  // The spare object is switched off before the click, and its renderer must keep casting shadows.
  hiddenObject->SetActive(false);
  auto* buttonObject = engine::GameObject::Create("Button");
  auto* button = buttonObject->AddComponent<engine::ui::Button>();
  buttonObject->AddComponent<DisableShadowScript>();
  // A step passes before the click, so the check that follows also shows that start-up alone
  // leaves shadows on.
  Step();
  EXPECT_EQ(near->shadowCastingMode, engine::ShadowCastingMode::On) << "nothing before the click";

  button->Click();
  EXPECT_EQ(near->shadowCastingMode, engine::ShadowCastingMode::Off);
  EXPECT_EQ(deep->shadowCastingMode, engine::ShadowCastingMode::Off);
  EXPECT_EQ(hidden->shadowCastingMode, engine::ShadowCastingMode::On);
}

TEST_F(SampleScriptsTest, TheOutlineToggleDrawsTheSharedOutlineAroundItsMeshesWhileOn) {
  // Made inactive so its settings are in place when the engine creates it, as a scene loads it.
  auto* settings = engine::GameObject::Create("Outline settings");
  settings->SetActive(false);
  auto* shared = settings->AddComponent<MyOutLineShared>();
  shared->outlineColor = engine::Color(1.0f, 0.5f, 0.0f, 1.0f);
  shared->outlineWidth = 3.0f;
  settings->SetActive(true);

  auto* car = engine::GameObject::Create("Car");
  auto* body = car->AddComponent<engine::MeshRenderer>();
  auto* roof = engine::GameObject::Create("Roof");
  // The roof is a child of the car, so the outline component on the car must reach child meshes as
  // well as the one on its own object.
  roof->transform()->SetParent(car->transform());
  auto* roofMesh = roof->AddComponent<engine::MeshRenderer>();
  auto* outline = car->AddComponent<MyOutline>();

  outline->OnChanged(true);
  for (engine::MeshRenderer* mesh : {body, roofMesh}) {
    // Width and colour come from the shared settings object; nothing was set on the outline
    // component itself.
    EXPECT_EQ(mesh->outlineWidth, 3.0f);
    EXPECT_EQ(mesh->outlineColor, engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
  }
  outline->OnChanged(false);
  // Zero width is how an outline is switched off, and the child has to be reset along with the
  // body.
  EXPECT_EQ(body->outlineWidth, 0.0f);
  EXPECT_EQ(roofMesh->outlineWidth, 0.0f);
}

TEST_F(SampleScriptsTest, TheDataOnlyViewsAreFoundAsTheKindsTheSceneLooksFor) {
  auto* tools = engine::GameObject::Create("Capture");
  auto* capturer = tools->AddComponent<ItemScreenShooterCapturer>();
  // Looking up by the base type must return the very same component, so the derivation matters and
  // not just the name.
  EXPECT_EQ(tools->GetComponent<AnimationSpriteSheetCapture>(), capturer);
  EXPECT_EQ(capturer->layer, "outline");

  auto* popups = engine::GameObject::Create("Popups");
  auto* achievement = popups->AddComponent<PopupLevelAchievement>();
  EXPECT_EQ(popups->GetComponent<tovan::BasePopup>(), achievement);
  // The two achievement popups are separate kinds: having one must not satisfy a search for the
  // other, even though the first is found as a base popup.
  EXPECT_EQ(popups->GetComponent<PopupStarAchievement>(), nullptr);

  AxleInfo axle;
  axle.leftWheel = tools->AddComponent<engine::WheelCollider>();
  EXPECT_EQ(axle.leftWheel->radius, 0.5f);
  // A freshly made axle does not drive its wheels until the flag is set.
  EXPECT_FALSE(axle.motor);
}

}  // namespace
}  // namespace Mobrix
