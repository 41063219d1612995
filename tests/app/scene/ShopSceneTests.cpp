// The shop in the running game: the home screen's shop button opens the shop, where coins come from a watched
// (simulated) rewarded video, gems from the simulated store and from coins, and boosters from coins; each counter
// counts up and the player file holds it.
#include <string>

#include <gtest/gtest.h>

#include "economy/rewards/PopupShowReward.h"
#include "economy/shop/PopupShop.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/sdk/Store.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/purchases/BasePurchaser.h"
#include "tests/app/scene/LaunchedScene.h"
#include "tests/support/kernel/PlayerFile.h"
#include "ui/popups/PopupManager.h"

namespace Mobrix {
namespace {

class ShopScene : public scenetest::LaunchedScene {
 protected:
  static tovan::ReactivePlayerData& Player() { return tovan::BaseFrameworkView::PlayerData(); }
  static engine::ui::Button* ButtonOf(const std::string& item, const std::string& button) {
    engine::GameObject* view = engine::GameObject::Find(item);
    engine::Transform* child = view ? view->transform()->Find(button) : nullptr;
    return child ? child->gameObject()->GetComponent<engine::ui::Button>() : nullptr;
  }
  /// Presses `button` of shop entry `item`, then waits for the reward popup to come and go.
  bool Press(const std::string& item, const std::string& button, float seconds) {
    engine::ui::Button* press = ButtonOf(item, button);
    if (!press || !RunUntil([&] { return press->interactable(); }, seconds) || !press->Click()) return false;
    auto* reward = Screens().popupManager->Resolve<tovan::PopupShowReward>();
    return RunUntil([&] { return reward->IsShowing(); }, seconds) &&
           RunUntil([&] { return !reward->IsShowing(); }, 8.0f);
  }
};

TEST_F(ShopScene, TheShopButtonOpensTheShopWhereCoinsGemsAndBoostersAreBought) {
  Launch(3, GameScene::Build);
  ASSERT_TRUE(RunUntil([] { return OnHome(); }, 10.0f)) << _messages.str();
  auto* shop = Screens().popupManager->Resolve<tovan::PopupShop>();
  ASSERT_NE(shop, nullptr);
  engine::ui::Button* shopButton = engine::GameObject::Find("ShopButton")->GetComponent<engine::ui::Button>();
  ASSERT_TRUE(shopButton->Click());
  ASSERT_TRUE(RunUntil([&] { return Screens().popupManager->GetCurrentPopup() == shop; }, 2.0f));

  const int gold = Player().gold.Value();
  ASSERT_TRUE(Press("ShopItem_PackageGem2", "WatchButton", 5.0f)) << _messages.str();
  EXPECT_EQ(Player().gold.Value(), gold + 50) << "coins for a video";
  ASSERT_TRUE(Press("ShopItem_PackageGem2", "WatchButton", 5.0f)) << _messages.str();
  ASSERT_EQ(Player().gold.Value(), gold + 100);

  const int gems = Player().gem.Value();
  ASSERT_TRUE(Press("ShopItem_PackageGem1", "BuyButton", 5.0f)) << _messages.str();
  EXPECT_EQ(Player().gem.Value(), gems + 100) << "gems on the store";

  const int undo = Player().GetCustomProperty(0).Value();
  ASSERT_TRUE(Press("ShopItem_BuyBooster0", "BuyButton", 5.0f)) << _messages.str();
  EXPECT_EQ(Player().gold.Value(), gold) << "a booster for 100 coins";
  EXPECT_EQ(Player().GetCustomProperty(0).Value(), undo + 1);

  Player().gold.SetValue(200);
  ASSERT_TRUE(Press("ShopItem_PackageGem2", "BuyButton", 5.0f)) << _messages.str();
  EXPECT_EQ(Player().gold.Value(), 0);
  EXPECT_EQ(Player().gem.Value(), gems + 120) << "gems for coins";
  EXPECT_EQ(testkit::StoredPlayerCounter("gem"), gems + 120);
  EXPECT_EQ(testkit::StoredPlayerCounter("gold"), 0);
}

// The store's screen is up when the shop goes away with the item that bought: the purchase the store then reports is
// granted all the same, once, marked granted with the grant and confirmed with the store.
TEST_F(ShopScene, AStorePurchaseWhoseBuyingViewWasDestroyedMeanwhileIsGrantedOnce) {
  Launch(3, GameScene::Build);
  ASSERT_TRUE(RunUntil([] { return OnHome(); }, 10.0f)) << _messages.str();
  engine::ui::Button* shopButton = engine::GameObject::Find("ShopButton")->GetComponent<engine::ui::Button>();
  ASSERT_TRUE(shopButton->Click());
  auto* shop = Screens().popupManager->Resolve<tovan::PopupShop>();
  ASSERT_TRUE(RunUntil([&] { return Screens().popupManager->GetCurrentPopup() == shop; }, 2.0f));
  const int gems = Player().gem.Value();
  ASSERT_TRUE(RunUntil([] { return tovan::BasePurchaser::IsInitialized(); }, 5.0f)) << "the store has started";
  engine::ui::Button* buy = ButtonOf("ShopItem_PackageGem1", "BuyButton");
  ASSERT_TRUE(buy && RunUntil([&] { return buy->interactable(); }, 5.0f) && buy->Click());
  const auto storeScreenUp = [] {
    for (const std::string& call : sdk::Store::Calls()) {
      if (call.rfind("InitiatePurchase", 0) == 0) return true;
    }
    return false;
  };
  ASSERT_TRUE(RunUntil(storeScreenUp, 3.0f)) << _messages.str();
  engine::Object::Destroy(engine::GameObject::Find("ShopItem_PackageGem1"));
  RunUntil([] { return false; }, 3.0f);
  ASSERT_EQ(engine::GameObject::Find("ShopItem_PackageGem1"), nullptr);
  EXPECT_EQ(Player().gem.Value(), gems + 100) << _messages.str();
  EXPECT_EQ(testkit::StoredPlayerCounter("gem"), gems + 100);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("iap_granted_SIM-1"), 1);
  EXPECT_TRUE(sdk::Store::Unfinished().empty()) << "confirmed once saved";

  Launch(3, GameScene::Build);
  ASSERT_TRUE(RunUntil([] { return OnHome(); }, 10.0f)) << _messages.str();
  EXPECT_EQ(Player().gem.Value(), gems + 100) << "granted once";
}

}  // namespace
}  // namespace Mobrix
