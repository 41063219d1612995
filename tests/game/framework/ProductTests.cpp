// Boosters and game-action products on the framework side: the equipped list, the shop item in use, booster and trade
// records, product names, the not-enough messages and the pack offer after a game starts.
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/ReactiveSessionData.h"
#include "kernel/events/SubjectController.h"
#include "kernel/shop/Trade.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/Analytics.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/game/framework/GameScene.h"

namespace gametest {
namespace {

using tovan::Product;
using tovan::Quantity;

// Runs a full game scene through the ways products change hands: equipping, shop use, trades,
// naming and the pack offer. Each test begins with Start, which loads the scene without its
// tutorial and lets one second pass; the pack test also hands in its settings there. The tests
// then call the game directly and read the outcome from the game, the player data, the popups or
// the analytics event list.
class ProductTest : public GameFixture {
 protected:
  void Start(const std::function<void(testkit::RootScene&)>& configure = {}) {
    LoadWithoutTutorial(configure);
    RunFor(1.0f);
  }
  // Gives one string form for a parameter whichever type it was logged as, so checks compare plain
  // text. A floating value loses its fraction, so both 2.0 and 2.7 read as 2; a missing parameter
  // gives a marker that a failed check will show.
  static std::string Text(const sdk::LoggedEvent& event, const char* name) {
    const sdk::Parameter* parameter = event.Find(name);
    if (!parameter) return "<none>";
    if (const auto* text = std::get_if<std::string>(&parameter->value)) return *text;
    if (const auto* number = std::get_if<std::int64_t>(&parameter->value)) return std::to_string(*number);
    return std::to_string(static_cast<int>(std::get<double>(parameter->value)));
  }
};

}  // namespace

TEST_F(ProductTest, OnlyEquippedGameActionsArePublishedATenthAfterTheBoardLoads) {
  Start();
  // The gold is there to be filtered out. The first two numbers change places on the way:
  // Product(GameAction, 1, 3, 4, 5) arrives as ProductAction{3, 1, 4, 5}.
  game().Equip({Product(Quantity::Gold, 100), Product(Quantity::GameAction, 1, 3, 4, 5)});
  PlayAndBuild();
  ASSERT_EQ(game().productActions.size(), 1u);
  EXPECT_EQ(game().productActions[0], (tovan::ProductAction{3, 1, 4, 5}));
  EXPECT_FALSE(game().EquippedProducts().has_value()) << "the list is forgotten";
  // A second publish finds no list, so the count stays at 1 and the action is not granted twice.
  game().InvokeEquip();
  EXPECT_EQ(game().productActions.size(), 1u);
}

TEST_F(ProductTest, AShopItemInUseIsSpentOnlyOnSuccess) {
  Start();
  tovan::ReactivePlayerData& player = tovan::BaseFrameworkView::PlayerData();
  player.gold.SetValue(500);
  tovan::ShopItem item;
  item.price = tovan::ShopPrice();
  item.price.quantity = Quantity::Gold;
  item.price.amount = 120;
  // The first round ends with false and leaves the 500 gold alone; the second ends with true and
  // takes the price, 500 - 120 = 380. Both rounds forget the item.
  game().StartUseShopItem(item);
  game().ClearUseShopItem(false);
  EXPECT_FALSE(game().UsingShopItem().has_value());
  EXPECT_EQ(player.gold.Value(), 500);
  game().StartUseShopItem(item);
  game().ClearUseShopItem(true);
  EXPECT_EQ(player.gold.Value(), 380);
  EXPECT_FALSE(game().UsingShopItem().has_value());
}

TEST_F(ProductTest, TradesPostTheBoosterAndBothCurrencyRecordsEarnFirst) {
  Start();
  tovan::TradeLog earn;
  earn.active = true;
  earn.placement = 1;
  earn.itemType = 1;
  earn.virtualCurrencyName = "coin";
  earn.itemId = "magnet";
  tovan::TradeLog spend = earn;
  spend.placement = 2;
  spend.itemType = 2;
  // The gold side is spent and the item side earned, so the spend record carries 40 and the earn
  // record 2. Placement numbers 1 and 2 come out as the names shop and endgame.
  tovan::Trade trade(Product(Quantity::Gold, 40), Product(Quantity::Item, 2), earn, spend);
  trade.SetBoosterLog("magnet");
  game().CheckLogVirtualCurrency(trade);
  EXPECT_EQ(game().BoosterCount, 1);
  std::vector<sdk::LoggedEvent> events = sdk::Analytics::Events();
  std::vector<std::string> names;
  for (const sdk::LoggedEvent& event : events) {
    if (event.name.find("virtual_currency") != std::string::npos || event.name == "use_booster")
      names.push_back(event.name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"use_booster", "earn_virtual_currency", "spend_virtual_currency"}));
  std::vector<sdk::LoggedEvent> earned = sdk::Analytics::EventsNamed("earn_virtual_currency");
  ASSERT_EQ(earned.size(), 1u);
  EXPECT_EQ(Text(earned[0], "placement"), "shop");
  EXPECT_EQ(Text(earned[0], "item_type"), "booster");
  EXPECT_EQ(Text(earned[0], "value"), "2");
  std::vector<sdk::LoggedEvent> spent = sdk::Analytics::EventsNamed("spend_virtual_currency");
  ASSERT_EQ(spent.size(), 1u);
  EXPECT_EQ(Text(spent[0], "placement"), "endgame");
  EXPECT_EQ(Text(spent[0], "value"), "40");
}

