// The state, comparison and routing members of the int binding family: how a value is operated on, compared, read
// as flags or conditions, and where the outcome goes.
#include <climits>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "binding/states/IndexBindingBuiltInEnumRemap.h"
#include "binding/states/IndexBindingButtonState.h"
#include "binding/states/IndexBindingCurrent.h"
#include "binding/states/IndexBindingEnumState.h"
#include "binding/states/IndexBindingFlagState.h"
#include "binding/states/IndexBindingIndicate.h"
#include "binding/states/IndexBindingLevelStateConditionCorrespond.h"
#include "binding/states/IndexBindingOnNextProduct.h"
#include "binding/states/IndexBindingScriptMode.h"
#include "binding/states/IndexBindingSetActiveList.h"
#include "binding/states/IndexBindingToToggle.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/binding/BindingDoubles.h"
#include "tests/support/EngineFixture.h"

namespace bindingtest {

using tovan::MathCompareData;
using tovan::MathEquality;
using tovan::MathOperator;

namespace {

// Builds a comparison in one expression for the tables below. The percentage matters only for
// Percent, where value is the base it is taken of.
MathCompareData Compare(MathEquality equality, int value, int percent100 = 0) {
  MathCompareData compare;
  compare.mathEquality = equality;
  compare.value = value;
  compare.percent100 = percent100;
  return compare;
}

}  // namespace

TEST(MathOperate, OperatesWithoutOverflowOrDivisionByZero) {
  struct Case {
    MathOperator op;
    int v, value, result;
  };
  // A zero divisor gives 0 for Divide, Ceil and Floor but leaves the value as it is for Mode.
  // Divide truncates, so -7 / 2 is -3, while Ceil and Floor round -2.5 to -2 and -3. INT_MAX * 2
  // wraps to -2. INT_MIN with -1 has fixed results, INT_MIN and 0, because the plain C++ operators
  // are undefined there.
  const Case cases[] = {
      {MathOperator::None, 7, 3, 7},
      {MathOperator::Add, 7, 3, 10},
      {MathOperator::Multiple, 7, 3, 21},
      {MathOperator::Multiple, 150, 0, 0},
      {MathOperator::Multiple, INT_MAX, 2, -2},
      {MathOperator::Divide, 25, 10, 2},
      {MathOperator::Divide, -7, 2, -3},
      {MathOperator::Divide, 5, 0, 0},
      {MathOperator::Divide, INT_MIN, -1, INT_MIN},
      {MathOperator::Mode, 7, 3, 1},
      {MathOperator::Mode, -5, 3, -2},
      {MathOperator::Mode, 7, 0, 7},
      {MathOperator::Mode, INT_MIN, -1, 0},
      {MathOperator::Ceil, 25, 10, 3},
      {MathOperator::Ceil, -25, 10, -2},
      {MathOperator::Ceil, 25, 0, 0},
      {MathOperator::Floor, 25, 10, 2},
      {MathOperator::Floor, -25, 10, -3},
      {MathOperator::Floor, 25, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tovan::Operate(c.op, c.v, c.value), c.result) << static_cast<int>(c.op) << " " << c.v << " " << c.value;
  // A number that names no operator is an error, unlike None, which returns the value unchanged.
  EXPECT_THROW(tovan::Operate(static_cast<MathOperator>(9), 1, 1), std::out_of_range);
}

TEST(MathCompareData, ComparesWithTheCompareValue) {
  struct Case {
    MathEquality equality;
    int c, percent100, x;
    bool result;
  };
  // For Percent, x must reach the given share of c: 50 percent of 200 is 100, so 100 passes and 99
  // does not. A base of 0 is false for whatever percentage, although 5 would exceed 0 percent of
  // 0. The last row pairs that base with the lowest int to cover the extreme.
  const Case cases[] = {
      {MathEquality::Equal, 5, 0, 5, true},          {MathEquality::Equal, 5, 0, 4, false},
      {MathEquality::Diff, 5, 0, 4, true},           {MathEquality::Diff, 5, 0, 5, false},
      {MathEquality::Smaller, 5, 0, 4, true},        {MathEquality::Smaller, 5, 0, 5, false},
      {MathEquality::SmallerOrEqual, 5, 0, 5, true}, {MathEquality::SmallerOrEqual, 5, 0, 6, false},
      {MathEquality::Greater, 5, 0, 6, true},        {MathEquality::Greater, 5, 0, 5, false},
      {MathEquality::GreaterOrEqual, 5, 0, 5, true}, {MathEquality::GreaterOrEqual, 5, 0, 4, false},
      {MathEquality::Percent, 200, 50, 100, true},   {MathEquality::Percent, 200, 50, 99, false},
      {MathEquality::Percent, 100, 29, 29, true},    {MathEquality::Percent, 100, 30, 29, false},
      {MathEquality::Percent, 0, 0, 5, false},       {MathEquality::Percent, 0, INT_MIN, 5, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Compare(c.equality, c.c, c.percent100).GetResult(c.x), c.result)
        << static_cast<int>(c.equality) << " c " << c.c << " % " << c.percent100 << " x " << c.x;
  EXPECT_THROW(Compare(static_cast<MathEquality>(7), 0).GetResult(0), std::out_of_range);
}

// Each binding and each receiver gets an object of its own. Many of these bindings switch their
// own object on and off, which would take a receiver on the same object with it.
class StateBindings : public testkit::EngineFixture {
 protected:
  template <class S>
  S* Make(const char* name = "State") {
    return engine::GameObject::Create(name)->AddComponent<S>();
  }
};

TEST_F(StateBindings, ToToggleOperatesComparesAndPassesTheOutcomeOn) {
  struct Case {
    const char* name;
    MathOperator op;
    int mathValue;
    // The outcome is built in steps: the operated value meets the default comparison and the
    // and-list, the or-list can rescue a failure, reverse flips the result, and a value among the
    // excepts is off whatever came before.
    MathCompareData compare;
    std::vector<MathCompareData> ands, ors;
    std::vector<int> excepts;
    bool reverse;
    int v;
    bool on;
  };
  const MathCompareData ge5 = Compare(MathEquality::GreaterOrEqual, 5);
  // Some rows traced: 25 / 10 is 2, which equals 2. 150 * 0 is 0 and fails ge 5, yet the
  // or-comparison sees the raw 150 and passes. 9 passes ge 5 but is not smaller than 8, so it is
  // off until the or-comparison with 9 rescues it. 3 fails ge 5 and reverse would turn it on, but
  // the except keeps it off.
  const Case cases[] = {
      {"ge 5 at 5", MathOperator::None, 0, ge5, {}, {}, {}, false, 5, true},
      {"ge 5 at 4", MathOperator::None, 0, ge5, {}, {}, {}, false, 4, false},
      {"ge 5 reversed", MathOperator::None, 0, ge5, {}, {}, {}, true, 5, false},
      {"excepts beat reverse", MathOperator::None, 0, ge5, {}, {}, {3}, true, 3, false},
      {"divide 10 equal 2", MathOperator::Divide, 10, Compare(MathEquality::Equal, 2), {}, {}, {}, false, 25, true},
      {"or sees the raw value",
       MathOperator::Multiple,
       0,
       ge5,
       {},
       {Compare(MathEquality::Greater, 100)},
       {},
       false,
       150,
       true},
      {"and fails", MathOperator::None, 0, ge5, {Compare(MathEquality::Smaller, 8)}, {}, {}, false, 9, false},
      {"and fails, or passes",
       MathOperator::None,
       0,
       ge5,
       {Compare(MathEquality::Smaller, 8)},
       {Compare(MathEquality::Equal, 9)},
       {},
       false,
       9,
       true},
  };
  for (const Case& c : cases) {
    // New objects for each case, since active states and recorded values would otherwise carry
    // over from the case before.
    auto* binding = Make<tovan::IndexBindingToToggle>(c.name);
    auto* toggle = Make<Toggled>();
    auto* whenOn = Make<Shown>();
    engine::GameObject* onObject = engine::GameObject::Create("On");
    engine::GameObject* offObject = engine::GameObject::Create("Off");
    binding->mathOperator = c.op;
    binding->mathValue = c.mathValue;
    binding->defaultCompare = c.compare;
    binding->otherAndCompare = c.ands;
    binding->otherOrCompare = c.ors;
    binding->excepts = c.excepts;
    binding->reverse = c.reverse;
    binding->toggles = {toggle};
    binding->othersWhenOn = {whenOn};
    binding->setActiveOn = {onObject};
    binding->setActiveOff = {offObject};
    binding->OnChanged(c.v);
    EXPECT_EQ(toggle->triggered, std::vector<bool>{c.on}) << c.name;
    EXPECT_EQ(binding->gameObject()->activeSelf(), c.on) << c.name;
    EXPECT_EQ(onObject->activeSelf(), c.on) << c.name;
    EXPECT_EQ(offObject->activeSelf(), !c.on) << c.name;
    // The receiver gets the raw value and not the operated one: the divide row delivers 25, not 2.
    // When the outcome is off it gets nothing at all, not even a 0.
    EXPECT_EQ(whenOn->values, c.on ? std::vector<int>{c.v} : std::vector<int>{}) << c.name;
  }
}

TEST_F(StateBindings, ToToggleSetsInteractableAndShowsItsCompareValue) {
  auto* binding = Make<tovan::IndexBindingToToggle>();
  auto* group = binding->gameObject()->AddComponent<engine::ui::CanvasGroup>();
  auto* button = binding->gameObject()->AddComponent<engine::ui::Button>();
  auto* label = Make<Shown>();
  // With this off, the outcome no longer switches the binding's own object, which stays active
  // even at 4 and 1.
  binding->setActiveThis = false;
  binding->setInteractable = true;
  binding->defaultCompare = Compare(MathEquality::GreaterOrEqual, 5);
  binding->compareValueBindings = {label};
  // The order goes off, on and off again, so both directions of the switch are exercised on the
  // group and on the button.
  for (int v : {4, 6, 1}) {
    binding->OnChanged(v);
    EXPECT_EQ(group->interactable, v >= 5) << v;
    EXPECT_EQ(button->interactable(), v >= 5) << v;
    EXPECT_TRUE(binding->gameObject()->activeSelf()) << v;
  }
  binding->SetCompareValue(12);
  binding->OnKernelLoaded();
  // The label holds exactly one value: the three changes sent it nothing, the old compare value 5
  // was never shown, and the two calls above deliver 12 once between them.
  EXPECT_EQ(label->values, std::vector<int>{12});
}

namespace {

// Sets the masks on whichever flag member is given and returns it, so it can be used inside an
// initializer list. The except mask is assigned only if the type has such a field, which is
// checked at compile time; for other types the argument is dropped silently, so a non-zero except
// has no effect there.
template <class S>
S* WithMasks(S* binding, int state, int except) {
  binding->activeState = state;
  if constexpr (requires { binding->exceptState; }) binding->exceptState = except;
  return binding;
}

}  // namespace

TEST_F(StateBindings, FlagStateReadsItsMasks) {
  struct Case {
    const char* name;
    int mask, except;
    bool all, allExcept, whenZero, reverse;
    int v;
    bool shown;
  };
  // Mask 6 is the bits 4 and 2. The value 4 shares a bit and is shown, but fails when all bits are
  // required. Zero shares no bit and needs activeWhenZero. With except 8, the value 12 (8 + 4) is
  // hidden despite its 4. With except 24 and all excepts required, 28 holds both 16 and 8 and is
  // hidden, while 12 holds only 8 and stays shown.
  const Case cases[] = {
      {"any bit", 6, 0, false, false, false, false, 4, true},
      {"no bit", 6, 0, false, false, false, false, 8, false},
      {"all bits missing one", 6, 0, true, false, false, false, 4, false},
      {"all bits", 6, 0, true, false, false, false, 6, true},
      {"zero", 6, 0, false, false, true, false, 0, true},
      {"zero without activeWhenZero", 6, 0, false, false, false, false, 0, false},
      {"except held", 6, 8, false, false, false, false, 12, false},
      {"except not held", 6, 8, false, false, false, false, 4, true},
      {"all excepts held", 6, 24, false, true, false, false, 28, false},
      {"only some excepts held", 6, 24, false, true, false, false, 12, true},
      {"reversed", 6, 0, false, false, false, true, 4, false},
  };
  for (const Case& c : cases) {
    auto* binding = WithMasks(Make<tovan::IndexBindingLevelState>(c.name), c.mask, c.except);
    auto* toggle = Make<Toggled>();
    binding->toggles = {toggle};
    binding->containsAllState = c.all;
    binding->containsAllStateExcept = c.allExcept;
    binding->activeWhenZero = c.whenZero;
    binding->reverse = c.reverse;
    binding->OnChanged(c.v);
    EXPECT_EQ(binding->gameObject()->activeSelf(), c.shown) << c.name;
    // The toggle receives the final outcome, after reverse, so it agrees with the object's active
    // state.
    EXPECT_EQ(toggle->triggered, std::vector<bool>{c.shown}) << c.name;
  }
}

TEST_F(StateBindings, EveryFlagMemberTakesItsMasks) {
  // The members are handled through their common base, so one loop checks that each type reports
  // its own mask. Two of them also get an except mask of 1. The order matters for the name checks
  // by position at the end.
  std::vector<tovan::IndexBindingFlagState*> members = {WithMasks(Make<tovan::IndexBindingAdsState>(), 2, 0),
                                                        WithMasks(Make<tovan::IndexBindingGameState>(), 2, 0),
                                                        WithMasks(Make<tovan::IndexBindingLevelState>(), 2, 1),
                                                        WithMasks(Make<tovan::IndexBindingProgressState>(), 2, 0),
                                                        WithMasks(Make<tovan::IndexBindingQuestState>(), 2, 0),
                                                        WithMasks(Make<tovan::IndexBindingRewardState>(), 2, 0),
                                                        WithMasks(Make<tovan::IndexBindingRewardTypeFlag>(), 2, 1)};
  for (tovan::IndexBindingFlagState* member : members) {
    EXPECT_EQ(member->FlagState(), 2) << member->GetName();
    member->OnChanged(2);
    EXPECT_TRUE(member->gameObject()->activeSelf()) << member->GetName();
    // The value 3 holds the wanted bit 2 and also bit 1. Members with except 1 hide, and those
    // whose except mask is 0 stay shown.
    member->OnChanged(3);
    EXPECT_EQ(member->gameObject()->activeSelf(), member->FlagStateExcept() == 0) << member->GetName();
  }
  // The name is the class name followed by the mask, so changing the mask changes the name.
  EXPECT_EQ(members[0]->GetName(), "IndexBindingAdsState_2");
  EXPECT_EQ(members[5]->GetName(), "IndexBindingRewardState_2");
}

TEST_F(StateBindings, EnumStateAndButtonStateFollowTheValue) {
  auto* quantity = Make<tovan::IndexBindingQuantity>();
  auto* toggle = Make<Toggled>();
  quantity->activeState = 3;
  quantity->toggles = {toggle};
  // The comparison is for equality, not for shared bits: 2 has a bit in common with 3 and still
  // hides the object.
  for (int v : {3, 2}) {
    quantity->OnChanged(v);
    EXPECT_EQ(quantity->gameObject()->activeSelf(), v == 3) << v;
  }
  quantity->reverse = true;
  quantity->OnChanged(3);
  // The third entry comes from the reversed change, where the matching 3 gives false.
  EXPECT_EQ(toggle->triggered, (std::vector<bool>{true, false, false}));

  auto* state = Make<tovan::IndexBindingButtonState>();
  auto* button = engine::GameObject::Create("Claim")->AddComponent<engine::ui::Button>();
  auto* other = Make<Toggled>();
  state->btn = button;
  state->inactiveFlag = 1;
  state->disableFlag = 2;
  state->toggleOthers = {other};
  struct Case {
    int v;
    bool active, interactable, otherOn;
  };
  // Bit 1 hides the button and bit 2 makes it not interactable; 4 has neither and behaves like 0.
  // The other toggle follows bit 2 alone, so at 3 it is on although the button is hidden.
  for (const Case& c : {Case{0, true, true, false}, Case{2, true, false, true}, Case{1, false, false, false},
                        Case{4, true, true, false}, Case{3, false, true, true}}) {
    state->OnChanged(c.v);
    EXPECT_EQ(button->gameObject()->activeSelf(), c.active) << c.v;
    // The interactable state is compared only while the button is shown, so that column does not
    // count in the rows for 1 and 3.
    if (c.active) {
      EXPECT_EQ(button->interactable(), c.interactable) << c.v;
    }
    EXPECT_EQ(other->triggered.back(), c.otherOn) << c.v;
  }
}

TEST_F(StateBindings, IndicateShowsTheSpriteOfTheComparison) {
  auto* indicate = Make<tovan::IndexBindingIndicate>();
  auto* image = engine::ui::RectTransform::Create("Arrow")->gameObject()->AddComponent<engine::ui::Image>();
  indicate->target = image;
  // Each sprite has its own name, which is how the test tells afterwards which one the image was
  // given.
  indicate->onEqual = std::make_shared<engine::Sprite>("equal", 10.0f, 10.0f);
  indicate->onSmaller = std::make_shared<engine::Sprite>("smaller", 10.0f, 10.0f);
  indicate->onGreater = std::make_shared<engine::Sprite>("greater", 10.0f, 10.0f);
  indicate->compareValue = 5;
  struct Case {
    MathOperator op;
    int mathValue, v;
    const char* sprite;
  };
  // The operated value is compared with 5: 3 + 1 = 4 is smaller, 3 * 2 = 6 is greater and 10 / 2 =
  // 5 is equal. None at 5 and Ceil at 9 both come out smaller, whereas Operate would return 5 and
  // 9 for them. This member therefore treats those operators differently, and putting Operate in
  // its place would change both rows.
  for (const Case& c : {Case{MathOperator::Add, 0, 5, "equal"}, Case{MathOperator::Add, 1, 3, "smaller"},
                        Case{MathOperator::Multiple, 2, 3, "greater"}, Case{MathOperator::None, 0, 5, "smaller"},
                        Case{MathOperator::Ceil, 1, 9, "smaller"}, Case{MathOperator::Divide, 2, 10, "equal"}}) {
    indicate->math = c.op;
    indicate->mathValue = c.mathValue;
    indicate->OnChanged(c.v);
    EXPECT_EQ(image->spriteName(), c.sprite) << static_cast<int>(c.op) << " " << c.v;
  }
}

TEST_F(StateBindings, ConditionCorrespondPushesTheFirstMatch) {
  using tovan::StateCompareType;
  auto* binding = Make<tovan::IndexBindingLevelStateConditionCorrespond>();
  auto* look = Make<Shown>();
  auto* index2 = Make<Shown>();
  binding->correspondBindings = {look};
  binding->correspondSetIndex2 = {index2};
  binding->defaultNotFound = 7;
  binding->defaultNotFoundIndex2 = 9;
  // A condition holds its type, its key and an except mask. The position of the first match is
  // what gets pushed, to the looks as a value and to the second list as index 2.
  binding->conditions = {{StateCompareType::Exact, 1, 0}, {StateCompareType::HasKey, 6, 16}};
  binding->activeIfCondition0 = true;
  struct Case {
    int v, pushed, index2;
    bool active;
  };
  // 1 matches the exact condition at position 0, the only one that keeps the object active. 4
  // shares a bit with 6 and gives position 1. 8 matches nothing, so the defaults 7 and 9 are
  // pushed. 20 is 16 + 4: the 4 would match, but the except 16 rules it out and the defaults apply
  // again.
  for (const Case& c : {Case{1, 0, 0, true}, Case{4, 1, 1, false}, Case{8, 7, 9, false}, Case{20, 7, 9, false}}) {
    binding->OnChanged(c.v);
    EXPECT_EQ(look->values.back(), c.pushed) << c.v;
    EXPECT_EQ(index2->sharedSetting.index2, c.index2) << c.v;
    EXPECT_EQ(binding->gameObject()->activeSelf(), c.active) << c.v;
    EXPECT_EQ(binding->state, c.v);
  }
  // The unknown type stands last, and 8 matches neither condition before it, so the search reaches
  // it and throws.
  binding->conditions.push_back({static_cast<StateCompareType>(5), 0, 0});
  EXPECT_THROW(binding->OnChanged(8), std::out_of_range);

  // The list is replaced to drop the unknown type. The last value shown was the default 7, so the
  // 0 expected below can only come from TestState.
  binding->conditions = {{StateCompareType::Exact, 1, 0}, {StateCompareType::HasKey, 6, 0}};
  binding->testState = 1;  // HasKey 1 on condition 0
  binding->TestState();
  EXPECT_EQ(look->values.back(), 0);
}

TEST_F(StateBindings, CurrentShowsOneOfThreeLooks) {
  auto* current = Make<tovan::IndexBindingCurrent>();
  auto* notAvailable = Make<Toggled>();
  auto* available = Make<Toggled>();
  auto* inUse = Make<Toggled>();
  current->toggleNotAvailable = {notAvailable};
  current->toggleAvailable = {available};
  current->toggleCurrent = {inUse};
  struct Case {
    tovan::BindingCurrentEnum state;
    // The first flag is the setting under test; the other three are the expected toggle states.
    bool asAvailable, notAvailable, available, current;
  };
  using E = tovan::BindingCurrentEnum;
  // Each change sets all three toggles, so the look shown before goes off without a separate step.
  // With currentAsAvailable the current state lights the available toggle as well as its own.
  for (const Case& c : {Case{E::NotAvailable, false, true, false, false}, Case{E::Available, false, false, true, false},
                        Case{E::Current, false, false, false, true}, Case{E::Current, true, false, true, true}}) {
    current->currentAsAvailable = c.asAvailable;
    current->OnChanged(c.state);
    EXPECT_EQ(notAvailable->triggered.back(), c.notAvailable) << static_cast<int>(c.state);
    EXPECT_EQ(available->triggered.back(), c.available) << static_cast<int>(c.state);
    EXPECT_EQ(inUse->triggered.back(), c.current) << static_cast<int>(c.state);
  }
  // The number 3 names no state and is an error rather than a fallback to one of the looks.
  EXPECT_THROW(current->OnChanged(static_cast<E>(3)), std::out_of_range);
}

TEST_F(StateBindings, ActiveListsAndRowsFollowTheValue) {
  auto* list = Make<tovan::IndexBindingSetActiveList>();
  engine::GameObject* a = engine::GameObject::Create("A");
  engine::GameObject* b = engine::GameObject::Create("B");
  // An entry is an object, the value it reacts to and a reverse flag, so a is active at 2 and b at
  // anything else. The third entry has no object; the value 1 matches it, and the list has to pass
  // over it without failing.
  list->items = {{a, 2, false}, {b, 2, true}, {{}, 1, false}};
  for (int v : {2, 1}) {
    list->OnChanged(v);
    EXPECT_EQ(a->activeSelf(), v == 2) << v;
    EXPECT_EQ(b->activeSelf(), v != 2) << v;
  }

  auto* row = Make<tovan::IndexBindingRemapActive>();
  std::vector<engine::GameObject*> stars;
  for (int i = 0; i < 5; ++i) {
    stars.push_back(engine::GameObject::Create("Star"));
    row->corresponds.emplace_back(stars.back());
  }
  struct Case {
    int remapAdd, v, lit;
  };
  // The stars lit are the first v - remapAdd, limited to the row: 3 - 2 lights one, and 9 lights
  // all five. In the last row the true difference is far below zero, so none are lit. Calculated
  // in a wrapping int it would come out as 2 and light two stars, so the sum must not be done in
  // plain int.
  for (const Case& c : {Case{0, 3, 3}, Case{0, 0, 0}, Case{0, 9, 5}, Case{2, 3, 1}, Case{INT_MAX, INT_MIN + 1, 0}}) {
    row->remapAdd = c.remapAdd;
    row->OnChanged(c.v);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(stars[i]->activeSelf(), i < c.lit) << c.remapAdd << " " << c.v << " " << i;
  }
}

TEST_F(StateBindings, ScriptModeAndEnumRemapRouteTheValue) {
  auto* mode = Make<tovan::IndexBindingScriptMode>();
  auto* below = Make<Shown>();
  auto* above = Make<Shown>();
  mode->otherMod = {below};
  mode->otherDivide = {above};
  // Values below the threshold go unchanged to otherMod. From the threshold on, the remainder goes
  // to otherDivide: 999999 is still below, while 1000003 arrives as 3.
  for (int v : {5, 999999, 1000003}) mode->OnChanged(v);
  // A threshold of 0 must not be divided by. The value counts as above it and is passed on whole,
  // so 42 arrives as 42.
  mode->threshold = 0;
  mode->OnChanged(42);
  EXPECT_EQ(below->values, (std::vector<int>{5, 999999}));
  EXPECT_EQ(above->values, (std::vector<int>{3, 42}));

  auto* remap = Make<tovan::IndexBindingBuiltInEnumRemap>();
  auto* tab = Make<Shown>();
  // The remap sends the position of the value among the keys. The key 10 appears twice and the
  // first position, 0, wins. 30 is not a key and comes out as 2, the last position in this list.
  remap->builtInList.keys = {10, 20, 10};
  remap->remaps = {tab};
  remap->OnChanged(20);
  remap->OnChanged(10);
  remap->OnChanged(30);
  EXPECT_EQ(tab->values, (std::vector<int>{1, 0, 2}));
}

TEST_F(StateBindings, OnNextProductPublishesOnlyGameActions) {
  auto* binding = Make<tovan::IndexBindingOnNextProduct>();
  // The value is an index into this list. Index 0 is valid but holds gold, so nothing is published
  // and nothing is thrown; index 1 is a game action and is published.
  binding->products = {tovan::Product(tovan::Quantity::Gold, 5),
                       tovan::Product(tovan::Quantity::GameAction, 1, 3, 0, 0)};
  std::vector<tovan::ProductAction> published;
  rx::Disposable subscription = tovan::SubjectController::ProductGameActionEvent().Subscribe(
      [&](const tovan::ProductAction& action) { published.push_back(action); });
  binding->OnChanged(0);
  binding->OnChanged(1);
  // The throwing calls run before the count is checked, so the single published action also shows
  // that a bad index publishes nothing.
  EXPECT_THROW(binding->OnChanged(2), std::out_of_range);
  EXPECT_THROW(binding->OnChanged(-1), std::out_of_range);
  ASSERT_EQ(published.size(), 1u);
  EXPECT_EQ(published[0], tovan::ProductAction::FromProduct(binding->products[1]));
  // The callback writes to the local vector through a reference, while the event is reached
  // through a static call and can outlast the test. Ending the subscription here keeps a later
  // event from writing to a vector that is gone.
  subscription.Dispose();
}

}  // namespace bindingtest
