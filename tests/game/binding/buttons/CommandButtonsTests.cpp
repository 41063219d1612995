// The exchange, screen, offer, music and link buttons: an exchange spends once and then hands over to the other
// button, screen visits earn an interstitial past the visit condition, the music switch flips, and only https links
// and store listings are opened.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "binding/buttons/IntegerPropertyExchangeButton.h"
#include "binding/buttons/OpenRemoteSettingUrlButton.h"
#include "binding/buttons/PlayerDataToggleButton.h"
#include "binding/sources/IndexPropertySourceRetriever.h"
#include "game/framework/ButtonChangeScreen.h"
#include "game/framework/GameCommandButtons.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/events/SubjectController.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/binding/BindingDoubles.h"
#include "tests/binding/buttons/RecordingAds.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/RootScene.h"
#include "ui/popups/PlainPopups.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/ShowPopupButton.h"
#include "ui/screens/HomeScreen.h"
#include "ui/screens/PlayScreen.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace buttontest {
namespace {

using tovan::Product;
using tovan::Quantity;

using bindingtest::OwnSource;

// Counts the clicks it receives, which shows whether an exchange button passed its click on to the
// other button.
class CountingButton : public tovan::BaseButton {
 public:
  TOVAN_TYPE(CountingButton, tovan::BaseButton)
  int clicks = 0;
  void OnClick() override { ++clicks; }
};

// The scene gets two screens, a coming-soon popup and an ad service that records its requests.
// Tests add their own buttons, press them through Click, and then read the results from the scene,
// the player data or the recorded requests.
class CommandButtons : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The screens and the popup are made inside the callback, so they are part of the scene while
    // it is being built. The popup is switched off there because it must be hidden until something
    // shows it.
    scene = testkit::RootScene::BuildWith<testkit::TestGameController, RecordingAds>([this](testkit::RootScene& s) {
      home = Screen<tovan::HomeScreen>(s, "Home");
      shop = Screen<tovan::ShopScreen>(s, "Shop");
      comingSoon = Make<tovan::PopupComingSoon>("PopupComingSoon", s.popupManager->transform());
      comingSoon->gameObject()->SetActive(false);
    });
    // The cast holds because BuildWith was given RecordingAds as its type for the ad service.
    ads = static_cast<RecordingAds*>(scene->ads);
    // Two seconds pass before any test clicks, so the scene's start is not mixed with what a click
    // causes.
    RunFor(2.0f);
  }
  template <class S>
  static S* Screen(testkit::RootScene& s, const std::string& name) {
    // A screen needs both steps: a place under the root's transform and an entry in its screens
    // list. Without the entry the root would have no reference to it there.
    auto* screen = Make<S>(name, s.screenRoot->transform());
    s.screenRoot->screens.emplace_back(screen);
    return screen;
  }
  template <class C>
  static C* Make(const std::string& name, engine::Transform* parent = nullptr) {
    return engine::ui::RectTransform::Create(name, parent)->gameObject()->AddComponent<C>();
  }
  /// A button component C on an object with its UI button.
  template <class C>
  static C* Clickable(const std::string& name) {
    // The UI button is added before C, so it is already on the object when C is added.
    engine::GameObject* object = engine::GameObject::Create(name);
    object->AddComponent<engine::ui::Button>();
    return object->AddComponent<C>();
  }
  // Expects a UI button on the same object as the component passed in, as Clickable arranges. The
  // result tells whether the click was accepted, which the tests assert before they look at its
  // effects.
  static bool Click(engine::Component* button) { return button->GetComponent<engine::ui::Button>()->Click(); }
  static tovan::ReactivePlayerData& Player() { return tovan::BaseFrameworkView::PlayerData(); }

  std::unique_ptr<testkit::RootScene> scene;
  RecordingAds* ads = nullptr;
  tovan::HomeScreen* home = nullptr;
  tovan::ShopScreen* shop = nullptr;
  tovan::PopupComingSoon* comingSoon = nullptr;
};

// The scene was given no shop popup, so the button's request cannot be met and the coming-soon
// popup becomes the current one instead.
TEST_F(CommandButtons, APopupButtonForAPopupTheSceneLacksShowsComingSoon) {
  auto* button = Clickable<tovan::ShowPopupButton>("Missing");
  button->popupEnum = tovan::InScreenPopupEnum::Shop;
  ASSERT_TRUE(Click(button));
  EXPECT_EQ(scene->popupManager->GetCurrentPopup(), comingSoon);
}

