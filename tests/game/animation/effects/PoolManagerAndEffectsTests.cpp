// The pool manager's collections and rents (delays, missing templates and keys, the end with the manager), and
// the effects: self-return, delayed parts, animators, sound, vibration, indexes, and rental work that ends with
// the rental.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "animation/base/RxAnimatorActivate.h"
#include "animation/pools/PoolManager.h"
#include "kernel/data/ReactivePlayerData.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/engine/audio/AudioClip.h"
#include "tests/animation/effects/EffectTestSupport.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/RootScene.h"

namespace effecttest {

using tovan::EffectView;
using tovan::IntFloat;

/// What one effect copy is made of: the effect, a delayed part, an instantly shown part, a probe animator and an
/// object switched off at every rent.
struct EffectParts {
  // Seconds until the effect returns itself; 0 keeps it rented until a Return, so a test can count
  // rented effects undisturbed.
  float destroyAfter = 1.0f;
  float partDelay = 0.25f;
  int soundEnum = 0;
  std::int64_t vibrate = 0;
};

tovan::PoolTemplate<EffectView> EffectTemplate(EffectParts parts) {
  // The parts are captured by value because the builder runs later, when a copy is made, and may
  // run for several copies.
  return engine::Prefab("Effect", [parts](engine::GameObject& object) {
    auto* effect = object.AddComponent<RecordingEffect>();
    effect->destroyAfter = parts.destroyAfter;
    effect->soundEnum = parts.soundEnum;
    effect->timeVibrateAndroid = parts.vibrate;
    // The child names are what Part searches for, so they must stay in step with the names used in
    // the tests.
    auto* delayed =
        engine::GameObject::Create("delayed", object.transform())->AddComponent<tovan::RxAnimatorActivate>();
    delayed->delay = parts.partDelay;
    auto* instant =
        engine::GameObject::Create("instant", object.transform())->AddComponent<tovan::RxAnimatorActivate>();
    instant->delay = 0.0f;
    effect->delayActives = {delayed, instant};
    // On a child: an animator resets (hides) its own object when it wakes.
    effect->animationScripts = {
        engine::GameObject::Create("animated", object.transform())->AddComponent<ProbeAnimator>()};
    effect->enableOnRent = {engine::GameObject::Create("switchedOff", object.transform())};
  });
}

class PoolManagerTest : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The journal and the vibration counter outlive a test, so entries from an earlier one would
    // spoil the exact counts checked below.
    Journal().clear();
    engine::Vibrator::Reset();
  }
  /// A root scene whose pool manager has effect 0 (and a missing effect at index 1), misc 5 (and a missing one
  /// at index 0), and 3D-to-canvas item 2 (and a missing one).
  void Build(EffectParts parts = {}) {
    scene = testkit::RootScene::Build([parts](testkit::RootScene& s) {
      s.audio->soundDictionary = {{1, std::make_shared<engine::AudioClip>("click", 0.2f), 1.0f}};
      // A descriptor's first field is the key that rents use, which need not match its index:
      // effect 4 sits at index 1 and misc 9 at index 0.
      s.pools->effectDescriptors = {{0, EffectTemplate(parts), 0}, {4, {}, 0}};
      s.pools->miscDescriptors = {
          {9, {}, 0}, {5, engine::Prefab("Misc", [](engine::GameObject& o) { o.AddComponent<RecordingMisc>(); }), 0}};
      s.pools->from3DToCanvasDescriptors = {
          {2, engine::Prefab("From3D", [](engine::GameObject& o) { o.AddComponent<RecordingFrom3D>(); }), 0},
          {3, {}, 0}};
    });
    pools = scene->pools;
    Step();
  }
  int ActiveEffects() { return pools->effects[0].Count(); }
  static engine::GameObject* Part(EffectView* effect, const char* name) {
    return effect->transform()->Find(name)->gameObject();
  }

  std::unique_ptr<testkit::RootScene> scene;
  tovan::PoolManager* pools = nullptr;
};

TEST_F(PoolManagerTest, MissingTemplatesOfEffectsAndMiscsAreNamedAtRegistration) {
  Build();
  EXPECT_EQ(log().Count("effect1 is null"), 1);
  EXPECT_EQ(log().Count("misc0 is null"), 1);
  // Build leaves out three templates, one in each list, yet there are two lines. The number in a
  // line is the index, not the key: effect1 has key 4.
  EXPECT_EQ(log().Count(" is null"), 2) << "the 3D-to-canvas descriptors get no such line";
}

