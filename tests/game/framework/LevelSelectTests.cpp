// The level-select list: an item's buttons, bindings and click action, and the tiles game's list on its screen, whose
// pools adopt the copy placed in the scene and whose unlocked items start their level.
#include <vector>

#include <gtest/gtest.h>

#include "economy/meta/LevelSelect.h"
#include "game/framework/LevelSelector.h"
#include "kernel/data/ReactivePlayerData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/binding/BindingDoubles.h"
#include "tests/game/framework/GameScene.h"
#include "ui/screens/LevelSelectScreen.h"

namespace gametest {
namespace {

using tovan::LevelSelect;
using tovan::LevelSelectState;

/// Fills `object` as the level-select item of the list's template: two buttons and one recording binding per kind.
LevelSelect* MakeItem(engine::GameObject& object) {
  // Both the item placed in the scene and the list's template are filled here, so an adopted item
  // and a copied one have the same buttons and bindings.
  LevelSelect* item = object.AddComponent<LevelSelect>();
  for (int i = 0; i < 2; ++i) {
    item->btns.emplace_back(
        engine::GameObject::Create("Button", object.transform())->AddComponent<engine::ui::Button>());
  }
  // The lambda holds the object by reference, which is fine because it is called only before this
  // function returns.
  auto binding = [&object](const char* name) {
    return engine::Ref<tovan::IndexBindingScript>(
        engine::GameObject::Create(name, object.transform())->AddComponent<bindingtest::Shown>());
  };
  item->levelBindings = {binding("Level")};
  item->starBindings = {binding("Stars")};
  item->stateBindings = {binding("State")};
  return item;
}

std::vector<int> Values(const std::vector<engine::Ref<tovan::IndexBindingScript>>& bindings) {
  // Reads the first binding alone. The cast relies on MakeItem having put a Shown there, and at()
  // throws if the list is empty.
  return static_cast<bindingtest::Shown*>(bindings.at(0).Get())->values;
}

class LevelSelectItemTest : public testkit::EngineFixture {
 protected:
  LevelSelect* Make() {
    // The scope covers the whole assembly, so the buttons and bindings are in place when it closes
    // on return.
    engine::ConstructionScope scope;
    return MakeItem(*engine::GameObject::Create("LevelSelect"));
  }
};

TEST_F(LevelSelectItemTest, EachSetterReachesOnlyItsOwnBindings) {
  LevelSelect* item = Make();
  item->SetLevel(4);
  EXPECT_EQ(Values(item->levelBindings), std::vector<int>{4});
  EXPECT_EQ(item->Level(), 4);
  item->SetStar(2);
  item->Setup(LevelSelectState::Unlocked | LevelSelectState::Passed);
  EXPECT_EQ(Values(item->starBindings), std::vector<int>{2});
  // The flags reach the binding as one number: Unlocked and Passed together are 6.
  EXPECT_EQ(Values(item->stateBindings), std::vector<int>{6});
  EXPECT_EQ(Values(item->levelBindings), std::vector<int>{4}) << "stars and state leave the level shown alone";
  EXPECT_EQ(item->State(), LevelSelectState::Unlocked | LevelSelectState::Passed);
  item->SetReadyToUnlock(true);
  EXPECT_EQ(item->readyToUnlock.Value(), 1);
  EXPECT_TRUE(item->ReadyToUnlock());
}

TEST_F(LevelSelectItemTest, EveryButtonRunsTheClickActionWithTheItemAndWithoutOneClicksAreIgnored) {
  LevelSelect* item = Make();
  // Nothing is subscribed yet, so these clicks must pass without a logged problem.
  item->btns[0]->Click();
  item->btns[1]->Click();
  EXPECT_TRUE(log().Problems().empty());

  std::vector<LevelSelect*> clicked;
  // The action receives the item and not the button, so clicking either button records the same
  // pointer.
  item->onClick += [&clicked](LevelSelect* select) { clicked.push_back(select); };
  item->btns[1]->Click();
  item->btns[0]->Click();
  EXPECT_EQ(clicked, (std::vector<LevelSelect*>{item, item}));
}

/// The tiles game with its level list on a level-select screen, one item placed under the list's container.
class LevelSelectorTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The list is added through the build function, which runs after the home and play screens are
    // listed, so this screen joins them instead of being overwritten.
    Build([this](testkit::RootScene& s) {
      engine::Transform* ui = s.screenRoot->transform();
      screen =
          engine::ui::RectTransform::Create("LevelSelect", ui)->gameObject()->AddComponent<tovan::LevelSelectScreen>();
      screen->gameObject()->SetActive(false);
      selector = engine::GameObject::Create("Selector", screen->transform())->AddComponent<tiles::TileLevelSelector>();
      selector->game = static_cast<tiles::TileGame*>(s.gameController);
      engine::Transform* container = engine::GameObject::Create("Items", selector->transform())->transform();
      // This item is created under the container that the pool is given below, which is what lets
      // the pool adopt it instead of making one more copy.
      placed = MakeItem(*engine::GameObject::Create("Placed", container));
      selector->selects.container = container;
      selector->selects.templates.emplace_back(
          engine::Prefab("LevelSelect", [](engine::GameObject& root) { MakeItem(root); }));
      screen->dependencies = {selector};
      s.screenRoot->screens.emplace_back(screen);
    });
    Load();
    Player().tutorialStep = -1;
  }
  static tovan::ReactivePlayerData& Player() { return tovan::BaseFrameworkView::PlayerData(); }
  // Only one template is added, so its pool is the one at index 0.
  tovan::Pool<LevelSelect>& Pool() const { return selector->selects.PoolAt(0); }
  LevelSelect* Item(int index) const { return Pool().Item(index); }
  void ShowList() { root().screenRoot->Show(screen, false); }