TEST_F(ProductTest, ProductAndQuantityNames) {
  Start();
  // The log name ends in the amount and the quantity name leaves it out: of the 3 and 2 given for
  // the item, only the 2 appears in item_2.
  EXPECT_EQ(game().GetLogName(Product(Quantity::Gold, 100, 0, 0, 0)), "gold_0_100");
  EXPECT_EQ(game().GetQuantityName(Product(Quantity::Item, 3, 2, 0, 0)), "item_2");
  struct Case {
    Quantity quantity;
    const char* name;
  };
  for (Case c : {Case{Quantity::Gold, "gold"}, Case{Quantity::Diamond, "diamond"}, Case{Quantity::Energy, "energy"},
                 Case{Quantity::Spin, "spine"}, Case{Quantity::Medal, "Medal"}}) {
    EXPECT_EQ(game().GetQuantityName(static_cast<int>(c.quantity)), c.name);
  }
}

TEST_F(ProductTest, NotEnoughOfACurrencyOffersTheShopAndOfAnythingElseAPopMessage) {
  Start();
  std::vector<tovan::BroadcastMessage> messages;
  std::ignore = tovan::SubjectController::MessageBroadcastingEvent().Subscribe(
      [&messages](const tovan::BroadcastMessage& m) { messages.push_back(m); });
  // Spin goes out as a broadcast and the message box stays closed. The text uses the same name
  // that GetQuantityName gives, hence spine.
  game().HandlerShowNotEnough(static_cast<int>(Quantity::Spin));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].message, "Not enough spine");
  EXPECT_FALSE(message->IsShowing());

  game().HandlerShowNotEnough(static_cast<int>(Quantity::Gold));
  ASSERT_TRUE(message->IsShowing());
  EXPECT_EQ(message->Text(), "You don't have enough gold. Do you want to buy more?");
  message->No();
  EXPECT_FALSE(popupShop->IsShowing());
  game().HandlerShowNotEnough(static_cast<int>(Quantity::Diamond));
  message->Yes();
  EXPECT_FALSE(message->IsShowing());
  EXPECT_TRUE(popupShop->IsShowing());
}

TEST_F(ProductTest, OnlyTheFirstMatchingPackIsOfferedAfterItsDelayUnlessAPopupOpened) {
  Start([](testkit::RootScene& s) {
    tovan::PackShowSetting noAds;
    noAds.key = 0;
    noAds.delayCheck = 1.0f;
    tovan::PackShowSetting starter;
    starter.key = 4;
    starter.delayCheck = 1.0f;
    tovan::PackShowSetting second = starter;
    second.key = 5;
    s.setting->packShowAfterInitGame = {noAds, starter, second};
  });
  // Marks no-ads as owned before play begins. That rules out key 0, so key 4 becomes the first
  // match and key 5 must not be reached.
  engine::PlayerPrefs::SetInt("NoAds", 1);
  PlayAndBuild();
  RunFor(0.7f);
  EXPECT_FALSE(popupPack->IsShowing());
  RunFor(0.2f);
  EXPECT_TRUE(popupPack->IsShowing());
  EXPECT_EQ(popupPack->PackKey(), 4) << "the no-ads pack is never offered once owned";

  std::ignore = popups->CloseAllPopupAsObservable().Subscribe([](const rx::Unit&) {});
  // With key 4 marked as shown and key 0 owned, key 5 is the entry left for the second check.
  tovan::BaseFrameworkView::SessionData().packShowed.Set(4, 1);
  EXPECT_FALSE(game().IsShopItemValidToShow(4)) << "no pack twice in one launch";
  game().CheckShowPackAfterInitGame(0);
  // Opened at once, well inside the 1.0 second delay. The 1.2 seconds run afterwards go past that
  // delay, so a closed pack popup means the offer was dropped and is not just late.
  popups->ShowPopup<tovan::PopupShop>(0, tovan::WhenPopupClose::Close, std::nullopt);
  RunFor(1.2f);
  EXPECT_FALSE(popupPack->IsShowing()) << "a popup opened before the delay ended";
}

}  // namespace gametest