TEST_F(PoolManagerTest, RentFxDelaysInGameTime) {
  Build({.destroyAfter = 0.0f});
  struct Case {
    float delay;
    int inTheCall;
    int afterOneFrame;
    int afterHalfASecond;
  };
  // A negative delay rents inside the call, 0 waits for the next frame, and 0.4 s is up within the
  // 0.5 s run.
  const Case cases[] = {{-1.0f, 1, 1, 1}, {0.0f, 0, 1, 1}, {0.4f, 0, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "delay " << c.delay);
    pools->ReturnAll();
    pools->RentFx(IntFloat(0, c.delay), {1.0f, 2.0f, 3.0f}, nullptr, true);
    EXPECT_EQ(ActiveEffects(), c.inTheCall);
    Step();
    EXPECT_EQ(ActiveEffects(), c.afterOneFrame);
    RunFor(0.5f);
    EXPECT_EQ(ActiveEffects(), c.afterHalfASecond);
  }
  EXPECT_EQ(pools->effects[0].Item(0)->transform()->position(), engine::Vector3(1.0f, 2.0f, 3.0f)) << "world";
  pools->RentFx(IntFloat(-1, -1.0f), {}, nullptr, false);
  EXPECT_EQ(ActiveEffects(), 1) << "a key below 0 does nothing";
  EXPECT_THROW(pools->RentFx(7), std::out_of_range);
  // 0 is an index in the misc list, not a key; the keys there are 9 and 5.
  EXPECT_THROW(pools->RentMisc(0), std::out_of_range);
}

TEST_F(PoolManagerTest, ADelayedRentFxEndsWithThePoolManager) {
  Build();
  const std::size_t problems = log().Problems().size();  // the missing templates' pools
  pools->RentFx(IntFloat(0, 0.2f), {}, nullptr, false);
  // Destroyed while the rent is still 0.2 s away. The copy is then looked for by its name, because
  // pools must not be used any more.
  engine::Object::Destroy(pools->gameObject());
  RunFor(0.5f);
  EXPECT_EQ(engine::GameObject::Find("Effect(Clone)"), nullptr);
  EXPECT_EQ(log().Problems().size(), problems);
}

TEST_F(PoolManagerTest, AnEffectReturnsItselfOnlyForTheRentalThatScheduledIt) {
  Build({.destroyAfter = 3.0f});
  EffectView* effect = pools->RentFx(0);
  RunFor(0.1f);
  effect->Return();  // early, by other code
  RunFor(1.1f);      // past the manager's reuse delay
  ASSERT_EQ(pools->RentFx(0), effect) << "the same copy, rented anew";
  // Times from the first rent: returned at 0.1 s, rented again at 1.2 s, and 3.2 s after this run.
  // The first timer's 3 s are then over, while the second's end is at 4.2 s; the next run reaches
  // 4.3 s.
  RunFor(2.0f);  // the first rental's timer would have fired at 3 s
  EXPECT_TRUE(effect->Active());
  RunFor(1.1f);
  EXPECT_FALSE(effect->Active()) << "the second rental's own 3 s have passed";
  // The journal gets an entry at a return: the early one and the second rental's own. A third
  // would come from the first timer.
  EXPECT_EQ(Journal().size(), 2u);
}

TEST_F(PoolManagerTest, AnEffectsRentShowsItsPartsPlaysItsAnimatorsAndSwitchesObjectsOff) {
  Build({.destroyAfter = 0.0f, .partDelay = 0.25f});
  EffectView* first = pools->RentFx(0, nullptr, {0.0f, 0.0f, 0.0f});
  // Switched on by hand, so that finding it off after the next rent shows the rent at work and not
  // the state it was left in.
  Part(first, "switchedOff")->SetActive(true);
  first->Return();
  RunFor(1.1f);
  EffectView* effect = pools->RentFx(0);
  ASSERT_EQ(effect, first);
  EXPECT_FALSE(Part(effect, "switchedOff")->activeSelf()) << "switched off at every rent";
  EXPECT_FALSE(Part(effect, "delayed")->activeSelf());
  EXPECT_TRUE(Part(effect, "instant")->activeSelf()) << "a delay of 0 shows at once";
  RunFor(0.2f);
  EXPECT_FALSE(Part(effect, "delayed")->activeSelf());
  RunFor(0.1f);
  EXPECT_TRUE(Part(effect, "delayed")->activeSelf());
  // The count covers both rentals, one play for each, since the copy and its probe are the same.
  EXPECT_EQ(effect->GetComponentInChildren<ProbeAnimator>(true)->inThenOuts, 2) << "in then out at each rent";
  RunFor(5.0f);
  EXPECT_TRUE(effect->Active()) << "destroyAfter 0: stays rented";
  effect->Return();
  EXPECT_FALSE(Part(effect, "delayed")->activeSelf());
  EXPECT_FALSE(Part(effect, "instant")->activeSelf());
}