  tovan::LevelSelectScreen* screen = nullptr;
  tiles::TileLevelSelector* selector = nullptr;
  LevelSelect* placed = nullptr;
};

TEST_F(LevelSelectorTest, ThePlacedItemJoinsPoolZeroAndServesFirstAndReturnedItemsAreReusedAtOnce) {
  ShowList();
  // The fixture's level list has eight entries, ids 0 to 7.
  ASSERT_EQ(Pool().Count(), 8) << "one item per level of the list";
  EXPECT_EQ(Item(0), placed);
  EXPECT_EQ(Pool().All().size(), 8u);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Item(i)->Level(), i);
  EXPECT_LE(Pool().CheckTime(), 0.0f);

  // Leaving the screen returns the items to the pool. The second show has to take those eight
  // back, so the total number of items must not grow.
  root().screenRoot->Show(homeScreen, false);
  ShowList();
  EXPECT_EQ(Pool().Count(), 8);
  EXPECT_EQ(Pool().All().size(), 8u) << "no new copies for a second show";
}

TEST_F(LevelSelectorTest, ItemsShowTheUnlockRuleAndStars) {
  // The progress is set before the list is shown. With current level 3, item 1 is already passed,
  // item 3 is the current one and item 4 is still locked.
  Player().currentLevel.SetValue(3);
  Player().levelProgress.Set(1, 2);
  // Five days make item 5 ready to unlock but not item 4, so the flag does not simply cover each
  // level up to the day count.
  Player().days = 5;
  ShowList();
  EXPECT_EQ(Item(1)->State(), LevelSelectState::Unlocked | LevelSelectState::Passed);
  EXPECT_EQ(Item(3)->State(), LevelSelectState::Unlocked | LevelSelectState::Current);
  EXPECT_EQ(Item(4)->State(), LevelSelectState::Locked);
  // The binding records each value it receives, so the last one is what the item shows now.
  EXPECT_EQ(Values(Item(1)->starBindings).back(), 2);
  EXPECT_TRUE(Item(5)->ReadyToUnlock());
  EXPECT_FALSE(Item(4)->ReadyToUnlock());
}

TEST_F(LevelSelectorTest, AClickOnAnUnlockedItemStartsItsLevelAndALockedOneDoesNothing) {
  Player().currentLevel.SetValue(3);
  ShowList();
  // Item 6 lies beyond current level 3. The frames that follow give a wrongly started game time to
  // show itself before the checks.
  Item(6)->btns[0]->Click();
  RunFor(0.25f);
  EXPECT_EQ(Player().CurrentLevel(), 3);
  EXPECT_FALSE(game().isInGame);

  // Level 2 is already passed and can be played again, which moves the player's current level back
  // from 3 to 2. The second button is used here, as both run the same action.
  Item(2)->btns[1]->Click();
  RunFor(0.25f);
  EXPECT_EQ(Player().CurrentLevel(), 2);
  // The level is optional, so its presence is asserted before the id is read.
  ASSERT_TRUE(game().CurrentLevel.has_value());
  EXPECT_EQ(game().CurrentLevel->id, 2);
  EXPECT_TRUE(game().isInGame);
  EXPECT_EQ(root().screenRoot->CurrentScreen(), playScreen);
}

}  // namespace
}  // namespace gametest
