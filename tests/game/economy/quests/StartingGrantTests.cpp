// The starting grant over relaunches of the same data folder: given once per install, recorded even when held back,
// and left alone when switched off.
#include <memory>

#include <gtest/gtest.h>

#include "economy/quests/InitProduct.h"
#include "kernel/core/Kernel.h"
#include "kernel/data/ReactivePlayerData.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/RootScene.h"
#include "tests/support/kernel/PlayerFile.h"

namespace {

using tovan::Product;
using tovan::Quantity;

// Both switches default to false, so a plain Launch() lets the grant through, and a test names
// just the one it turns on.
struct GrantSwitches {
  bool notOnProduction = false;
  bool disable = false;
};

class StartingGrant : public testkit::EngineFixture {
 protected:
  /// A launch of the root scene with a starting grant of 50 gems and 20 coins, until the kernel is loaded.
  void Launch(GrantSwitches switches = {}) {
    // The new scene is built before the assignment releases the one from the previous launch. The
    // callback copies the switches, so it does not depend on the parameter's lifetime.
    scene = testkit::RootScene::Build([switches](testkit::RootScene& s) {
      auto* grant =
          engine::GameObject::Create("InitProduct", s.screenRoot->transform())->AddComponent<tovan::InitProduct>();
      grant->products = {Product(Quantity::Diamond, 50), Product(Quantity::Gold, 20)};
      grant->notOnProduction = switches.notOnProduction;
      grant->disable = switches.disable;
    });
    Step();
    // A fatal assertion in a helper returns from the helper alone, so the calling test still runs
    // its own checks after a failed launch.
    ASSERT_TRUE(tovan::Kernel::IsReady());
  }
  static tovan::ReactivePlayerData& Player() { return tovan::BaseFrameworkView::PlayerData(); }

  std::unique_ptr<testkit::RootScene> scene;
};

TEST_F(StartingGrant, IsGivenOnceOverRelaunches) {
  Launch();
  EXPECT_EQ(Player().gem.Value(), 50);
  EXPECT_EQ(Player().gold.Value(), 20);
  EXPECT_EQ(testkit::StoredPlayerCounter("gem"), 50) << "saved at once";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("init_product"), 1);
  // These are the second and third launches. A repeated grant would show as 100 gems and 40 coins.
  for (int launch = 0; launch < 2; ++launch) {
    Relaunch();
    Launch();
    EXPECT_EQ(Player().gem.Value(), 50) << "launch " << launch + 2 << " grants nothing";
    EXPECT_EQ(Player().gold.Value(), 20);
  }
}

TEST_F(StartingGrant, HeldBackItIsStillRecordedAndSwitchedOffItIsLeftAlone) {
  Launch({.notOnProduction = true});
  EXPECT_EQ(Player().gem.Value(), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("init_product"), 1) << "recorded though nothing was given";
  Relaunch();
  Launch();
  EXPECT_EQ(Player().gem.Value(), 0) << "the install had its start";

  // Removing the preference makes the install look new to the grant while the player's data stays
  // as it was, with 0 gems. The 50 gems at the end can therefore come from the last launch alone,
  // and the switched-off launch before it must not have used up the grant.
  engine::PlayerPrefs::DeleteKey("init_product");
  Relaunch();
  Launch({.disable = true});
  EXPECT_EQ(Player().gem.Value(), 0);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("init_product")) << "a switched-off grant leaves the preference alone";
  Relaunch();
  Launch();
  EXPECT_EQ(Player().gem.Value(), 50) << "the first launch that reaches it";
}

}  // namespace
