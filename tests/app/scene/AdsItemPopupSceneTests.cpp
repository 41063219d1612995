// The shop's video row offers coins for a rewarded video in the ad item popup over the shop, and the video pays the
// catalogue's coins; the row hides once today's videos are taken. The gems-for-coins entry, pressed without the
// coins, asks to buy more as every entry does.
#include <gtest/gtest.h>

#include "economy/rewards/AdsItemView.h"
#include "economy/rewards/PopupShowReward.h"
#include "economy/shop/PopupAdsItem.h"
#include "economy/shop/PopupShop.h"
#include "game/puzzle/MetaGameKeys.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "tests/app/scene/LaunchedScene.h"
#include "ui/dialogs/DialogMessage.h"

namespace Mobrix {
namespace {

// Each test reaches the open shop through LaunchToShop, presses the real buttons and lets RunUntil
// carry the game on until a condition holds or its seconds are spent. The first follows the video
// row through the ad item popup to the payout, the second fills the day's count and checks the
// row's own flag, and the third presses a gem pack with too little gold. Popups are recognised by
// their type or instance through Current().
class AdsItemPopupScene : public scenetest::LaunchedScene {
 protected:
  /// A run with the shop open on the home screen, past the popup manager's one-second guard.
  tovan::PopupShop* LaunchToShop() {
    Launch(3, GameScene::Build);
    EXPECT_TRUE(RunUntil([] { return OnHome(); }, 10.0f)) << _messages.str();
    // The condition is never true, so this spends the full 1.1 s, just over the guard's second.
    // The same wait after the shop opens lets the caller open the next popup straight away.
    RunUntil([] { return false; }, 1.1f);
    auto* shop = Screens().popupManager->Resolve<tovan::PopupShop>();
    EXPECT_TRUE(engine::GameObject::Find("ShopButton")->GetComponent<engine::ui::Button>()->Click());
    EXPECT_TRUE(RunUntil([&] { return Current() == shop; }, 2.0f));
    RunUntil([] { return false; }, 1.1f);
    return shop;
  }
  // The item itself must exist in the scene; a missing child gives null.
  static engine::ui::Button* ButtonOf(const char* item, const char* button) {
    engine::Transform* found = engine::GameObject::Find(item)->transform()->Find(button);
    return found ? found->gameObject()->GetComponent<engine::ui::Button>() : nullptr;
  }
};

TEST_F(AdsItemPopupScene, TheShopsVideoRowOffersCoinsForAVideoOverTheShop) {
  tovan::PopupShop* shop = LaunchToShop();
  tovan::ReactivePlayerData& player = tovan::BaseFrameworkView::PlayerData();
  const int gold = player.gold.Value();
  engine::GameObject* row = engine::GameObject::Find("VideoCoins");
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(shop->ads.size(), 1u) << "the shop's ad item";
  ASSERT_TRUE(row->GetComponent<engine::ui::Button>()->Click());
  ASSERT_TRUE(RunUntil([] { return dynamic_cast<tovan::PopupAdsItem*>(Current()) != nullptr; }, 2.0f));
  // The wait above succeeded only because Current() was of this type, so the static cast holds.
  auto* popup = static_cast<tovan::PopupAdsItem*>(Current());
  EXPECT_TRUE(Screens().popupManager->IsShowing(shop)) << "the shop stays under it";
  ASSERT_NE(popup->adsButton->AdsItem(), nullptr);
  EXPECT_EQ(popup->adsButton->AdsItem()->key, static_cast<int>(AdsItemKey::ShopGoldAds));
  EXPECT_EQ(player.gold.Value(), gold) << "nothing is paid by opening it";

  engine::ui::Button* watch = popup->adsButton->WatchAdsButton();
  ASSERT_TRUE(RunUntil([&] { return watch->interactable(); }, 5.0f)) << "a video is ready";
  ASSERT_TRUE(watch->Click());
  auto* reward = Screens().popupManager->Resolve<tovan::PopupShowReward>();
  // The reward popup has to be seen open before waiting for it to close: a lone wait for "not
  // showing" would succeed at once, before the payment.
  ASSERT_TRUE(RunUntil([&] { return reward->IsShowing(); }, 6.0f)) << _messages.str();
  ASSERT_TRUE(RunUntil([&] { return !reward->IsShowing(); }, 8.0f));
  // Exact equality also catches a double payment: from 500 gold the result must be 600, not 700.
  EXPECT_EQ(player.gold.Value(), gold + 100) << "the catalogue's coins for one video";
}

TEST_F(AdsItemPopupScene, TheShopsVideoRowHidesOnceTodaysVideosAreTaken) {
  tovan::PopupShop* shop = LaunchToShop();
  constexpr int kKey = static_cast<int>(AdsItemKey::ShopGoldAds);
  // The catalogue's three a day, all taken.
  tovan::BaseFrameworkView::DailyData().adsRewardTaken.Set(kKey, 3);
  // The count was written straight into the daily data, so the test itself asks the shop to look
  // at it again.
  shop->CheckHideItem();
  // activeSelf reads the row's own flag, so a hidden parent could not make this pass.
  EXPECT_FALSE(engine::GameObject::Find("PopupShop")->transform()->Find("VideoCoins")->gameObject()->activeSelf());
}

TEST_F(AdsItemPopupScene, AnUnaffordableGemPackAsksToBuyMoreCoins) {
  LaunchToShop();
  // The test relies on the pack costing more than 10 gold.
  tovan::BaseFrameworkView::PlayerData().gold.SetValue(10);
  ASSERT_TRUE(ButtonOf("ShopItem_PackageGem2", "BuyButton")->Click());
  // Half a second gives a popup time to appear; checked right after the click, its absence would
  // prove little.
  RunUntil([] { return false; }, 0.5f);
  EXPECT_EQ(dynamic_cast<tovan::PopupAdsItem*>(Current()), nullptr) << "no video is offered for it";
  engine::GameObject* dialog = engine::GameObject::Find("DialogMessage");
  ASSERT_TRUE(dialog && dialog->activeSelf()) << "the game's not-enough question";
  auto* message = dialog->GetComponent<tovan::DialogMessage>();
  EXPECT_EQ(message->txtMessage->text(), "You don't have enough gold. Do you want to buy more?");
}

}  // namespace
}  // namespace Mobrix
