// Action scripts in the running game: a grant pays the player and survives a relaunch, and a once-only panel
// shows on the first run and stays hidden on the next.
#include <gtest/gtest.h>

#include "animation/actions/ShowingOnceScript.h"
#include "app/scene/GameScene.h"
#include "economy/rewards/ActionScriptAddProduct.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/GameObject.h"
#include "tests/app/scene/LaunchedScene.h"
#include "ui/screens/BaseScreen.h"

namespace Mobrix {
namespace {

class ActionScriptsInScene : public scenetest::LaunchedScene {
 protected:
  void Relaunch() {
    Launch(11, GameScene::Build);
    ASSERT_TRUE(RunUntil([&] { return OnHome(); }, 10.0f)) << _messages.str();
  }
  /// A once-only panel on the home screen.
  static tovan::ShowingOnceScript* AddOncePanel() {
    engine::ConstructionScope scope;
    auto* panel = engine::GameObject::Create("WelcomePanel", Screens().CurrentScreen()->transform());
    auto* once = panel->AddComponent<tovan::ShowingOnceScript>();
    once->key = "welcome_panel_shown";
    return once;
  }
  static int Gold() { return tovan::BaseFrameworkView::PlayerData().gold.Value(); }
};

TEST_F(ActionScriptsInScene, AGrantIsKeptAcrossARelaunchAndAOncePanelShowsOnlyOnTheFirstRun) {
  Relaunch();
  const int before = Gold();
  tovan::ActionScriptAddProduct* grant = nullptr;
  {
    engine::ConstructionScope scope;
    grant = engine::GameObject::Create("Gift", Screens().CurrentScreen()->transform())
                ->AddComponent<tovan::ActionScriptAddProduct>();
    grant->products = {tovan::Product(tovan::Quantity::Gold, 40)};
    grant->delay = 0.5f;
  }
  grant->StartAction();
  EXPECT_EQ(Gold(), before);
  ASSERT_TRUE(RunUntil([&] { return Gold() == before + 40; }, 2.0f));
  EXPECT_TRUE(AddOncePanel()->gameObject()->activeSelf());

  Relaunch();
  EXPECT_EQ(Gold(), before + 40);
  EXPECT_FALSE(AddOncePanel()->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Mobrix
