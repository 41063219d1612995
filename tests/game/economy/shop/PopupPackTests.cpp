// The pack popup: it shows the pack selected last, does nothing when no pack was ever selected, counts each show for
// the launch and closes through the shown pack's own animators.
#include <gtest/gtest.h>

#include "economy/shop/PopupPack.h"
#include "economy/shop/PopupPackItem.h"
#include "kernel/data/ReactiveSessionData.h"
#include "tests/game/economy/rewards/RewardScene.h"
#include "ui/popups/PopupManager.h"

namespace economytest {
namespace {

// Puts two packs, with keys 4 and 5, into a pack popup and drives it by key. Showing a key selects
// the matching item, and the selection stays until another known key replaces it, so a test's
// earlier calls decide what an unknown key does. The popup and its items start hidden, which lets
// the tests see exactly which one a show brings up.
class PackPopup : public RewardScene {
 protected:
  void Configure(testkit::RootScene& s) override {
    pack = AddPopup<tovan::PopupPack>(s, "PopupPack");
    pack->gameObject()->SetActive(false);
    for (int key : {4, 5}) {
      tovan::ShopItem item;
      item.price =
          tovan::ShopPrice(tovan::Product(tovan::Quantity::Gold, 10), tovan::ShopStock{key, tovan::StockType::None, 0});
      item.products = {tovan::Product(tovan::Quantity::Diamond, key)};
      s.shop->shopItems.push_back(item);
      auto* view = AddChild<tovan::PopupPackItem>(pack, "Pack" + std::to_string(key));
      view->key = key;
      view->gameObject()->SetActive(false);
      pack->items.emplace_back(view);
    }
  }
  tovan::PopupPack* pack = nullptr;
};

TEST_F(PackPopup, WithoutAnyPackSelectedAShowDoesNothing) {
  // 9 matches neither pack and nothing was selected before, so there is no earlier selection to
  // fall back on.
  pack->ShowPack(9);
  // Time runs before the check so that a show that only starts later would still be caught.
  RunFor(1.0f);
  EXPECT_FALSE(pack->IsShowing());
  EXPECT_EQ(scene->popupManager->GetCurrentPopup(), nullptr);
}

TEST_F(PackPopup, AShowPresentsTheSelectedPackAndCountsItForTheLaunch) {
  pack->ShowPack(5);
  RunFor(1.0f);
  ASSERT_TRUE(pack->IsShowing());
  EXPECT_EQ(pack->Current(), pack->items[1].Get());
  EXPECT_TRUE(pack->items[1]->gameObject()->activeSelf());
  EXPECT_FALSE(pack->items[0]->gameObject()->activeSelf());
  // The launch's count is kept per pack key and goes from 0 to 1 with this show.
  EXPECT_EQ(tovan::BaseFrameworkView::SessionData().packShowed[5], 1);
  EXPECT_TRUE(pack->Exist(4));
  EXPECT_FALSE(pack->Exist(9));

  // The close starts at the item, not the popup, and has to travel up to it.
  pack->items[1]->OnCloseAction();
  RunFor(1.5f);
  EXPECT_FALSE(pack->IsShowing()) << "the pack's close closes the popup";
  // The null result is the only sign that the key was unknown, because Current still returns pack
  // 5.
  EXPECT_EQ(pack->SetPack(9), nullptr);
  EXPECT_EQ(pack->Current(), pack->items[1].Get()) << "an unknown key keeps the last selection";
}

}  // namespace
}  // namespace economytest
