// Product bindings by kind and index, the exchange selector's choice and exchange (paid once per press, the shop
// opened when it cannot be paid) and the stand-alone ad button's action and placement record.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/rewards/ProductBinding.h"
#include "economy/rewards/ProductExchangeSelector.h"
#include "economy/rewards/StandaloneAdsButtonView.h"
#include "economy/shop/PopupShop.h"
#include "kernel/core/BaseAction.h"
#include "tests/binding/BindingDoubles.h"
#include "tests/game/economy/rewards/RewardScene.h"
#include "ui/popups/PopupManager.h"

namespace economytest {
namespace {

using tovan::Product;
using tovan::Quantity;

class ProductBindings : public RewardScene {};

// Each case sends one product to a new binding. A match must switch the toggle on, show the object
// and pass on parameter2, and a mismatch must do the opposite for all three.
TEST_F(ProductBindings, ABindingIsOnForItsKindAndInIndexModeForTheListedIndexesOnly) {
  struct Case {
    const char* name;
    bool bindIndex;
    bool except;
    Product incoming;
    bool on;
  };
  // The third argument of an Item product is its index, compared with a list holding just 3. The
  // last case carries the listed index but another kind, so the kind has to match as well.
  const std::vector<Case> cases = {
      {"the same kind", false, false, Product(Quantity::Gold, 5), true},
      {"another kind", false, false, Product(Quantity::Diamond, 5), false},
      {"a listed index", true, false, Product(Quantity::Item, 1, 3, 0, 9), true},
      {"an index not listed", true, false, Product(Quantity::Item, 1, 4, 0, 9), false},
      {"a listed index excluded", true, true, Product(Quantity::Item, 1, 3, 0, 9), false},
      {"an index not excluded", true, true, Product(Quantity::Item, 1, 4, 0, 9), true},
      {"a listed index of another kind", true, false, Product(Quantity::Gold, 1, 3, 0, 9), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* binding = AddChild<tovan::ProductBinding>(home, c.name);
    auto* toggle = binding->gameObject()->AddComponent<bindingtest::Toggled>();
    auto* parameter2 = binding->gameObject()->AddComponent<bindingtest::Shown>();
    // In index mode the binding is for Item, otherwise for Gold. The bound amount of 1 differs
    // from the incoming 5 in the first case, which still matches, so the amount is not compared.
    binding->product = c.bindIndex ? Product(Quantity::Item, 1, 3, 0, 0) : Product(Quantity::Gold, 1);
    binding->bindIndex = c.bindIndex;
    binding->indexIsExcept = c.except;
    binding->indexList = {3};
    binding->toggles = {toggle};
    binding->parameter2Bindings = {parameter2};
    binding->OnChanged(c.incoming);
    EXPECT_EQ(toggle->CurrentValue(), c.on);
    EXPECT_EQ(binding->gameObject()->activeSelf(), c.on) << "activeThis shows or hides the binding";
    // A binding that is off passes nothing on. The recorded list stays empty and does not receive
    // a zero.
    EXPECT_EQ(parameter2->values, c.on ? std::vector<int>{c.incoming.parameter2} : std::vector<int>{});
  }
}

TEST_F(ProductBindings, AnIndexBindingGivesThePositionOfTheProductOrZero) {
  auto* binding = AddChild<tovan::ProductBindingToIndex>(home, "ToIndex");
  auto* shown = binding->gameObject()->AddComponent<bindingtest::Shown>();
  binding->indexBindingScripts = {shown};
  // Diamond is at position 1, so the first change gives 1 although the amounts differ. Energy is
  // not listed and gives 0, the same value as Gold at position 0.
  binding->correspond = {Product(Quantity::Gold, 0), Product(Quantity::Diamond, 0)};
  binding->OnChanged(Product(Quantity::Diamond, 40));
  binding->OnChanged(Product(Quantity::Energy, 1));
  EXPECT_EQ(shown->values, (std::vector<int>{1, 0}));
}

// Fixture with a selector over three exchanges. Item i costs 20 * (i + 1) gold and returns i + 1
// spins: 20 for 1, 40 for 2 and 60 for 3.
class ExchangeSelector : public RewardScene {
 protected:
  void SetUp() override {
    RewardScene::SetUp();
    engine::GameObject* object = engine::GameObject::Create("Selector");
    // The object stays inactive while its button and items are wired and the popup is shown. It is
    // activated last, so the selector starts with its full list.
    object->SetActive(false);
    selector = object->AddComponent<tovan::ProductExchangeSelector>();
    selector->button = object->AddComponent<engine::ui::Button>();
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* itemObject = engine::GameObject::Create("Item" + std::to_string(i), object->transform());
      auto* item = itemObject->AddComponent<tovan::ProductExchangeSelectItem>();
      item->tradeData.price = Product(Quantity::Gold, 20 * (i + 1));
      item->tradeData.returnProduct = Product(Quantity::Spin, i + 1);
      item->button = itemObject->AddComponent<engine::ui::Button>();
      auto* toggle = itemObject->AddComponent<bindingtest::Toggled>();
      item->onSelect = {toggle};
      // Kept in the order of the items, so position i in Selected() is the state of item i. The
      // pointers do not own the toggles.
      toggles.push_back(toggle);
      selector->items.emplace_back(item);
    }
    // A popup has to be open for the ClosePopup action to have something to close.
    scene->popupManager->ShowPopup(single, 0);
    object->SetActive(true);
    Step();
  }
  std::vector<bool> Selected() const {
    std::vector<bool> on;
    for (const auto* toggle : toggles) on.push_back(toggle->CurrentValue());
    return on;
  }
  tovan::ProductExchangeSelector* selector = nullptr;
  std::vector<bindingtest::Toggled*> toggles;
};

TEST_F(ExchangeSelector, ThePressedItemIsChosenAndEachExchangePaysAndGrantsOnce) {
  // The first item is chosen without any press, and its toggle is on from the start.
  EXPECT_EQ(Selected(), (std::vector<bool>{true, false, false})) << "the start value is shown";
  selector->items[2]->Btn()->Click();
  EXPECT_EQ(Selected(), (std::vector<bool>{false, false, true}));
  selector->action = tovan::SelectorAction::ClosePopup;
  // The third item costs 60 of the 100 gold and returns 3 spins.
  selector->button->Click();
  EXPECT_EQ(Player().gold.Value(), 40);
  EXPECT_EQ(Player().spin.Value(), 3);
  RunFor(1.0f);
  EXPECT_FALSE(single->IsShowing());
  EXPECT_EQ(Stored("spin"), 3) << "the exchange is saved by the frame's end";
  // The third item is still chosen and still costs 60, but 40 gold are left, so this press changes
  // neither balance.
  selector->button->Click();
  EXPECT_EQ(Player().gold.Value(), 40) << "too little left: nothing is paid";
  EXPECT_EQ(Player().spin.Value(), 3);
}

TEST_F(ExchangeSelector, AnExchangeThatCannotBePaidOpensTheShop) {
  selector->items[2]->Btn()->Click();
  // The balance is lowered after the choice, so whether the price can be paid is decided at the
  // moment of the exchange.
  Player().gold.SetValue(10);
  selector->button->Click();
  EXPECT_EQ(Player().spin.Value(), 0);
  EXPECT_EQ(Player().gold.Value(), 10);
  EXPECT_TRUE(shop->IsShowing());
  // An action value outside those handled ends in an exception and is not silently ignored.
  // Exchange is called directly so that the exception reaches the test.
  selector->action = static_cast<tovan::SelectorAction>(5);
  EXPECT_THROW(selector->Exchange(), std::out_of_range);
}

TEST_F(ProductBindings, TheStandaloneAdButtonRunsItsActionAndLogsItsPlacement) {
  engine::GameObject* object = engine::GameObject::Create("Watch", home->transform());
  auto* button = object->AddComponent<tovan::StandaloneAdsButtonView>();
  int rewards = 0;
  tovan::BaseAction<> onReward;
  // The counter is captured by reference, so it has to outlive the button's use of the action,
  // which it does within this test.
  onReward.Add([&rewards] { ++rewards; });
  button->SetAction(std::move(onReward));
  button->SetAdsLog(Quantity::Diamond, 3, "double_reward");
  EXPECT_EQ(button->AdsLog().virtualCurrencyName, "Diamond");
  EXPECT_EQ(button->AdsLog().itemId, "double_reward");
  // The handler is called directly, so the action and the record are checked without showing a
  // video.
  button->RewardedHandler();
  EXPECT_EQ(rewards, 1);
  RunFor(0.2f);
  EXPECT_EQ(log().Count("tovan : LogAds:double_reward"), 1);

  button->SetAdsLog(Quantity::Diamond, 3, "");
  button->RewardedHandler();
  RunFor(0.2f);
  EXPECT_EQ(rewards, 2);
  // The shorter text also matches the first record, so a count of 1 means the second reward added
  // none. The action still ran, as the reward count of 2 shows.
  EXPECT_EQ(log().Count("tovan : LogAds:"), 1) << "no placement, no record";
}

}  // namespace
}  // namespace economytest
