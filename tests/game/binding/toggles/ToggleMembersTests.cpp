// The toggle members that act over time or through the game: delayed active flags, the booster equip slot, rented
// pool items and the audio source under the player's sound switch.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "animation/effects/MiscItemView.h"
#include "animation/pools/PoolManager.h"
#include "binding/scripts/ToggleScriptEquip.h"
#include "binding/sources/BaseIndexPropertySourceRetriever.h"
#include "binding/toggles/ToggleScriptMiscRent.h"
#include "binding/toggles/ToggleScriptPlayAudioSource.h"
#include "binding/toggles/ToggleScriptRentEffect.h"
#include "binding/toggles/ToggleScriptSetActive.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/view/BaseView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "tests/binding/BindingDoubles.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/RootScene.h"

namespace bindingtest {

namespace {

// Serves a property of its own in place of one on a record, so a test sets the owned amount
// directly.
class OwnedSource : public tovan::BaseIndexPropertySourceRetriever {
 public:
  TOVAN_TYPE(OwnedSource, tovan::BaseIndexPropertySourceRetriever)
  rx::IntReactiveProperty owned;
  rx::IntReactiveProperty* Property() override { return &owned; }
};

// Counts and then passes the call on, so the item really goes back to its pool. The counter is
// static because the instances are made from the prefab and not by the test; a test has to set it
// to 0 before use.
class ReturnCountingMisc : public tovan::MiscItemView {
 public:
  TOVAN_TYPE(ReturnCountingMisc, tovan::MiscItemView)
  static inline int returns = 0;
  void Return() override {
    ++returns;
    MiscItemView::Return();
  }
};

}  // namespace

class ToggleMembers : public testkit::EngineFixture {
 protected:
  // Fields are set only after the component has been added. Where a component has to pick them up,
  // the test calls LoadComponent or runs a frame before going on.
  template <class S>
  S* Make(const char* name = "Toggle") {
    return engine::GameObject::Create(name)->AddComponent<S>();
  }
};

TEST_F(ToggleMembers, SetActiveAppliesTheValueOfItsDelays) {
  struct Step {
    float at;
    int value;  // -1: none, just look
    bool active;
  };
  struct Case {
    const char* name;
    float delayDeactive, delayDeactiveOnActive;
    std::vector<Step> steps;
  };
  // In the third row the off from 0 s is due at 1 s, but the on at 0.5 s cancels it, so the object
  // is still active at 1.5 and 3 s. In the last row the on at 0.1 s starts a 2 s wait that ends at
  // 2.1 s: active at 2.0 s, hidden at 2.2 s.
  const Case cases[] = {
      {"at once", 0.0f, 0.0f, {{0.0f, 0, false}, {0.1f, 1, true}}},
      {"off waits", 1.0f, 0.0f, {{0.0f, 0, true}, {0.9f, -1, true}, {1.1f, -1, false}}},
      {"on within the wait wins", 1.0f, 0.0f, {{0.0f, 0, true}, {0.5f, 1, true}, {1.5f, -1, true}, {3.0f, -1, true}}},
      {"hides after being shown", 0.0f, 2.0f, {{0.0f, 0, false}, {0.1f, 1, true}, {2.0f, -1, true}, {2.2f, -1, false}}},
  };
  for (const Case& c : cases) {
    auto* toggle = Make<tovan::ToggleScriptSetActive>(c.name);
    engine::GameObject* reversed = engine::GameObject::Create("Reversed");
    toggle->delayDeactive = c.delayDeactive;
    toggle->delayDeactiveOnActive = c.delayDeactiveOnActive;
    toggle->otherReverses = {reversed};
    float now = 0.0f;
    for (const Step& s : c.steps) {
      // at counts from the start of the row, so only the difference is run: 0.2 s between the
      // looks at 0.9 and 1.1 s.
      RunFor(s.at - now);
      now = s.at;
      if (s.value >= 0) {
        toggle->OnChanged(s.value != 0);
        // The reversed object changes at once, even while the toggle's own off is still waiting:
        // in the second row both are active right after the off.
        EXPECT_EQ(reversed->activeSelf(), s.value == 0) << c.name << " at " << s.at;
      }
      EXPECT_EQ(toggle->gameObject()->activeSelf(), s.active) << c.name << " at " << s.at;
    }
    engine::Object::Destroy(toggle->gameObject());
    Step();
  }
}

TEST_F(ToggleMembers, SetActiveTimersDieWithTheirComponent) {
  auto* toggle = Make<tovan::ToggleScriptSetActive>();
  engine::GameObject* object = toggle->gameObject();
  toggle->delayDeactive = 1.0f;
  toggle->OnChanged(false);
  // Only the component is destroyed. Its object lives on, so the test can see whether the off that
  // was due at 1 s still arrives.
  engine::Object::DestroyImmediate(toggle);
  RunFor(1.5f);
  EXPECT_TRUE(object->activeSelf()) << "a destroyed component's pending off never applies";
}

TEST_F(ToggleMembers, EquipFollowsTheOwnedAmount) {
  auto scene = testkit::RootScene::Build();
  struct Case {
    int owned;
    std::vector<bool> afterClicks;
    int actions;
  };
  // With 0 owned, both clicks are refused and each starts the not-affordable action, hence 2. With
  // 2 owned, the first click switches on, the second switches off again, and the action never
  // starts.
  for (const Case& c : {Case{0, {false, false}, 2}, Case{2, {true, false}, 0}}) {
    auto* equip = Make<tovan::ToggleScriptEquip>();
    auto* source = Make<OwnedSource>();
    auto* action = Make<CountedAction>();
    auto* bind = Make<Toggled>();
    source->owned.SetValue(c.owned);
    equip->source = source;
    equip->actionWhenNotAffordable = action;
    equip->btn = equip->gameObject()->AddComponent<engine::ui::Button>();
    equip->equipedBinds = {bind};
    // The slot gets a frame with its button and source in place before the first click.
    Step();
    for (std::size_t i = 0; i < c.afterClicks.size(); ++i) {
      equip->btn->Click();
      EXPECT_EQ(equip->CurrentValue(), c.afterClicks[i]) << "owned " << c.owned << " click " << i;
      EXPECT_EQ(bind->triggered.back(), c.afterClicks[i]) << "owned " << c.owned << " click " << i;
    }
    EXPECT_EQ(action->starts, c.actions) << "owned " << c.owned;
    // Both rows end switched off, the second one through its second click, so owning two does not
    // matter here.
    EXPECT_FALSE(equip->TakeEquip().has_value());
  }
}

TEST_F(ToggleMembers, EquipConsumesOnlyWhatIsOwned) {
  auto* equip = Make<tovan::ToggleScriptEquip>();
  auto* source = Make<OwnedSource>();
  equip->source = source;
  equip->consume = 2;
  struct Case {
    int owned, after;
  };
  // The slot consumes 2 at a time: 3 leaves 1, but an owned 1 is too little and stays untouched,
  // neither going negative nor dropping to 0.
  for (const Case& c : {Case{3, 1}, Case{1, 1}, Case{0, 0}}) {
    source->owned.SetValue(c.owned);
    equip->DoConsume();
    EXPECT_EQ(source->owned.Value(), c.after) << c.owned;
  }
}

TEST_F(ToggleMembers, MiscRentKeepsOneItemWhileOn) {
  auto scene = testkit::RootScene::Build([](testkit::RootScene& s) {
    s.pools->miscDescriptors = {
        {4, engine::Prefab("Misc", [](engine::GameObject& o) { o.AddComponent<ReturnCountingMisc>(); }), 0}};
  });
  Step();
  ReturnCountingMisc::returns = 0;
  auto* rent = Make<tovan::ToggleScriptMiscRent>();
  rent->key = 4;
  rent->OnChanged(true);
  tovan::MiscItemView* item = rent->Rented();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->transform()->parent(), rent->transform());
  rent->OnChanged(true);
  EXPECT_EQ(rent->Rented(), item) << "a second on rents nothing";
  rent->OnChanged(false);
  // The second off finds nothing rented, so the item is returned once and the count stays at 1.
  rent->OnChanged(false);
  EXPECT_EQ(ReturnCountingMisc::returns, 1);
  EXPECT_EQ(rent->Rented(), nullptr);
}

