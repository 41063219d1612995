// The popups' add-ons: the booster popup's play button (validity, its interstitial rule, the equipped boosters
// handed over), the box opening (paid once when affordable, contents after the delay, then the close) and the
// game-over score count with the best score raised by SetMax.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "animation/base/BaseActionScript.h"
#include "binding/scripts/ToggleScriptEquip.h"
#include "binding/sources/IndexPropertySourceRetriever.h"
#include "binding/sources/IndexPropertySourceRetrieverMultiple.h"
#include "binding/sources/ValidScriptBase.h"
#include "economy/rewards/DependencyOpenBox.h"
#include "economy/rewards/RewardView.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/ReactiveSessionData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "tests/binding/BindingDoubles.h"
#include "tests/binding/buttons/RecordingAds.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/RootScene.h"
#include "ui/popups/DependencyEquipBooster.h"
#include "ui/popups/DependencyGameOverScoreTween.h"
#include "ui/popups/PlainPopups.h"
#include "ui/popups/PopupGameOver.h"

namespace addontest {

using tovan::Product;
using tovan::Quantity;
using tovan::WhenPopupClose;

/// Records the play handler and the boosters it is given, in order.
class BoosterController : public testkit::TestGameController {
 public:
  TOVAN_TYPE(BoosterController, testkit::TestGameController)
  std::vector<std::string> calls;
  // The entry text carries the flag's value, so "play" and "play retry" tell apart a first start
  // and a retry.
  void HandlerButtonPlay(bool retry) override { calls.push_back(retry ? "play retry" : "play"); }
  // One entry is written per call, with the index of each product in list order: a single product
  // of index 11 gives "equip 11", and an empty list still leaves a bare "equip".
  void Equip(std::vector<Product> products) override {
    std::string line = "equip";
    for (const Product& product : products) line += " " + std::to_string(product.index);
    calls.push_back(line);
  }
};

// A validity script whose answer the test sets directly. It starts out invalid, so a case has to
// switch it on.
class FixedValid : public tovan::ValidScriptBase {
 public:
  TOVAN_TYPE(FixedValid, tovan::ValidScriptBase)
  bool valid = false;
  bool IsValid() override { return valid; }
};

using bindingtest::CountedAction;

// One scene carries three popups, each with the add-on under test wired by hand in SetUp. The
// tests then drive the add-ons through the raw pointers kept below, and read the results from the
// player data, the controller's call list and the recorded ads.
class PopupAddOns : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The callback runs while the scene is being built, so the add-ons are complete before the
    // first Step. Giving BoosterController as the type argument is what makes the downcast of
    // scene->controller further down valid.
    scene = testkit::RootScene::BuildWith<BoosterController>([this](testkit::RootScene& s) {
      // The scene's own ads object goes first, and s.ads is pointed at the recorder, so an
      // interstitial request ends up in ads->requests where a test can count it.
      engine::Object::DestroyImmediate(s.ads);
      ads = engine::GameObject::Create("RecordingAds", s.root->transform())->AddComponent<buttontest::RecordingAds>();
      s.ads = ads;

      auto* start = Add<tovan::PopupStartLevel>(s, "StartLevel");
      booster = Child<tovan::DependencyEquipBooster>(start, "Booster");
      booster->playButton = booster->gameObject()->AddComponent<engine::ui::Button>();
      booster->showInters = true;
      // Slot i is tied to the custom property 4 + i and to the product with index 10 + i. Slot 1
      // therefore reads property 5 and hands over product 11, the numbers the equip test expects.
      for (int slot = 0; slot < 2; ++slot) {
        auto* owned = Child<tovan::IndexPropertySourceRetriever>(start, "Owned");
        owned->bind = tovan::PropertyBindTime::None;
        owned->dataEnum = tovan::DataEnum::CustomPlayerDataProperty;
        owned->customPropertyEnum = 4 + slot;
        auto* equip = Child<tovan::ToggleScriptEquip>(start, "Slot");
        equip->source = owned;
        // The amount is 1, so equipping the slot takes one unit from the owned count: property 5
        // goes from 1 to 0 in the test below.
        equip->equip = Product(Quantity::Item, 1, 10 + slot, 0, 0);
        // The order of insertion matters, because Slot(i) finds a toggle by its position in this
        // list.
        booster->equips.emplace_back(equip);
      }
      start->dependencies = {booster};

      auto* box = Add<tovan::PopupOpenBox>(s, "OpenBox");
      openBox = Child<tovan::DependencyOpenBox>(box, "Box");
      openBox->claimButton = openBox->gameObject()->AddComponent<engine::ui::Button>();
      // A price is a negative amount: -100 turns a balance of 250 into 150.
      openBox->price = {Product(Quantity::Gold, -100)};
      // The two content lists differ (5 against 15), so the gem balance alone shows which way the
      // box was opened.
      openBox->product = {Product(Quantity::Diamond, 5)};
      openBox->productByAds = {Product(Quantity::Diamond, 15)};
      opened = Child<bindingtest::Toggled>(box, "Opened");
      openBox->toggleOpened = {opened};
      productView = Child<tovan::RewardView>(box, "Product");
      productView->txtAmount = productView->gameObject()->AddComponent<engine::ui::Text>();
      // The text goes in front of the amount, which makes the label of the 5-gem product "x5".
      productView->addText = "x";
      openBox->productView = productView;
      box->dependencies = {openBox};

      auto* gameOver = Add<tovan::PopupGameOver>(s, "GameOver");
      score = Child<tovan::DependencyGameOverScoreTween>(gameOver, "Score");
      // Half a second of waiting before the count. The score test samples at 0.45 s, just inside
      // it.
      score->delayTweenScore.value = 0.5f;
      score->tweenScore = Child<tovan::TweenDisplayText>(gameOver, "ScoreText");
      score->tweenBest = Child<tovan::TweenDisplayText>(gameOver, "BestText");
      gameOver->dependencies = {score};
    });
    manager = scene->popupManager;
    controller = static_cast<BoosterController*>(scene->controller);
    Step();
    // A fatal failure here keeps the test body from running, so no test works with a scene that
    // did not come up.
    ASSERT_TRUE(tovan::Kernel::IsReady());
  }
  // Creates a popup under the popup manager. The object is switched off before the component goes
  // on, so the popup never sits on an active object while the builder is still filling in its
  // fields.
  template <class P>
  static P* Add(testkit::RootScene& s, const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name, s.popupManager->transform());
    object->SetActive(false);
    return object->AddComponent<P>();
  }
  template <class C>
  static C* Child(tovan::BasePopup* popup, const char* name) {
    return engine::GameObject::Create(name, popup->transform())->AddComponent<C>();
  }
  // Shows the popup of type P on level 0 with the plain Close policy, so nothing is reopened when
  // it closes. A repeat for the same type has to wait for ShowAgain.
  template <class P>
  void Show() {
    manager->ShowPopup<P>(0, WhenPopupClose::Close, std::nullopt);
  }
  /// A fresh popup show is refused within a second of the last one of its type.
  void ShowAgain() { RunFor(1.1f); }
  tovan::ReactivePlayerData& Player() { return tovan::BaseFrameworkView::PlayerData(); }
  // The index is not checked; only 0 and 1 exist in this scene.
  tovan::ToggleScriptEquip* Slot(int i) { return booster->equips[static_cast<std::size_t>(i)].Get(); }

  // Owns the scene. The raw pointers after it are only handles to objects in that scene and must
  // not be used once it is gone.
  std::unique_ptr<testkit::RootScene> scene;
  tovan::PopupManager* manager = nullptr;
  BoosterController* controller = nullptr;
  buttontest::RecordingAds* ads = nullptr;
  tovan::DependencyEquipBooster* booster = nullptr;
  tovan::DependencyOpenBox* openBox = nullptr;
  bindingtest::Toggled* opened = nullptr;
  tovan::RewardView* productView = nullptr;
  tovan::DependencyGameOverScoreTween* score = nullptr;
};