// With 3 tickets and a price of 2, the first click leaves 1, pays 7 gems and reports one exchange.
// The second finds 1 below 2: balance, gems and event count stay as they are, and the click goes
// to the other button.
TEST_F(CommandButtons, AnExchangeSpendsOnceClaimsOnceAndThenClicksTheOtherButton) {
  tovan::IntegerPropertyExchangeButton* exchange = nullptr;
  OwnSource* source = nullptr;
  CountingButton* other = nullptr;
  {
    // The source, price, product and bindings are all assigned within the scope, so the button has
    // them when its construction is completed.
    engine::ConstructionScope construction;
    exchange = Make<tovan::IntegerPropertyExchangeButton>("Exchange");
    exchange->button = exchange->gameObject()->AddComponent<engine::ui::Button>();
    source = Make<OwnSource>("Tickets");
    source->value.SetValue(3);
    exchange->source = source;
    exchange->spend = 2;
    exchange->returnProduct = Product(Quantity::Diamond, 7);
    exchange->bindings = {Make<tovan::IndexBindingScript>("Shown")};
    other = Make<CountingButton>("Shop");
    exchange->showPopupButton = other;
  }
  std::vector<bool> exchanged;
  // The subject is reached through a static call and the lambda writes to a local vector, so the
  // subscription has to be disposed before the vector goes out of scope.
  rx::Disposable follow =
      tovan::SubjectController::OnExchanged().Subscribe([&exchanged](bool value) { exchanged.push_back(value); });
  ASSERT_TRUE(exchange->button->Click());
  EXPECT_EQ(source->value.Value(), 1);
  EXPECT_EQ(Player().gem.Value(), 7);
  EXPECT_EQ(exchanged, std::vector<bool>{true});
  // The binding receives the balance left after the exchange, 3 - 2 = 1, and not the price or the
  // reward.
  EXPECT_EQ(exchange->bindings[0]->sharedSetting.lastValue, 1);
  EXPECT_EQ(other->clicks, 0);
  ASSERT_TRUE(exchange->button->Click());
  EXPECT_EQ(source->value.Value(), 1);
  EXPECT_EQ(Player().gem.Value(), 7);
  EXPECT_EQ(exchanged.size(), 1u);
  EXPECT_EQ(other->clicks, 1);
  follow.Dispose();
}

// The three balances sit around the price: 3 is one short and hands over, 4 pays exactly and ends
// at 0, and 5 leaves 1. A strict comparison in place of "at least" would fail on 4.
TEST_F(CommandButtons, ABalanceEqualToThePriceExchangesToZeroAndOneShortHandsOver) {
  struct Case {
    int balance;
    bool exchanges;
    int after;
  };
  // The price is 4.
  for (const Case& c : {Case{3, false, 3}, Case{4, true, 0}, Case{5, true, 1}}) {
    SCOPED_TRACE("balance " + std::to_string(c.balance));
    // The player data is shared by the three cases, so the gems of an earlier exchange are cleared
    // before the next one is checked.
    Player().gem.SetValue(0);
    tovan::IntegerPropertyExchangeButton* exchange = nullptr;
    OwnSource* source = nullptr;
    bindingtest::Toggled* valid = nullptr;
    CountingButton* other = nullptr;
    {
      engine::ConstructionScope construction;
      exchange = Make<tovan::IntegerPropertyExchangeButton>("Exchange");
      exchange->button = exchange->gameObject()->AddComponent<engine::ui::Button>();
      source = Make<OwnSource>("Tickets");
      source->value.SetValue(c.balance);
      exchange->source = source;
      exchange->spend = 4;
      exchange->returnProduct = Product(Quantity::Diamond, 7);
      valid = Make<bindingtest::Toggled>("Valid");
      exchange->toggles = {valid};
      other = Make<CountingButton>("Shop");
      exchange->showPopupButton = other;
    }
    // No click has happened yet: the toggle must have been told of the balance when construction
    // ended, so the button looks right from the start.
    ASSERT_FALSE(valid->triggered.empty());
    EXPECT_EQ(valid->triggered.back(), c.exchanges) << "the button shows whether the balance pays";
    // The click is accepted even when the balance is short, because handing over to the other
    // button is also a result of it.
    ASSERT_TRUE(exchange->button->Click());
    EXPECT_EQ(source->value.Value(), c.after);
    EXPECT_EQ(Player().gem.Value(), c.exchanges ? 7 : 0);
    EXPECT_EQ(other->clicks, c.exchanges ? 0 : 1);
    // The exchange button is destroyed with its case, so the one from the balance of 3 does not
    // stay around for those of 4 and 5.
    engine::Object::DestroyImmediate(exchange->gameObject());
  }
}

// With a condition of 2, visits 1 and 2 ask for nothing and visit 3 makes the one request. Visits
// are counted per click: the shop is already the current screen at clicks 2 and 3, and both still
// count.
TEST_F(CommandButtons, AScreenButtonAsksForAnInterstitialFromTheVisitAfterItsCondition) {
  auto* button = Clickable<tovan::ButtonChangeScreen>("ToShop");
  button->key = tovan::ScreenEnum::ShopScreen;
  button->showInters = true;
  button->visitCondition = 2;
  button->conditionLevel = false;
  for (int visit = 1; visit <= 3; ++visit) {
    ASSERT_TRUE(Click(button));
    EXPECT_EQ(ads->requests.size(), visit < 3 ? 0u : 1u) << visit;
    EXPECT_EQ(scene->screenRoot->CurrentScreen(), shop);
  }
  EXPECT_EQ(button->VisitCount(), 3);
  // Compares the whole list, so it checks the number of requests as well as the flag passed with
  // the single one.
  EXPECT_EQ(ads->requests, std::vector<bool>{false});
}