TEST_F(PoolManagerTest, AReturnBeforeTheDelayedPartKeepsItOffOnTheNextRental) {
  Build({.destroyAfter = 0.0f, .partDelay = 2.0f});
  EffectView* effect = pools->RentFx(0);
  RunFor(0.1f);
  effect->Return();
  RunFor(1.1f);
  ASSERT_EQ(pools->RentFx(0), effect);
  // The first rental's part was due at 2 s. The second's is due at 1.2 + 2 = 3.2 s, and the last
  // run reaches 3.3 s.
  RunFor(1.0f);  // 2.2 s after the first rent
  EXPECT_FALSE(Part(effect, "delayed")->activeSelf()) << "the first rental's switch-on ended with its return";
  RunFor(1.1f);
  EXPECT_TRUE(Part(effect, "delayed")->activeSelf());
}

TEST_F(PoolManagerTest, ReturnAllGoesThrough3DToCanvasThenMiscsThenEffects) {
  Build({.destroyAfter = 0.0f});
  // Rented in the opposite order to the one expected, so the journal cannot match by following the
  // order of the rents.
  pools->RentFx(0);
  pools->RentMisc(5);
  EXPECT_TRUE(log().Contains("Misc(Clone)")) << "the rented misc item is written to the console";
  pools->fromCanvasTo3D.Rent(2);
  pools->ReturnAll();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"From3D(Clone)", "Misc(Clone)", "Effect(Clone)"}));
}

TEST_F(PoolManagerTest, SoundAndVibrationOfAnEffect) {
  Build({.destroyAfter = 0.0f, .soundEnum = 1, .vibrate = 40});
  const std::size_t before = scene->oneShotSource->plays().size();
  pools->RentFx(0);
  ASSERT_EQ(scene->oneShotSource->plays().size(), before + 1);
  EXPECT_EQ(scene->oneShotSource->plays().back().clip->name(), "click");
  EXPECT_EQ(engine::Vibrator::vibrationCount(), 1);
  tovan::BaseFrameworkView::PlayerData().isVibrationEnable.SetBoolValue(false);
  // The first effect is still rented, so this is a second copy; the count of 1 is the first one's.
  pools->RentFx(0);
  EXPECT_EQ(engine::Vibrator::vibrationCount(), 1) << "the player's switch is off";
}

TEST_F(PoolManagerTest, IndexesOfAnEffect) {
  Build();
  EffectView* effect = pools->RentFx(0);
  EXPECT_EQ(effect->GetIndex(), -1);
  effect->SetIndex2(4);
  // The second index is kept apart: setting it leaves GetIndex at -1, the value for no index.
  EXPECT_EQ(effect->GetIndex(), -1);
  effect->SetIndex(6);
  EXPECT_EQ(effect->GetIndex(), 6);
}

TEST_F(PoolManagerTest, ABoundEffectFollowsItsTargetUntilReturned) {
  Build({.destroyAfter = 0.0f});
  engine::Transform* target = engine::GameObject::Create("vehicle")->transform();
  EffectView* effect = pools->RentFx(0);
  effect->BindToTransform(target);
  // Moved after the binding, so the match comes from following and not from a placement made by
  // BindToTransform. The later move to {9, 0, 9} happens after the return and must have no effect.
  target->SetPosition({3.0f, 0.0f, 4.0f});
  Step();
  EXPECT_EQ(effect->transform()->position(), engine::Vector3(3.0f, 0.0f, 4.0f));
  effect->Return();
  target->SetPosition({9.0f, 0.0f, 9.0f});
  Step();
  EXPECT_EQ(effect->transform()->position(), engine::Vector3(3.0f, 0.0f, 4.0f));
}

}  // namespace effecttest
