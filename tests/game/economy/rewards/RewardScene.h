// RewardScene: the application root with two popup levels and the economy's popups, laid out as a scene file would:
// the single- and several-product reward popups with their claim buttons and reward views, the offer popup with one
// offer view, a home screen, and a dialog host with the currency dialog.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/rewards/PopupShowReward.h"
#include "economy/rewards/PopupShowRewards.h"
#include "economy/rewards/RewardView.h"
#include "economy/shop/PopupOffer.h"
#include "economy/shop/PopupShop.h"
#include "kernel/core/Kernel.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/RootScene.h"
#include "tests/support/kernel/PlayerFile.h"
#include "ui/dialogs/DialogAddCurrency.h"
#include "ui/dialogs/DialogController.h"
#include "ui/screens/HomeScreen.h"

namespace economytest {

// Builds a whole application root in SetUp, steps it once and gives the player a saved 100 gold,
// so that a test starts from a running game. A derived fixture adds its shop items, offers and
// popups by overriding Configure, which runs as the last part of the build, and changes player
// data only after RewardScene::SetUp has returned. AddPopup and AddChild create the objects, and
// the raw pointers to them stay valid as long as the scene keeps those objects.
class RewardScene : public testkit::EngineFixture {
 public:
  static constexpr int kOfferKey = 100;

  static tovan::ReactivePlayerData& Player() { return tovan::BaseFrameworkView::PlayerData(); }
  /// A stored reactive counter of the player file.
  static int Stored(const char* field) { return testkit::StoredPlayerCounter(field); }

 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The scene member is assigned from Build's result, so code in this callback, Configure
    // included, works on the s it is given.
    scene = testkit::RootScene::Build([this](testkit::RootScene& s) {
      engine::Transform* under = s.screenRoot->transform();
      for (int i = 0; i < 2; ++i) {
        tovan::PopupManagerLevel level;
        level.container = engine::ui::RectTransform::Create("Level" + std::to_string(i), under);
        s.popupManager->levels.push_back(std::move(level));
      }
      single = AddPopup<tovan::PopupShowReward>(s, "PopupShowReward");
      single->claimButton = single->gameObject()->AddComponent<engine::ui::Button>();
      single->productView = AddChild<tovan::RewardView>(single, "Product");
      single->productByAdsView = AddChild<tovan::RewardView>(single, "ProductByAds");
      multi = AddPopup<tovan::PopupShowRewards>(s, "PopupShowRewards");
      multi->claimButton = multi->gameObject()->AddComponent<engine::ui::Button>();
      // Two views let the several-product popup show two rewards side by side.
      for (const char* name : {"Reward0", "Reward1"})
        multi->rewardViews.emplace_back(AddChild<tovan::RewardView>(multi, name));
      offers = AddPopup<tovan::PopupOffer>(s, "PopupOffer");
      offerView = AddChild<tovan::GetShopItemView>(offers, "SpecialOffer");
      // The only offer the popup has a view for, unless a derived fixture appends more.
      offerView->key = kOfferKey;
      // This replaces the whole list. Configure comes later, so what an override appends is kept.
      offers->offers = {offerView};
      shop = AddPopup<tovan::PopupShop>(s, "PopupShop");
      home = engine::ui::RectTransform::Create("Home", under)->gameObject()->AddComponent<tovan::HomeScreen>();
      s.screenRoot->screens.emplace_back(home);
      dialogs = engine::GameObject::Create("Dialogs", under)->AddComponent<tovan::DialogController>();
      dialogs->dialogContainer = dialogs->transform();
      s.screenRoot->dialogController = dialogs;
      currency = engine::GameObject::Create("Currency", dialogs->transform())->AddComponent<tovan::DialogAddCurrency>();
      // The dialog starts hidden, so that one seen in a test was opened by the code under test.
      currency->gameObject()->SetActive(false);
      s.ads->countDownFirstTime = 0;
      // Called last so that an override can already use single, offers, dialogs and the other
      // members set above.
      Configure(s);
    });
    // The step comes before the check because player data is used right after it and needs a ready
    // kernel.
    Step();
    ASSERT_TRUE(tovan::Kernel::IsReady());
    // The starting balance the shop tests count from: a price of 30 leaves 70. Saving it makes the
    // player file agree with memory before the test begins.
    Player().gold.SetValue(100);
    ASSERT_TRUE(Player().Save());
  }
  /// Sets the shop and settings before Awake.
  virtual void Configure(testkit::RootScene&) {}

  // Parents the new object to the popup manager, not to one of the two level containers.
  template <class P>
  static P* AddPopup(testkit::RootScene& s, const std::string& name) {
    return engine::ui::RectTransform::Create(name, s.popupManager->transform())->gameObject()->AddComponent<P>();
  }
  // Works for any component as parent. Tests that add a view after the build open an
  // engine::ConstructionScope around the call, so that the view's fields can be filled in before
  // it loads.
  template <class V>
  static V* AddChild(engine::Component* parent, const std::string& name) {
    return engine::ui::RectTransform::Create(name, parent->transform())->gameObject()->AddComponent<V>();
  }

  // Owns the application root. The pointers below own nothing, are null until SetUp has run, and
  // must not be used once a test has destroyed their object.
  std::unique_ptr<testkit::RootScene> scene;
  tovan::PopupShowReward* single = nullptr;
  tovan::PopupShowRewards* multi = nullptr;
  tovan::PopupOffer* offers = nullptr;
  tovan::GetShopItemView* offerView = nullptr;
  tovan::PopupShop* shop = nullptr;
  tovan::HomeScreen* home = nullptr;
  tovan::DialogController* dialogs = nullptr;
  tovan::DialogAddCurrency* currency = nullptr;
};

}  // namespace economytest