// ---- Booster equip -------------------------------------------------------------------------------------------------

TEST_F(PopupAddOns, ThePlayButtonStartsTheLevelWithTheEquippedBoostersConsumed) {
  // The counts differ on purpose of the check: 2 for slot 0 and 1 for slot 1. Only the second
  // should drop, so the final pair 2 and 0 shows both the consumption and the slot it came from.
  Player().GetCustomProperty(4).SetValue(2);
  Player().GetCustomProperty(5).SetValue(1);
  Show<tovan::PopupStartLevel>();
  EXPECT_FALSE(Slot(0)->CurrentValue()) << "every show starts with the slots off";
  Slot(1)->OnChanged(true);
  booster->retry = true;
  booster->playButton->Click();
  EXPECT_EQ(controller->calls, (std::vector<std::string>{"play retry", "equip 11"}))
      << "the level starts first; only the switched-on slot gives its booster";
  EXPECT_EQ(Player().GetCustomProperty(5).Value(), 0);
  EXPECT_EQ(Player().GetCustomProperty(4).Value(), 2) << "a slot left off consumes nothing";
}

TEST_F(PopupAddOns, WithAnEnergyCheckOnlyAValidityScriptLetsTheLevelStartAndNoEnergyStartsTheNotEnoughAction) {
  // The source receives the address of this local, so each SetValue in the loop is what the
  // booster reads on its next press. It has to stay alive for the whole loop.
  rx::IntReactiveProperty energy{0};
  // The lambda bounds the ConstructionScope: it ends on return, with the source's bind time and
  // model already set.
  auto* energySource = [&] {
    engine::ConstructionScope scope;
    auto* source = engine::GameObject::Create("Energy")->AddComponent<tovan::IndexPropertySourceRetrieverMultiple>();
    source->bind = tovan::PropertyBindTime::None;
    source->models.emplace_back();
    source->models.front().SetProperty(&energy);
    return source;
  }();
  auto* notEnough = engine::GameObject::Create("NotEnough")->AddComponent<CountedAction>();
  auto* first = engine::GameObject::Create("First")->AddComponent<FixedValid>();
  auto* second = engine::GameObject::Create("Second")->AddComponent<FixedValid>();
  struct Case {
    bool energyCheck;
    int energy;
    bool firstValid;
    bool secondValid;
    bool starts;
    int notEnoughStarts;
  };
  // With the check on, the scripts decide and the energy does not: energy 3 with no valid script
  // does not start, while energy 0 with one valid script does. One valid script out of two is
  // enough. The energy only chooses whether a refused press also starts the action, which happens
  // at 0 and not at 3.
  const Case cases[] = {
      {false, 0, false, false, true, 0},  // no energy check: always valid
      {true, 0, false, false, false, 1}, {true, 3, false, false, false, 0},
      {true, 0, false, true, true, 0},   {true, 3, true, false, true, 0},
  };
  for (const Case& c : cases) {
    // The call list and the start counter are cleared for each row, so the checks see this row's
    // press alone.
    controller->calls.clear();
    notEnough->starts = 0;
    energy.SetValue(c.energy);
    first->valid = c.firstValid;
    second->valid = c.secondValid;
    booster->propertyEnergy = energySource;
    // The missing action is what turns the energy check off in the first row; the energy source
    // stays assigned in every row.
    booster->actionWhenNotEnough = c.energyCheck ? notEnough : nullptr;
    booster->forceValidScripts = {first, second};
    // Called directly, without a show or a click, so the slots and the button play no part here.
    booster->HandlerPlay();
    EXPECT_EQ(!controller->calls.empty(), c.starts)
        << c.energyCheck << " " << c.energy << c.firstValid << c.secondValid;
    EXPECT_EQ(notEnough->starts, c.notEnoughStarts) << c.energy;
  }
}

