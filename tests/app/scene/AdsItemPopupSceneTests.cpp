// The shop's gems-for-coins entry, pressed without the coins, offers coins for a rewarded video in the ad item
// popup over the shop; the video pays the catalogue's coins.
#include <gtest/gtest.h>

#include "economy/rewards/AdsItemView.h"
#include "economy/rewards/PopupShowReward.h"
#include "economy/shop/PopupAdsItem.h"
#include "economy/shop/PopupShop.h"
#include "game/puzzle/MetaGameKeys.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "tests/app/scene/LaunchedScene.h"

namespace Mobrix {
namespace {

class AdsItemPopupScene : public scenetest::LaunchedScene {
 protected:
  static tovan::BasePopup* Current() { return Screens().popupManager->GetCurrentPopup(); }
  static engine::ui::Button* ButtonOf(const char* item, const char* button) {
    engine::Transform* found = engine::GameObject::Find(item)->transform()->Find(button);
    return found ? found->gameObject()->GetComponent<engine::ui::Button>() : nullptr;
  }
};

TEST_F(AdsItemPopupScene, AnUnaffordableGemPackOffersCoinsForAVideoOverTheShop) {
  Launch(3, GameScene::Build);
  ASSERT_TRUE(RunUntil([] { return OnHome(); }, 10.0f)) << _messages.str();
  RunUntil([] { return false; }, 1.1f);
  auto* shop = Screens().popupManager->Resolve<tovan::PopupShop>();
  ASSERT_TRUE(engine::GameObject::Find("ShopButton")->GetComponent<engine::ui::Button>()->Click());
  ASSERT_TRUE(RunUntil([&] { return Current() == shop; }, 2.0f));
  RunUntil([] { return false; }, 1.1f);

  tovan::ReactivePlayerData& player = tovan::BaseFrameworkView::PlayerData();
  player.gold.SetValue(10);
  ASSERT_TRUE(ButtonOf("ShopItem_PackageGem2", "BuyButton")->Click());
  ASSERT_TRUE(RunUntil([] { return dynamic_cast<tovan::PopupAdsItem*>(Current()) != nullptr; }, 2.0f));
  auto* popup = static_cast<tovan::PopupAdsItem*>(Current());
  EXPECT_TRUE(Screens().popupManager->IsShowing(shop)) << "the shop stays under it";
  ASSERT_NE(popup->adsButton->AdsItem(), nullptr);
  EXPECT_EQ(popup->adsButton->AdsItem()->key, static_cast<int>(AdsItemKey::ShopGoldAds));
  EXPECT_EQ(player.gold.Value(), 10) << "nothing is bought";

  engine::ui::Button* watch = popup->adsButton->WatchAdsButton();
  ASSERT_TRUE(RunUntil([&] { return watch->interactable(); }, 5.0f)) << "a video is ready";
  ASSERT_TRUE(watch->Click());
  auto* reward = Screens().popupManager->Resolve<tovan::PopupShowReward>();
  ASSERT_TRUE(RunUntil([&] { return reward->IsShowing(); }, 6.0f)) << _messages.str();
  ASSERT_TRUE(RunUntil([&] { return !reward->IsShowing(); }, 8.0f));
  EXPECT_EQ(player.gold.Value(), 110) << "the catalogue's coins for one video";
}

}  // namespace
}  // namespace Mobrix