// Starts from 5 to show that a value other than 1 also counts as on. It goes to 0, and the next
// click writes 1 rather than bringing back the 5.
TEST_F(CommandButtons, TheMusicSwitchTurnsAnyOnValueOffAndOffOn) {
  auto* music = Clickable<tovan::PlayerDataToggleButton>("Music");
  EXPECT_EQ(music->GetName(), "toggle_music");
  Player().isMusicEnable.SetValue(5);
  ASSERT_TRUE(Click(music));
  EXPECT_EQ(Player().isMusicEnable.Value(), 0);
  ASSERT_TRUE(Click(music));
  EXPECT_EQ(Player().isMusicEnable.Value(), 1);
}

TEST_F(CommandButtons, OnlyHttpsLinksAndStoreListingsAreOpened) {
  struct Case {
    const char* link;
    bool allowed;
  };
  // A link needs more than the right beginning. An https link needs something after the slashes
  // and may hold no space; a store link must be a details page whose id carries no further
  // parameter, so a search and "id=a&b" are both refused.
  for (const Case& c :
       {Case{"https://example.org/policy", true}, Case{"market://details?id=com.tovan.mobrix", true},
        Case{"http://example.org", false}, Case{"https://", false}, Case{"https://example.org/a b", false},
        Case{"market://search?q=x", false}, Case{"market://details?id=a&b", false}, Case{"file:///etc/passwd", false},
        Case{"javascript:alert(1)", false}, Case{"", false}}) {
    EXPECT_EQ(tovan::OpenRemoteSettingUrlButton::IsAllowedLink(c.link), c.allowed) << c.link;
  }
  auto* rate = Clickable<tovan::OpenRemoteSettingUrlButton>("Rate");
  rate->url = tovan::UrlEnum::RateUs;
  EXPECT_EQ(rate->GetName(), "btn_open_url_RateUs");
  ASSERT_TRUE(Click(rate));
  EXPECT_TRUE(tovan::OpenRemoteSettingUrlButton::RateClicked());
  // The store address is put together from the application's own identifier, so the expected text
  // is built the same way and does not depend on a fixed name.
  EXPECT_EQ(engine::Application::openedUrls(),
            std::vector<std::string>{"market://details?id=" + engine::Application::identifier()});

  // The remote configuration holds no policy link: an empty one is refused, not opened.
  auto* policy = Clickable<tovan::OpenRemoteSettingUrlButton>("Policy");
  policy->url = tovan::UrlEnum::Policy;
  // The click itself is accepted, and the refusal shows in the log. The list of opened links still
  // has one entry, the one from the rate button above.
  ASSERT_TRUE(Click(policy));
  EXPECT_EQ(engine::Application::openedUrls().size(), 1u);
  EXPECT_TRUE(log().Contains("refused to open a link"));
}

// Both streams are followed during both clicks, and each must end with exactly one entry. A button
// that published on the other's stream as well would make one of the lists too long.
TEST_F(CommandButtons, TheGameCommandButtonsSendTheirCommandOrProductAction) {
  std::vector<tovan::GameActionEvent> commands;
  std::vector<tovan::ProductAction> actions;
  // Holds both subscriptions so they can be ended together. Their lambdas refer to the two vectors
  // above, which have to outlive them.
  rx::CompositeDisposable follows;
  follows.Add(tovan::SubjectController::GameActionEvent().Subscribe(
      [&commands](tovan::GameActionEvent command) { commands.push_back(command); }));
  follows.Add(tovan::SubjectController::ProductGameActionEvent().Subscribe(
      [&actions](const tovan::ProductAction& action) { actions.push_back(action); }));
  auto* next = Clickable<tovan::GameActionEventButton>("Next");
  next->key = tovan::GameActionEvent::NextGame;
  auto* action = Clickable<tovan::GameActionButton>("Action");
  action->key = 3;
  action->amount = 2;
  action->parameter = 5;
  action->parameter2 = 7;
  ASSERT_TRUE(Click(next));
  ASSERT_TRUE(Click(action));
  EXPECT_EQ(next->GetName(), "btnNextGame");
  EXPECT_EQ(commands, std::vector<tovan::GameActionEvent>{tovan::GameActionEvent::NextGame});
  // The four numbers are key, amount, parameter and parameter2 in that order; they all differ, so
  // two swapped fields would be noticed.
  EXPECT_EQ(actions, (std::vector<tovan::ProductAction>{{3, 2, 5, 7}}));
  follows.Dispose();
}

}  // namespace
}  // namespace buttontest