TEST_F(PopupAddOns, TheBoosterInterstitialSkipsTheFirstPressOffThePlayScreenAndOnExceptedLevels) {
  // Level 6 is the number listed in the last row's exceptLevels, which is why that row requests
  // nothing.
  Player().currentLevel.SetValue(6);
  struct Case {
    bool playScreen;
    bool skipAdsFirstTime;
    bool whenReplay;
    std::vector<int> exceptLevels;
    // {0, 1} means that only the second press requested an ad, {1, 2} that each press did, and {0,
    // 0} that neither did.
    std::vector<std::size_t> requestsPerPress;  // cumulative, over two presses
  };
  const Case cases[] = {
      {true, true, true, {}, {0, 1}},  // the first press of the run shows none
      {true, false, true, {}, {1, 2}},  {false, false, true, {}, {0, 0}},
      {true, false, false, {}, {0, 0}}, {true, false, true, {6}, {0, 0}},
  };
  for (const Case& c : cases) {
    // Each row gets its own dependency, so no flag or level list set for one row reaches the next.
    auto* fresh = [&] {
      engine::ConstructionScope scope;
      auto* dependency = engine::GameObject::Create("Fresh")->AddComponent<tovan::DependencyEquipBooster>();
      dependency->showInters = true;
      dependency->skipAdsFirstTime = c.skipAdsFirstTime;
      dependency->showIntersWhenReplayPlayScreen = c.whenReplay;
      dependency->exceptLevels = c.exceptLevels;
      return dependency;
    }();
    scene->screenRoot->isPlayScreen = c.playScreen;
    // The recorder is shared by the rows. Without this the sizes would include the requests of
    // earlier rows.
    ads->requests.clear();
    std::vector<std::size_t> seen;
    for (int press = 0; press < 2; ++press) {
      fresh->HandlerPlay();
      seen.push_back(ads->requests.size());
    }
    EXPECT_EQ(seen, c.requestsPerPress) << c.playScreen << c.skipAdsFirstTime << c.whenReplay;
  }
}

// ---- Box opening ---------------------------------------------------------------------------------------------------