TEST_F(ToggleMembers, TheAudioSourceFollowsTheSoundSwitchAndThePause) {
  auto scene = testkit::RootScene::Build();
  Step();
  rx::IntReactiveProperty& sound = tovan::BaseFrameworkView::PlayerData().isSoundEnable;
  auto* toggle = Make<tovan::ToggleScriptPlayAudioSource>();
  auto* source = toggle->gameObject()->AddComponent<engine::AudioSource>();
  source->clip = std::make_shared<engine::AudioClip>("engine", 60.0f);
  // Called once the audio source and its clip are on the object, because the toggle was added
  // before them.
  toggle->LoadComponent();
  using State = tovan::ToggleScriptPlayAudioSource::State;
  struct Case {
    const char* name;
    int sound;
    bool pause;
    int value;  // -1: no value
    State state;
    bool playing;
  };
  // The rows build on each other and must stay in this order: "unmuted" plays only because the
  // first row switched the toggle on while muted. Stopped is the state right after an off; the
  // next change of the sound switch turns it into NotPlayed, and unmuting then starts nothing.
  const Case cases[] = {
      {"on while muted", 0, false, 1, State::NotPlayed, false},
      {"unmuted", 1, false, -1, State::Playing, true},
      {"paused", 1, true, -1, State::NotPlayed, false},
      {"resumed", 1, false, -1, State::Playing, true},
      {"off", 1, false, 0, State::Stopped, false},
      {"muted and unmuted while off", 0, false, -1, State::NotPlayed, false},
      {"still off", 1, false, -1, State::NotPlayed, false},
  };
  for (const Case& c : cases) {
    sound.SetValue(c.sound);
    tovan::BaseView::Pause().SetValue(c.pause);
    if (c.value >= 0) toggle->OnChanged(c.value != 0);
    EXPECT_EQ(toggle->state(), c.state) << c.name;
    EXPECT_EQ(source->isPlaying(), c.playing) << c.name;
  }
  // Sound is on and the pause is off after the last row, so this starts playback and gives the
  // disable something to stop.
  toggle->OnChanged(true);
  toggle->SetEnabled(false);
  EXPECT_EQ(toggle->state(), State::Stopped);
  // Muting and unmuting brought the sound back earlier in the table, so the same pair shows that
  // the disabled toggle has let go of the switch.
  sound.SetValue(0);
  sound.SetValue(1);
  EXPECT_FALSE(source->isPlaying()) << "a disabled toggle follows nothing";
}

}  // namespace bindingtest

