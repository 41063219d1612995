// The concrete action scripts: timed effect rents and grants (also at time scale 0 they wait on game time), work
// that outlives a disable but not a destroy, the global-effect trigger, the once-ever show across a relaunch, and
// the notch reading.
#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "animation/actions/ActionScriptRentFx.h"
#include "animation/actions/ActionScriptTransformRentFx.h"
#include "animation/actions/DeactiveOnEnable.h"
#include "animation/actions/ShowingOnceScript.h"
#include "animation/actions/TriggerOnGlobalGameEffect.h"
#include "animation/actions/WhenIosNotch.h"
#include "animation/effects/EffectView.h"
#include "common/enums/BuiltInEnumType.h"
#include "economy/rewards/ActionScriptAddProduct.h"
#include "economy/shop/ActionShowPopup.h"
#include "economy/shop/PopupShopItem.h"
#include "kernel/core/Kernel.h"
#include "kernel/data/ReactivePlayerData.h"
#include "platform/engine/Device.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/animation/base/AnimatorTestKit.h"
#include "tests/support/game/RootScene.h"

namespace animtest {
namespace {

// Runs action scripts inside a small game scene and checks when their effects appear, not just
// that they do. Tests that rent effects build the scene with one pooled effect under this key,
// start a script and step frames while counting the rented items. The other tests check grants,
// popups, global triggers and show-once state through player data, the popup manager, recording
// doubles and preferences. Tests that need no scene skip BuildScene.
constexpr int kFx = 3;

class ActionScriptsTest : public AnimatorFixture {
 protected:
  // The effect is described inside the callback given to Build, so it belongs to the scene's
  // construction. One step later the kernel must be ready, which the scripts under test rely on.
  void BuildScene() {
    scene = testkit::RootScene::Build([](testkit::RootScene& s) {
      s.pools->effectDescriptors = {
          {kFx, engine::Prefab("Fx", [](engine::GameObject& o) { o.AddComponent<tovan::EffectView>(); }), 0}};
    });
    Step();
    ASSERT_TRUE(tovan::Kernel::IsReady());
  }
  int Rented() { return scene->pools->CountFx(kFx); }
  /// Game seconds (from now) at which the rented count rose, over `seconds` of frames.
  std::vector<float> RentTimes(float seconds) {
    std::vector<float> times;
    const float start = engine::Time::time();
    // Counting starts from what is already rented, so earlier rents are not reported again.
    for (int seen = Rented(); engine::Time::time() - start < seconds;) {
      Step();
      // Adds one time for each new rent, so two rents in the same frame give two equal entries.
      for (; seen < Rented(); ++seen) times.push_back(engine::Time::time() - start);
    }
    return times;
  }