TEST_F(PopupAddOns, TheBoxShowsItsProductAndAnUnaffordablePriceOpensNothing) {
  // 60 gold against a price of 100.
  Player().gold.SetValue(60);
  Player().gem.SetValue(0);
  Show<tovan::PopupOpenBox>();
  EXPECT_EQ(productView->txtAmount->text(), "x5");
  openBox->claimButton->Click();
  // Longer than a full opening, which takes at most 0.8 + 0.4 + 1.0 = 2.2 s in the next test, so a
  // payout or a close that came late would still be caught.
  RunFor(2.5f);
  EXPECT_EQ(Player().gold.Value(), 60) << "the balance never goes below what the player had";
  EXPECT_EQ(Player().gem.Value(), 0);
  EXPECT_FALSE(opened->CurrentValue());
  EXPECT_TRUE(openBox->ParentPopup()->IsShowing());
  EXPECT_EQ(log().Count("not affordable"), 1);
}

TEST_F(PopupAddOns, TheBoxIsPaidOnceClaimsItsContentsAfterTheDelayAndThenCloses) {
  struct Case {
    bool byAds;
    int gems;
  };
  for (const Case& c : {Case{false, 5}, Case{true, 15}}) {
    // Two payments would leave 50 instead of 150. With only 100 gold a second payment would fail
    // for lack of money and prove nothing about the guard.
    Player().gold.SetValue(250);  // enough for two openings
    Player().gem.SetValue(0);
    Show<tovan::PopupOpenBox>();
    // On the second pass this also shows that a new show resets the toggle, which the first pass
    // left on.
    EXPECT_FALSE(opened->CurrentValue());
    // Three attempts in the same frame, two by method and one by button, and only the first
    // counts. The gold price is paid in the by-ad case too: both cases end at 150.
    openBox->Claim(c.byAds);
    openBox->Claim(c.byAds);
    openBox->claimButton->Click();
    EXPECT_EQ(Player().gold.Value(), 150) << "a second press while the box opens pays nothing";
    EXPECT_TRUE(opened->CurrentValue());
    RunFor(0.8f);
    EXPECT_EQ(Player().gem.Value(), 0) << "the contents wait for the opening";
    // 0.8 + 0.4 = 1.2 s after the claim. The contents thus arrive somewhere between 0.8 s and 1.2
    // s.
    RunFor(0.4f);
    EXPECT_EQ(Player().gem.Value(), c.gems) << (c.byAds ? "by ad" : "normally");
    RunFor(1.0f);
    EXPECT_FALSE(openBox->ParentPopup()->IsShowing()) << "closed once the opening and its delay are over";
    EXPECT_EQ(Player().gem.Value(), c.gems) << "claimed once";
    ShowAgain();
  }
}

// ---- Game-over score -----------------------------------------------------------------------------------------------

TEST_F(PopupAddOns, TheGameOverScoreCountsUpAndRaisesTheBestOnlyAboveIt) {
  struct Case {
    int best;
    int score;
    int bestShown;
    int bestStored;
  };
  // One score below the best of 50 and one above it: 30 leaves both the shown and the stored best
  // at 50, and 120 raises both to 120.
  for (const Case& c : {Case{50, 30, 50, 50}, Case{50, 120, 120, 120}}) {
    score->TestGameOver(c.best, c.score);
    EXPECT_EQ(score->tweenScore->displayValue, 0);
    EXPECT_EQ(score->tweenBest->displayValue, c.best);
    RunFor(0.45f);
    EXPECT_EQ(score->tweenScore->displayValue, 0) << "the count waits its delay";
    RunFrames(6);
    EXPECT_GT(score->tweenScore->displayValue, 0) << "counting";
    EXPECT_EQ(Player().bestScore.Value(), c.best) << "the stored best waits for the count's duration";
    // The frame limit ends the loop if the count gets stuck; the equality check after it then
    // reports the failure instead of the test hanging.
    for (int frame = 0; frame < 64 && score->tweenScore->displayValue < c.score; ++frame) {
      Step();
      // The shown best is never behind the running count: with a best of 50 it stays at 50 or more
      // while the count is at 20, and is at least 80 once the count reaches 80.
      EXPECT_GE(score->tweenBest->displayValue, std::max(c.best, score->tweenScore->displayValue));
    }
    EXPECT_EQ(score->tweenScore->displayValue, c.score);
    RunFor(0.5f);
    EXPECT_EQ(score->tweenBest->displayValue, c.bestShown);
    EXPECT_EQ(Player().bestScore.Value(), c.bestStored);
    score->ParentPopup()->Close();
    ShowAgain();
  }
}

}  // namespace addontest
