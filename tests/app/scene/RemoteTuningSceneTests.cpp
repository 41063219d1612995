// Remote tuning in the running game: a catalogue or settings text that remote configuration publishes is kept and
// prices the shop, and sets the settings, from the next start on.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "economy/shop/PopupShop.h"
#include "game/puzzle/MetaGameKeys.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/settings/GameSetting.h"
#include "kernel/shop/ShopDatabase.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/RemoteConfig.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonRecord.h"
#include "services/analytics/FireBaseController.h"
#include "tests/app/scene/LaunchedScene.h"

namespace Mobrix {
namespace {

constexpr int kBoosterPrice = 70;

class RemoteTuningScene : public scenetest::LaunchedScene {
 protected:
  /// The shipped catalogue with the first booster's price changed.
  static std::string RetunedCatalogue() {
    const std::optional<std::string> text = engine::Files::ReadAllText(GameScene::AssetPath(GameScene::kShopFile));
    engine::Json shop = engine::Json::parse(text.value_or("{}"));
    for (engine::Json& item : shop["shopItems"]) {
      if (item["price"]["priceKey"]["key"] == static_cast<int>(ShopItemKey::BuyBooster0))
        item["price"]["amount"] = kBoosterPrice;
    }
    return shop.dump();
  }
  /// A run whose remote configuration publishes the retuned catalogue and settings, until it has answered.
  void LaunchTuned() {
    Launch(3, GameScene::Build);
    sdk::RemoteConfig::DefaultInstance().ScriptFetch(sdk::FetchScript::Completed(
        {{"shop_database", RetunedCatalogue()}, {"game_setting", R"({"openTimesToOfferShow":7})"}}));
    ASSERT_TRUE(RunUntil([] { return OnHome(); }, 10.0f)) << _messages.str();
    ASSERT_TRUE(RunUntil([] { return tovan::FireBaseController::FireBaseRemoteReady(); }, 5.0f));
  }
  static engine::GameObject& Booster() { return *engine::GameObject::Find("ShopItem_BuyBooster0"); }
  static std::string PriceShown() {
    engine::Transform* price = Booster().transform()->Find("BuyButton/Price");
    return price ? price->gameObject()->GetComponent<engine::ui::Text>()->text() : "no price text";
  }
};

TEST_F(RemoteTuningScene, ARemoteCatalogueTextPricesTheShopFromTheNextStart) {
  LaunchTuned();
  LaunchTuned();
  tovan::RootView& root = *tovan::RootView::rootView();
  ASSERT_NE(root.GameSetting(), nullptr);
  EXPECT_EQ(root.GameSetting()->openTimesToOfferShow, 7);

  ASSERT_TRUE(engine::GameObject::Find("ShopButton")->GetComponent<engine::ui::Button>()->Click());
  auto* shop = Screens().popupManager->Resolve<tovan::PopupShop>();
  ASSERT_TRUE(RunUntil([&] { return Screens().popupManager->GetCurrentPopup() == shop; }, 2.0f));
  EXPECT_EQ(PriceShown(), std::to_string(kBoosterPrice));

  tovan::ReactivePlayerData& player = tovan::BaseFrameworkView::PlayerData();
  player.gold.SetValue(500);
  engine::ui::Button* buy = Booster().transform()->Find("BuyButton")->gameObject()->GetComponent<engine::ui::Button>();
  ASSERT_TRUE(buy->Click());
  EXPECT_TRUE(RunUntil([&] { return player.gold.Value() == 500 - kBoosterPrice; }, 5.0f))
      << "the booster costs the new price; gold is " << player.gold.Value();
}

}  // namespace
}  // namespace Mobrix
