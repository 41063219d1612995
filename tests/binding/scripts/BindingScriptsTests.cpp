// The value paths of the int binding script (mapping, keeping, forwarding, index 2, ignore) and of the toggle
// script (reverse, disable, sounds, forwarding the raw value).
#include <vector>

#include <gtest/gtest.h>

#include "binding/scripts/IndexBindingScript.h"
#include "binding/scripts/ToggleScript.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace bindingtest {

class Shown : public tovan::IndexBindingScript {
 public:
  TOVAN_TYPE(Shown, tovan::IndexBindingScript)
  std::vector<int> values;
  void OnValueChanged(int computedValue) override {
    IndexBindingScript::OnValueChanged(computedValue);
    values.push_back(computedValue);
  }
};

class Toggled : public tovan::ToggleScript {
 public:
  TOVAN_TYPE(Toggled, tovan::ToggleScript)
  std::vector<bool> triggered;
  void LoadComponent() override {}
  void Trigger(bool val) override { triggered.push_back(val); }
};

class BindingScripts : public testkit::EngineFixture {
 protected:
  template <class S>
  S* Make() {
    return engine::GameObject::Create("Script")->AddComponent<S>();
  }
};

TEST(IndexScriptSharedSetting, MapsByDivideThenModThenAdd) {
  struct Case {
    int raw, divide, mod, add, computed;
  };
  const Case cases[] = {{17, -1, -1, 0, 17}, {17, 5, 2, 10, 11}, {-7, 2, -1, 0, -3},
                        {-5, -1, 3, 0, -2},  {-7, 2, 3, 1, 1},   {9, 0, 0, 0, 9}};
  for (const Case& c : cases) {
    tovan::IndexScriptSharedSetting setting;
    setting.divide = c.divide;
    setting.mod = c.mod;
    setting.add = c.add;
    EXPECT_EQ(setting.Compute(c.raw), c.computed) << c.raw << " " << c.divide << " " << c.mod << " " << c.add;
  }
}

TEST_F(BindingScripts, ABindingForwardsRawAndComputedValuesAndReplaysOnlyWhatItKept) {
  Shown* binding = Make<Shown>();
  Shown* raw = Make<Shown>();
  Shown* computed = Make<Shown>();
  binding->sharedSetting.add = 100;
  binding->sharedSetting.others = {raw};
  binding->sharedSetting.othersComputed = {computed};
  binding->OnChanged(5);
  binding->OnChanged(7);
  EXPECT_EQ(binding->values, (std::vector<int>{105, 107}));
  EXPECT_EQ(raw->values, (std::vector<int>{5, 7}));
  EXPECT_EQ(computed->values, (std::vector<int>{105, 107}));
  EXPECT_EQ(binding->sharedSetting.lastValue, 7);

  binding->OnShow(false);
  EXPECT_EQ(binding->values.back(), 107) << "the second value was kept; the first one of a fresh script is not";
  binding->OnChangedBoolean(true);
  EXPECT_EQ(binding->values.back(), 101);

  binding->SetIgnore(true);
  binding->OnChanged(9);
  EXPECT_EQ(binding->values.size(), 4u);
  EXPECT_EQ(binding->sharedSetting.lastValue, 1);
}

TEST_F(BindingScripts, SettingIndexTwoReappliesTheLastComputedValueAndPassesTheIndexOn) {
  Shown* binding = Make<Shown>();
  Shown* follower = Make<Shown>();
  binding->sharedSetting.index2ToOther1 = {follower};
  binding->OnChanged(4);
  binding->SetIndex2(2);
  EXPECT_EQ(binding->sharedSetting.index2, 2);
  EXPECT_EQ(binding->values, (std::vector<int>{4, 4}));
  EXPECT_EQ(follower->values, (std::vector<int>{2}));
}

TEST_F(BindingScripts, AToggleReversesDisablesAndForwardsTheRawValue) {
  struct Case {
    bool reverse;
    bool disable;
    bool value;
    std::vector<bool> triggered;
  };
  const Case cases[] = {{false, false, true, {true}},
                        {true, false, true, {false}},
                        {true, false, false, {true}},
                        {false, true, true, {}}};
  for (const Case& c : cases) {
    Toggled* toggle = Make<Toggled>();
    Toggled* other = Make<Toggled>();
    toggle->reverse = c.reverse;
    toggle->disable = c.disable;
    toggle->others = {other};
    toggle->OnChanged(c.value);
    EXPECT_EQ(toggle->triggered, c.triggered) << c.reverse << c.disable << c.value;
    EXPECT_EQ(toggle->CurrentValue(), c.value);
    EXPECT_EQ(other->triggered, (std::vector<bool>{c.value})) << "the raw value goes on";
  }
  Toggled* toggle = Make<Toggled>();
  Toggled* other = Make<Toggled>();
  other->reverse = true;
  toggle->others = {other};
  toggle->OnChanged(5);
  EXPECT_EQ(toggle->triggered, (std::vector<bool>{true}));
  EXPECT_EQ(other->triggered, (std::vector<bool>{false})) << "5 is on, reversed by the other";
}

}  // namespace bindingtest