  std::unique_ptr<testkit::RootScene> scene;
};

TEST_F(ActionScriptsTest, RentFxRentsTimesIntervalApartAtItsPlaceAndNothingForEffectZero) {
  BuildScene();
  tovan::ActionScriptRentFx* rent = Make<tovan::ActionScriptRentFx>([](tovan::ActionScriptRentFx& r) {
    r.effect = kFx;
    r.times = 3;
    r.interval = 0.1f;
  });
  rent->transform()->SetPosition({5.0f, 7.0f, 9.0f});
  rent->StartAction();
  // Nothing is rented inside the call: the first effect also waits one interval, so the three come
  // at about 0.1, 0.2 and 0.3 seconds.
  EXPECT_EQ(Rented(), 0);
  std::vector<float> times = RentTimes(0.5f);
  ASSERT_EQ(times.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(times[i], 0.1f * static_cast<float>(i + 1), kFrame) << i;
  tovan::EffectView* fx = scene->pools->effects[kFx].Item(0);
  EXPECT_FLOAT_EQ(fx->transform()->position().x, 5.0f);
  // The script stands at z 9, but the effect's local z must be 0, while x is taken over as it is.
  EXPECT_FLOAT_EQ(fx->transform()->localPosition().z, 0.0f);

  // Effect 0 means none: no rent takes place and no problem is logged.
  rent->effect = 0;
  rent->StartAction();
  EXPECT_TRUE(RentTimes(0.5f).empty());
  EXPECT_TRUE(log().Problems().empty());
}

TEST_F(ActionScriptsTest, RentsWaitGameTimeSoTheyStandStillAtTimeScaleZero) {
  BuildScene();
  tovan::ActionScriptRentFx* rent = Make<tovan::ActionScriptRentFx>([](tovan::ActionScriptRentFx& r) {
    r.effect = kFx;
    r.delay = 0.2f;
  });
  SetTimeScale(0.0f);
  rent->StartAction();
  // A second of frames at time scale 0 adds no game time, so the delay of 0.2 has not begun to run
  // down.
  RunFor(1.0f);
  EXPECT_EQ(Rented(), 0);
  SetTimeScale(1.0f);
  // The delay is counted from here, and 0.25 seconds of game time is enough to pass it.
  RunFor(0.25f);
  EXPECT_EQ(Rented(), 1);
}

TEST_F(ActionScriptsTest, ADueRentStillHappensAfterADisableButNotAfterTheScriptIsGone) {
  BuildScene();
  auto make = [this] {
    return Make<tovan::ActionScriptTransformRentFx>([](tovan::ActionScriptTransformRentFx& r) {
      // The pair holds the effect's key and its delay; the delay leaves time to disable or destroy
      // the script before the rent is due.
      r.effect = {kFx, 0.2f};
    });
  };
  tovan::ActionScriptTransformRentFx* disabled = make();
  disabled->SetTarget(disabled->transform());
  disabled->StartAction();
  disabled->gameObject()->SetActive(false);
  tovan::ActionScriptTransformRentFx* destroyed = make();
  destroyed->SetTarget(destroyed->transform());
  destroyed->StartAction();
  engine::Object::Destroy(destroyed->gameObject());
  RunFor(0.5f);
  // Both scripts were started, so the single rent belongs to the disabled one. The destroyed
  // script's pending work must end without logging a problem.
  EXPECT_EQ(Rented(), 1);
  EXPECT_TRUE(log().Problems().empty());
}

TEST_F(ActionScriptsTest, TransformRentFxPlacesAtItsTargetPassesItsIndexAndRentsNothingByDefault) {
  BuildScene();
  engine::Transform* target = engine::GameObject::Create("Hit")->transform();
  target->SetPosition({1.0f, 2.0f, 3.0f});
  tovan::ActionScriptTransformRentFx* rent = Make<tovan::ActionScriptTransformRentFx>();
  rent->SetTarget(target);
  rent->StartAction();
  EXPECT_EQ(Rented(), 0) << "effect -1 is none";

  rent->effect = {kFx, 0.0f};
  rent->offset = {0.0f, 1.0f, 0.0f};
  // With the target as parent, the effect's local position equals the offset, whatever the
  // target's own place.
  rent->setParent = true;
  // The index given to the action is handed on to the effect, which keeps it in lastIndex.
  rent->StartAction(4);
  ASSERT_EQ(Rented(), 1) << "no delay: at once";
  tovan::EffectView* fx = scene->pools->effects[kFx].Item(0);
  EXPECT_EQ(fx->transform()->parent(), target);
  EXPECT_EQ(fx->transform()->localPosition(), (engine::Vector3{0.0f, 1.0f, 0.0f}));
  EXPECT_EQ(fx->lastIndex, 4);
}

TEST_F(ActionScriptsTest, AddProductClaimsAndSavesAtTheNextTimerTurnNotInsideTheCall) {
  BuildScene();
  tovan::ActionScriptAddProduct* grant = Make<tovan::ActionScriptAddProduct>([](tovan::ActionScriptAddProduct& a) {
    // Two products of the same kind must both be granted: 25 + 5 = 30 gold.
    a.products = {tovan::Product(tovan::Quantity::Gold, 25), tovan::Product(tovan::Quantity::Gold, 5)};
  });
  const int before = tovan::BaseFrameworkView::PlayerData().gold.Value();
  grant->StartAction();
  // The grant must not happen inside StartAction, so the gold is still unchanged here.
  EXPECT_EQ(tovan::BaseFrameworkView::PlayerData().gold.Value(), before);
  Step();
  EXPECT_EQ(tovan::BaseFrameworkView::PlayerData().gold.Value(), before + 30);
  // Load reads the stored record, so this fails if the grant changed only the data in memory.
  EXPECT_EQ(tovan::ReactivePlayerData::Load().gold.Value(), before + 30) << "saved with the grant";
}

TEST_F(ActionScriptsTest, ShowPopupShopItemShowsTheSingleItemPopupPointedAtItsKey) {
  BuildScene();
  tovan::PopupShopItem* popup = nullptr;
  {
    // The popup and its item view are put together within this scope, which closes before the
    // popup is registered.
    engine::ConstructionScope scope;
    engine::GameObject* object = engine::ui::RectTransform::Create("PopupShopItem")->gameObject();
    popup = object->AddComponent<tovan::PopupShopItem>();
    popup->shopItemView =
        engine::GameObject::Create("Item", object->transform())->AddComponent<tovan::GetShopItemView>();
  }
  scene->popupManager->Register(popup);
  auto* action = Make<tovan::ActionShowPopupShopItem>([](tovan::ActionShowPopupShopItem& a) { a.shopItemKey = 7; });
  action->StartAction();
  // Gives the popup time to open before the manager is asked for the current one.
  RunFor(0.5f);
  EXPECT_EQ(scene->popupManager->GetCurrentPopup(), popup);
  EXPECT_EQ(popup->shopItemView->Key(), 7);
  EXPECT_TRUE(log().Problems().empty());
}

TEST_F(ActionScriptsTest, TriggerOnGlobalGameEffectPlaysOnItsKeyOnlyWhileShown) {
  BuildScene();
  Probe* probe = Make<Probe>([](Probe& p) { p.settings.deactiveAfterOut = false; });
  Toggled* toggle = Make<Toggled>();
  tovan::TriggerOnGlobalGameEffect* trigger =
      Make<tovan::TriggerOnGlobalGameEffect>([probe, toggle](tovan::TriggerOnGlobalGameEffect& t) {
        t.key = 2;
        t.animators = {probe};
        t.toggles = {toggle};
      });
  // Sends a value through the shared subject, as game code would, without touching the trigger
  // itself.
  auto publish = [](int family, int value) {
    tovan::SubjectController::OnPointParameterCallBack().OnNext(tovan::PointParameter::FromEnum(family, value));
  };
  const int family = static_cast<int>(tovan::BuiltInEnumType::AfterInCallBackEnum);
  publish(family, 1);
  // The value 2 is the trigger's key but the family is wrong; the line above has the right family
  // and the wrong value. Both parts must match, so neither plays.
  publish(family + 1, 2);
  EXPECT_TRUE(toggle->values.empty());
  trigger->LogCustom();
  EXPECT_EQ(toggle->values, (std::vector<bool>{true}));
  EXPECT_EQ(std::count(probe->events.begin(), probe->events.end(), "in"), 1);
  trigger->gameObject()->SetActive(false);
  // This pair does match, but the trigger's object is inactive, so the toggle's record must stay
  // at one entry.
  publish(family, 2);
  EXPECT_EQ(toggle->values.size(), 1u);
}

TEST_F(ActionScriptsTest, ShowingOnceShowsOnTheFirstEnableEverAndHidesAfterARelaunch) {
  // Builds a fresh set of objects, so the same steps can run before and after the relaunch with
  // only the stored preferences in common.
  auto build = [this] {
    Toggled* bind = Make<Toggled>();
    Probe* anim = Make<Probe>([](Probe& p) { p.settings.deactiveAfterOut = false; });
    tovan::ShowingOnceScript* once = Make<tovan::ShowingOnceScript>([bind, anim](tovan::ShowingOnceScript& s) {
      s.binds = {bind};
      s.anims = {anim};
    });
    return std::tuple{once, bind, anim};
  };
  auto [first, bind, anim] = build();
  EXPECT_TRUE(first->gameObject()->activeSelf());
  EXPECT_EQ(bind->values, (std::vector<bool>{true}));
  EXPECT_EQ(std::count(anim->events.begin(), anim->events.end(), "in"), 1);
  // The mark is kept under the key "test", which the script uses here without one being set. It is
  // what the second run finds.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("test"), 1);

  Relaunch();
  auto [again, bindAgain, animAgain] = build();
  // The stored mark makes the new script hide its object, pass false to its bind and leave its
  // animator unplayed.
  EXPECT_FALSE(again->gameObject()->activeSelf());
  EXPECT_EQ(bindAgain->values, (std::vector<bool>{false}));
  EXPECT_EQ(std::count(animAgain->events.begin(), animAgain->events.end(), "in"), 0);
}

TEST_F(ActionScriptsTest, DeactiveOnEnableHidesItsObjectAtStart) {
  auto* hidden = Make<tovan::DeactiveOnEnable>();
  EXPECT_TRUE(hidden->gameObject()->activeSelf());
  // Hiding waits for the next frame; straight after being made, the object is still active.
  Step();
  EXPECT_FALSE(hidden->gameObject()->activeSelf());
}

TEST_F(ActionScriptsTest, TheNotchIsASafeAreaLowerOrNarrowerThanTheScreen) {
  engine::Screen::SetResolution(1080, 1920);
  struct Case {
    engine::Rect area;
    bool notch;
  };
  // The full screen has no notch. An area 1840 high is 80 short of 1920, and one 1000 wide is 80
  // short of 1080, so either shortfall alone counts.
  for (const Case& c : {Case{{0.0f, 0.0f, 1080.0f, 1920.0f}, false}, Case{{0.0f, 0.0f, 1080.0f, 1840.0f}, true},
                        Case{{40.0f, 0.0f, 1000.0f, 1920.0f}, true}}) {
    engine::Screen::SetSafeArea(c.area);
    EXPECT_EQ(tovan::WhenIosNotch::IsHaveNotch(), c.notch) << c.area.height << " x " << c.area.width;
  }
}

}  // namespace
}  // namespace animtest
