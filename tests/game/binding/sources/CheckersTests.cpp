// The checkers and small view helpers: a check shown on toggles and on the checker itself, the remote switch that
// hides a view on the device, the effect rent, the timed return of a pooled view and the simulated end of a game.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "animation/effects/EffectView.h"
#include "animation/pools/PoolManager.h"
#include "binding/sources/BaseChecker.h"
#include "binding/sources/GameTest.h"
#include "binding/sources/RemoteConfigDisableOnDevice.h"
#include "binding/sources/RentEffectScript.h"
#include "binding/sources/ReturnViewScript.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/ReactiveSessionData.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/sdk/RemoteConfig.h"
#include "tests/binding/BindingDoubles.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/animation/CountingAnimator.h"
#include "tests/support/game/RootScene.h"

namespace bindingtest {

namespace {

// Gives a settable answer from GetCheck and records each value that reaches OnCheck, so a test can
// compare the answer with what the checker passes on once reverse is applied.
class FixedChecker : public tovan::BaseChecker {
 public:
  TOVAN_TYPE(FixedChecker, tovan::BaseChecker)
  bool check = true;
  std::vector<bool> told;
  bool GetCheck() override { return check; }
  void OnCheck(bool value) override { told.push_back(value); }
};

// Both overrides only count and leave out the base behaviour, so the view stays where it is after
// being taken back, and the two counters tell a return from a destroy.
class CountedItem : public tovan::PoolItem {
 public:
  TOVAN_TYPE(CountedItem, tovan::PoolItem)
  int returns = 0;
  int destroys = 0;
  void Return() override { ++returns; }
  void Destroy() override { ++destroys; }
};

}  // namespace

class Checkers : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // configure is read here, so a derived fixture has to fill it in its constructor. Setting it
    // in a test body comes too late to change the scene.
    scene = testkit::RootScene::Build(configure);
    Step();
    ASSERT_TRUE(tovan::Kernel::IsReady());
  }
  template <class V>
  V* Make(const char* name, const std::function<void(V&)>& setUp = {}) {
    // The scope stays open while setUp runs, so the view's own start-up sees the fields set there.
    // The remote switch relies on this: its caution is already in the log when Make returns, with
    // no frame in between.
    engine::ConstructionScope scope;
    V* view = engine::GameObject::Create(name)->AddComponent<V>();
    if (setUp) setUp(*view);
    return view;
  }

  std::function<void(testkit::RootScene&)> configure;
  std::unique_ptr<testkit::RootScene> scene;
};

TEST_F(Checkers, ACheckGoesToTheTogglesTheCheckerAndItsHook) {
  struct Case {
    bool check, reverse, setActiveThis;
    bool shown, active;
  };
  // The toggles and the hook get check flipped by reverse: true with reverse gives false, false
  // with reverse gives true. The checker's object follows that result only with setActiveThis,
  // which is why the third row is told false and still stays active.
  const Case cases[] = {{true, true, true, false, false},
                        {true, false, true, true, true},
                        {false, false, false, false, true},
                        {false, true, false, true, true}};
  for (const Case& c : cases) {
    Toggled* toggle = Make<Toggled>("Toggle");
    auto* checker = Make<FixedChecker>("Checker", [&](FixedChecker& k) {
      k.check = c.check;
      k.reverse = c.reverse;
      k.setActiveThis = c.setActiveThis;
      k.toggles = {toggle};
    });
    checker->Check();
    // Comparing the whole one-element list also fails if creation, or a second pass, tells the
    // toggle anything more.
    EXPECT_EQ(toggle->triggered, (std::vector<bool>{c.shown})) << c.check << c.reverse;
    EXPECT_EQ(checker->told, (std::vector<bool>{c.shown}));
    EXPECT_EQ(checker->gameObject()->activeSelf(), c.active);
  }
}

TEST_F(Checkers, ARemoteSwitchHidesTheViewAtTheNextCheckWithinItsTenChecks) {
  auto* early = Make<tovan::RemoteConfigDisableOnDevice>("Early", [](auto& v) { v.key = "hide_early"; });
  auto* late = Make<tovan::RemoteConfigDisableOnDevice>("Late", [](auto& v) { v.key = "hide_late"; });
  // No key is set here, and such a view neither warns nor starts to check.
  auto* keyless = Make<tovan::RemoteConfigDisableOnDevice>("Keyless");
  EXPECT_TRUE(log().Contains("Caution to turn off this Early"));
  EXPECT_FALSE(log().Contains("Caution to turn off this Keyless"));
  EXPECT_FALSE(keyless->IsChecking());
  auto& remote = sdk::RemoteConfig::DefaultInstance();
  // The checks come every 5 s. Those at 5 and 10 s find no value, so a default set at 12 s waits
  // for the one at 15 s: the view is still active at 14.9 s and hidden at 15.1 s.
  RunFor(12.0f);
  (void)remote.SetDefaultsAsync({{"hide_early", sdk::ConfigDefault{true}}});
  RunFor(2.9f);
  EXPECT_TRUE(early->gameObject()->activeSelf()) << "not before the check at 15 s";
  RunFor(0.2f);
  EXPECT_FALSE(early->gameObject()->activeSelf());
  EXPECT_TRUE(late->IsChecking());
  // This brings the clock to 60.1 s, past the tenth check at 50 s. The value set next would be
  // seen within the following 20 s if the checks still ran.
  RunFor(45.0f);
  EXPECT_FALSE(late->IsChecking()) << "ten checks, 50 s";
  (void)remote.SetDefaultsAsync({{"hide_late", sdk::ConfigDefault{true}}});
  RunFor(20.0f);
  EXPECT_TRUE(late->gameObject()->activeSelf());
}