namespace bindingtest {

TEST_F(ToggleMembers, EffectsAreRentedByTheValue) {
  auto scene = testkit::RootScene::Build([](testkit::RootScene& s) {
    s.pools->effectDescriptors = {
        {2, engine::Prefab("Spark", [](engine::GameObject& o) { o.AddComponent<tovan::EffectView>(); }), 0}};
  });
  Step();
  auto* rent = Make<tovan::ToggleScriptRentEffect>("Car");
  rent->effect = 2;
  rent->setIndex = 3;
  rent->LoadComponent();
  rent->OnChanged(false);
  EXPECT_EQ(scene->pools->CountFx(2), 0) << "off rents nothing";
  rent->OnChanged(true);
  ASSERT_NE(rent->Rented(), nullptr);
  EXPECT_EQ(rent->Rented()->transform()->parent(), rent->transform());
  EXPECT_EQ(rent->Rented()->lastIndex, 3);
  rent->disable = true;
  // The effect from the first on is still out, so an unchanged count of 1 means that this call
  // added none.
  rent->OnChanged(true);
  EXPECT_EQ(scene->pools->CountFx(2), 1) << "a disabled toggle rents nothing";

  auto* spawn = Make<tovan::ToggleScriptTriggerSpawnEffect>("Spawner");
  spawn->effectIndex = 2;
  spawn->transform()->SetPosition({4.0f, 0.0f, 0.0f});
  // This toggle spawns on any value: with the effect rented above, the on and the off bring the
  // count from 1 to 3.
  spawn->OnChanged(true);
  spawn->OnChanged(false);
  EXPECT_EQ(scene->pools->CountFx(2), 3) << "off spawns as well";

  // Placed on the rented effect itself, since the item it gives back is the one on its own object.
  // The off lowers the count from 3 to 2 and leaves the two spawned effects out.
  auto* back = rent->Rented()->gameObject()->AddComponent<tovan::ToggleScriptReturnItem>();
  back->LoadComponent();
  back->OnChanged(false);
  EXPECT_EQ(scene->pools->CountFx(2), 2) << "off returns the item";
}

}  // namespace bindingtest
