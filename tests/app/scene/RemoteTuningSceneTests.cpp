// Remote tuning in the running game: a catalogue or settings text that remote configuration publishes is kept and
// prices the shop, and sets the settings (the achievements' milestones among them), from the next start on.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "economy/quests/AchievementProgressBar.h"
#include "economy/quests/PopupDailyQuest.h"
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
  /// The shipped settings with the achievement of won levels paying `rewards` gold at the targets `targets`.
  static std::string MilestonesRetuned(const std::vector<int>& targets, int gold) {
    const std::optional<std::string> text =
        engine::Files::ReadAllText(GameScene::AssetPath(GameScene::kGameSettingFile));
    engine::Json settings = engine::Json::parse(text.value_or("{}"));
    for (engine::Json& item : settings["achievementItems"]) {
      if (item["key"] != static_cast<int>(QuestEnum::FinishLevel)) continue;
      engine::Json rewards = engine::Json::array();
      for (int target : targets)
        rewards.push_back({{"quantity", 0}, {"amount", gold}, {"parameter", target}, {"parameter2", 0}, {"index", 0}});
      item["rewards"] = rewards;
    }
    return engine::Json{{"achievementItems", settings["achievementItems"]}}.dump();
  }
  /// A run whose remote configuration publishes `texts`, until it has answered.
  void LaunchWith(const std::vector<std::pair<std::string, std::string>>& texts) {
    Launch(3, GameScene::Build);
    sdk::RemoteConfig::DefaultInstance().ScriptFetch(sdk::FetchScript::Completed(texts));
    ASSERT_TRUE(RunUntil([] { return OnHome(); }, 10.0f)) << _messages.str();
    ASSERT_TRUE(RunUntil([] { return tovan::FireBaseController::FireBaseRemoteReady(); }, 5.0f));
  }
  /// A run whose remote configuration publishes the retuned catalogue and settings.
  void LaunchTuned() {
    LaunchWith({{"shop_database", RetunedCatalogue()}, {"game_setting", R"({"openTimesToOfferShow":7})"}});
  }
  /// The targets and rewards the achievements' milestone bar marks, each as target then reward text.
  std::vector<std::string> MilestonesMarked() {
    // What the home screen offered by itself goes first, then the popup manager's one-second guard.
    RunUntil([] { return Current() != nullptr; }, 1.0f);
    if (Current() && !CloseCurrent()) return {"stuck"};
    RunUntil([] { return false; }, 1.1f);
    if (!engine::GameObject::Find("AchievementsButton")->GetComponent<engine::ui::Button>()->Click() ||
        !RunUntil([] { return dynamic_cast<tovan::PopupAchievement*>(Current()) != nullptr; }, 3.0f))
      return {"no achievements"};
    auto* bar = Current()->gameObject()->GetComponentInChildren<tovan::AchievementProgressBar>(true);
    std::vector<std::string> marked;
    for (int i = 0; engine::Transform* mark = bar->transform()->Find("Marks/Mark" + std::to_string(i)); ++i) {
      for (const char* path : {"State/Target", "Reward/Text"})
        marked.push_back(mark->Find(path)->gameObject()->GetComponent<engine::ui::Text>()->text());
    }
    if (marked.size() != 2 * bar->finishStateBindings.size()) marked.push_back("a mark the bar does not tell");
    return marked;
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

TEST_F(RemoteTuningScene, ARemoteSettingsTextWithOtherMilestonesMarksThemFromTheNextStart) {
  const std::vector<std::pair<std::string, std::string>> texts{
      {"game_setting", MilestonesRetuned({2, 4, 6, 8, 12, 16}, 70)}};
  LaunchWith(texts);
  const std::vector<std::string> shipped{"1", "+100", "5", "+200", "10", "+10", "25", "+20"};
  EXPECT_EQ(MilestonesMarked(), shipped) << "the start that fetched the text still runs on the shipped settings";

  LaunchWith(texts);
  const std::vector<std::string> retuned{"2", "+70", "4", "+70", "6", "+70", "8", "+70", "12", "+70", "16", "+70"};
  EXPECT_EQ(MilestonesMarked(), retuned);
}

}  // namespace
}  // namespace Mobrix