class CheckersWithEffects : public Checkers {
 protected:
  // The fixture's constructor runs before SetUp, so configure is in place when the scene is built
  // and the pool knows effect 2 from the start.
  CheckersWithEffects() {
    configure = [](testkit::RootScene& s) {
      s.pools->effectDescriptors = {
          {2, engine::Prefab("Spark", [](engine::GameObject& o) { o.AddComponent<tovan::EffectView>(); }), 0}};
    };
  }
};

TEST_F(CheckersWithEffects, AnEffectIsRentedUnderItsParentWithItsIndexWhenGiven) {
  engine::Transform* parent = engine::GameObject::Create("Parent")->transform();
  auto* rent = Make<tovan::RentEffectScript>("Rent", [&](auto& r) {
    r.parent = parent;
    r.keyIndex = 2;
    r.actionOffset = engine::Vector3(1.0f, 2.0f, 3.0f);
  });
  rent->StartAction();
  ASSERT_EQ(scene->pools->CountFx(2), 1);
  auto* effect = parent->GetComponentInChildren<tovan::EffectView>();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->transform()->localPosition(), engine::Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(effect->lastIndex, -1) << "no index given";
  rent->actionIndex = 4;
  rent->delay = 0.5f;
  // The delay counts from this call: nothing new at 0.4 s, the second effect by 0.6 s.
  rent->StartAction();
  RunFor(0.4f);
  EXPECT_EQ(scene->pools->CountFx(2), 1);
  RunFor(0.2f);
  EXPECT_EQ(scene->pools->CountFx(2), 2);
  // The script still carries its 0.5 s delay, but a direct Rent does not wait for it: the count
  // reaches 3 with no time passing.
  rent->Rent(6);
  EXPECT_EQ(scene->pools->CountFx(2), 3);
}

TEST_F(Checkers, APooledViewGoesBackAfterItsTimeUnlessHiddenBefore) {
  auto* animator = Make<testkit::CountingAnimator>("In");
  auto* busy = Make<testkit::CountingAnimator>("Busy");
  engine::GameObject* view = engine::GameObject::Create("View");
  // The object is kept inactive while its parts are added and set, because enabling it is what
  // plays the animators and starts the return timer. Both then begin with the right fields.
  view->SetActive(false);
  auto* item = view->AddComponent<CountedItem>();
  auto* back = view->AddComponent<tovan::ReturnViewScript>();
  back->timeReturn = 0.5f;
  back->animators = {animator};
  back->checkAnimator = {busy};
  view->SetActive(true);
  EXPECT_EQ(animator->ins, 1);
  RunFor(0.6f);
  EXPECT_EQ(item->returns, 1);
  EXPECT_FALSE(log().Contains("shouldn't' return if animator not finish"));

  // The animator in checkAnimator now reports busy, which only adds a log line. With destroy set,
  // the view leaves through Destroy, so returns stays at 1.
  busy->busy = true;
  back->destroy = true;
  // The item double left the view active after its first return, so it takes an off and an on to
  // start the timer again.
  view->SetActive(false);
  view->SetActive(true);
  RunFor(0.6f);
  EXPECT_EQ(item->destroys, 1);
  EXPECT_TRUE(log().Contains("shouldn't' return if animator not finish")) << "and it goes back all the same";

  view->SetActive(false);
  view->SetActive(true);
  RunFor(0.2f);
  // Hidden 0.2 s into a wait of 0.5 s: disabling cancels the pending return, so neither counter
  // moves in the second that follows.
  view->SetActive(false);
  EXPECT_FALSE(back->IsReturnPending());
  RunFor(1.0f);
  EXPECT_EQ(item->destroys, 1) << "a hidden view is not taken back later";
  EXPECT_EQ(item->returns, 1);
}

TEST_F(Checkers, TheGameTestSetsTheScoresAndForcesALossASecondLater) {
  std::vector<tovan::GameActionEvent> actions;
  rx::CompositeDisposable listening;
  tovan::SubjectController::GameActionEvent()
      .Subscribe([&](tovan::GameActionEvent a) { actions.push_back(a); })
      .AddTo(listening);
  auto* test = Make<tovan::GameTest>("Test", [](auto& t) {
    t.score = 120;
    t.bestScore = 300;
    tovan::IndexPropertySourceSetter gold;
    gold.dataEnum = tovan::DataEnum::Gold;
    gold.setValue = 77;
    t.setters = {gold};
  });
  // The scores and the listed setters are written during this call, before any time passes. Only
  // the loss waits: it has not come at 0.9 s, and by 1.1 s it has been sent exactly once.
  test->TestGameLose();
  EXPECT_EQ(tovan::BaseFrameworkView::WaveData().currentScore.Value(), 120);
  EXPECT_EQ(tovan::BaseFrameworkView::PlayerData().bestScore.Value(), 300);
  EXPECT_EQ(tovan::BaseFrameworkView::PlayerData().gold.Value(), 77);
  RunFor(0.9f);
  EXPECT_TRUE(actions.empty());
  RunFor(0.2f);
  EXPECT_EQ(actions, (std::vector<tovan::GameActionEvent>{tovan::GameActionEvent::ForceBoardLose}));
}

}  // namespace bindingtest
