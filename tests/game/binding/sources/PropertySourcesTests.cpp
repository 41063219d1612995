// The property sources: what each DataEnum choice resolves to on the real records, the root and the game
// controller; when a retriever pushes (its bind-time flags); the order of its fan-out; a property that resolves
// only at kernel-loaded; the int retriever's sentinel; the change scripts and the reactive-property bindings.
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "animation/bindable/BindingReactiveProperty.h"
#include "binding/animators/TweenDisplayScript.h"
#include "binding/scripts/ToggleScriptEquip.h"
#include "binding/sources/IndexPropertyChangeScriptBase.h"
#include "binding/sources/IndexPropertySourceRetriever.h"
#include "binding/sources/IndexPropertySourceRetrieverMultiple.h"
#include "binding/sources/IndexPropertySourceRetrieverMultipleLegacy.h"
#include "binding/sources/IndexPropertySourceSetter.h"
#include "binding/sources/IntValueRetriever.h"
#include "binding/sources/NamedProperties.h"
#include "binding/sources/PlayerDataText.h"
#include "binding/sources/TabController.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/ReactiveSessionData.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "tests/binding/BindingDoubles.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/RootScene.h"

namespace sourcetest {

using bindingtest::Shown;
using bindingtest::Toggled;
using tovan::DataEnum;
using tovan::PropertyBindTime;

/// A view that offers its declared members by name, and one that can hold its property back.
class NamedView : public tovan::BaseFrameworkView, public tovan::NamedPropertiesOf<NamedView> {
 public:
  TOVAN_TYPE(NamedView, tovan::BaseFrameworkView)
  rx::IntReactiveProperty stars{4};
  int plain = 12;
  std::vector<int> steps{1, 2, 3};
  // Declares which members can be asked for by name. Only the reactive one resolves to a property:
  // stars gives a pointer, while plain gives null there and is read by value through
  // IntRetrieverItem, as steps is through GetValues.
  TOVAN_RECORD(NamedView, stars, plain, steps)
};

// Answers null until offered is set, so a test chooses at which point of start-up a retriever can
// first find the property.
class LateView : public tovan::BaseFrameworkView, public tovan::INamedProperties {
 public:
  TOVAN_TYPE(LateView, tovan::BaseFrameworkView)
  rx::IntReactiveProperty late{6};
  bool offered = false;
  rx::IntReactiveProperty* FindIntProperty(std::string_view name) override {
    return offered && name == "late" ? &late : nullptr;
  }
};

class PropertySources : public testkit::EngineFixture {
 protected:
  // The kernel is left unloaded here, so each test decides whether its views are built before or
  // after the kernel is ready.
  void SetUp() override {
    EngineFixture::SetUp();
    scene = testkit::RootScene::Build();
  }
  // Runs the one frame that takes the kernel to ready. Views built before this call go through
  // kernel-loaded during it; views built later find the kernel ready at once.
  void LoadKernel() {
    Step();
    ASSERT_TRUE(tovan::Kernel::IsReady());
  }
  template <class V>
  V* Make(const char* name, const std::function<void(V&)>& configure = {}) {
    // Keeps construction open until configure has run, so start-up works with the configured
    // fields. A subscribing retriever has already pushed to its bindings by the time Make returns,
    // and the push counts below include those first pushes.
    engine::ConstructionScope scope;
    V* view = engine::GameObject::Create(name)->AddComponent<V>();
    if (configure) configure(*view);
    return view;
  }
  // Builds a retriever with bind None, so it pushes nothing by itself, and returns the property
  // its choice leads to. Name, slot and view matter only to the choices that read them. Each call
  // adds another object to the scene.
  rx::IntReactiveProperty* Resolve(DataEnum dataEnum, std::string name = {}, int slot = 0,
                                   engine::Component* view = nullptr) {
    auto* retriever = Make<tovan::IndexPropertySourceRetriever>("Retriever", [&](auto& r) {
      r.bind = PropertyBindTime::None;
      r.dataEnum = dataEnum;
      r.propertyName = name;
      r.customPropertyEnum = slot;
      r.view = view;
    });
    return retriever->Property();
  }

  std::unique_ptr<testkit::RootScene> scene;
};

TEST_F(PropertySources, EachChoiceResolvesToTheRecordRootOrControllerProperty) {
  LoadKernel();
  auto& player = tovan::BaseFrameworkView::PlayerData();
  auto& session = tovan::BaseFrameworkView::SessionData();
  auto& wave = tovan::BaseFrameworkView::WaveData();
  NamedView* named = Make<NamedView>("Named");
  struct Case {
    DataEnum choice;
    std::string name;
    int slot;
    engine::Component* view;
    rx::IntReactiveProperty* expected;
  };
  // A null in the last column marks a name that is known but leads to no int property: plain is a
  // bare int on the view, and tutorialStep on the player record gives null as well.
  const Case cases[] = {
      {DataEnum::CurrentLevel, "", 0, nullptr, &player.currentLevel},
      {DataEnum::Gold, "", 0, nullptr, &player.gold},
      {DataEnum::Gem, "", 0, nullptr, &player.gem},
      {DataEnum::BestScore, "", 0, nullptr, &player.bestScore},
      {DataEnum::Energy, "", 0, nullptr, &player.energy},
      {DataEnum::GameState, "", 0, nullptr, &scene->controller->gameState},
      {DataEnum::GameController, "gameState", 0, nullptr, &scene->controller->gameState},
      {DataEnum::RootView, "onTutorial", 0, nullptr, &scene->root->onTutorial},
      {DataEnum::View, "stars", 0, named, &named->stars},
      {DataEnum::View, "plain", 0, named, nullptr},
      {DataEnum::PlayMode, "", 0, nullptr, &session.playMode},
      {DataEnum::PlayerDataByName, "gem", 0, nullptr, &player.gem},
      {DataEnum::PlayerDataByName, "tutorialStep", 0, nullptr, nullptr},
      {DataEnum::SessionDataByName, "playMode", 0, nullptr, &session.playMode},
      {DataEnum::WaveDataByName, "currentScore", 0, nullptr, &wave.currentScore},
      {DataEnum::CustomPlayerDataProperty, "", 3, nullptr, &player.GetCustomProperty(3)},
      {DataEnum::CustomSessionDataProperty, "", 9, nullptr, &session.GetCustomProperty(9)},
  };
  for (const Case& c : cases) {
    // Addresses are compared, so a row passes only if the retriever reaches that very property.
    // Another property that happens to hold the same value would fail.
    EXPECT_EQ(Resolve(c.choice, c.name, c.slot, c.view), c.expected) << engine::EnumName(c.choice) << " " << c.name;
  }
  // An unsuitable name gives null, but an unknown choice throws, and so does a custom slot past
  // the end: slot 9 resolves on the session record above, while slot 10 on the player record is
  // out of range.
  EXPECT_THROW(Resolve(static_cast<DataEnum>(99)), std::out_of_range);
  EXPECT_THROW(Resolve(DataEnum::CustomPlayerDataProperty, "", 10), std::out_of_range);

  tovan::IndexPropertySourceSetter setter;
  setter.dataEnum = DataEnum::GameState;
  // The setter takes fewer choices than the retriever: GameState resolves for reading in the table
  // above, yet writing to it is refused with a throw.
  EXPECT_THROW(setter.SetValue(3), std::out_of_range);
  setter.dataEnum = DataEnum::Gold;
  setter.setValue = 40;
  // Called without an argument, SetValue writes the stored setValue.
  setter.SetValue();
  EXPECT_EQ(player.gold.Value(), 40);
}

TEST_F(PropertySources, TheBindTimeFlagsDecideWhenARetrieverPushes) {
  LoadKernel();
  auto& gold = tovan::BaseFrameworkView::PlayerData().gold;
  using P = PropertyBindTime;
  // Pushes after: creation, a re-enable, a change, a listed universal event (listed twice), a listed game event.
  struct Case {
    int bind;
    std::vector<int> pushes;
  };
  // The numbers are running totals, not pushes per step. {2, 3, 4, 5, 5} reads as two at creation,
  // one each for the re-enable, the change and event 7, and none for Win, which needs the
  // OnGameMainEvents flag. With OnEnable alone only creation and the re-enable push, so the later
  // change to gold adds nothing.
  const Case cases[] = {
      {0, {0, 0, 0, 0, 0}},
      {static_cast<int>(P::AlwaysSubscribe), {2, 3, 4, 5, 5}},
      {static_cast<int>(P::OnEnable), {1, 2, 2, 2, 2}},
      {static_cast<int>(P::OnUniversalEvent), {0, 0, 0, 0, 0}},
      {static_cast<int>(P::OnGameMainEvents), {0, 0, 0, 0, 1}},
      {static_cast<int>(P::AlwaysSubscribe) | static_cast<int>(P::OnGameMainEvents), {2, 3, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    // The previous row left gold at 2. Going back to 1 first makes the later 2 a real change on
    // each row.
    gold.SetValue(1);
    Shown* shown = Make<Shown>("Shown");
    // dataEnum is left at its default, and the change step counts only because that default leads
    // to gold.
    auto* retriever = Make<tovan::IndexPropertySourceRetriever>("Retriever", [&](auto& r) {
      r.bind = static_cast<P>(c.bind);
      // The same event listed twice still adds one push, from 4 to 5 in the subscribing rows, so a
      // duplicate entry does not double the work.
      r.bindInUniversalEvents = {7, 7};
      r.gameMainEvents = {tovan::GameMainEvent::Win};
      r.bindings = {shown};
    });
    std::vector<int> pushes;
    pushes.push_back(static_cast<int>(shown->values.size()));
    retriever->gameObject()->SetActive(false);
    retriever->gameObject()->SetActive(true);
    pushes.push_back(static_cast<int>(shown->values.size()));
    gold.SetValue(2);
    pushes.push_back(static_cast<int>(shown->values.size()));
    // Event 8 and, further down, Lose are not listed and must add nothing. Each is sent just
    // before a listed one, so a wrong push would show up as a total one too high.
    tovan::SubjectController::UniversalEvent().OnNext(8);
    tovan::SubjectController::UniversalEvent().OnNext(7);
    pushes.push_back(static_cast<int>(shown->values.size()));
    tovan::SubjectController::OnGameMainEvent().OnNext(tovan::GameMainEvent::Lose);
    tovan::SubjectController::OnGameMainEvent().OnNext(tovan::GameMainEvent::Win);
    pushes.push_back(static_cast<int>(shown->values.size()));
    EXPECT_EQ(pushes, c.pushes) << "bind " << c.bind;
    // Removed at once, so this row's retriever is no longer listening when the next row changes
    // gold and sends its events.
    engine::Object::DestroyImmediate(retriever->gameObject());
  }
}

TEST_F(PropertySources, AFanOutGoesToggleBoolsBindingsTogglesDisplaysThenObjects) {
  LoadKernel();
  std::vector<std::string> order;
  Shown* shown = Make<Shown>("Shown");
  // The three doubles write into one shared list, which makes the order between them visible as
  // well as the values they get.
  shown->order = &order;
  Toggled* onEnable = Make<Toggled>("onEnable");
  onEnable->order = &order;
  Toggled* toggle = Make<Toggled>("toggle");
  toggle->order = &order;
  auto* display = Make<tovan::TweenDisplayText>("Display");
  engine::GameObject* on = engine::GameObject::Create("On");
  engine::GameObject* off = engine::GameObject::Create("Off");
  auto* retriever = Make<tovan::IndexPropertySourceRetriever>("Retriever", [&](auto& r) {
    // With bind None nothing is pushed at creation or on a change, so the list holds only what the
    // UpdateData call below sends.
    r.bind = PropertyBindTime::None;
    r.dataEnum = DataEnum::Gem;
    r.toggleOnEnableBindings = {onEnable};
    r.bindings = {shown};
    r.toggleBindings = {toggle};
    r.tweenScripts = {display};
    r.whenOn = {on};
    r.whenOff = {off};
  });
  tovan::BaseFrameworkView::PlayerData().gem.SetValue(-3);
  // A negative value is what tells the two readings apart: 3 would turn both kinds of toggle on,
  // and 0 would turn both off.
  retriever->UpdateData(-3);
  EXPECT_EQ(order, (std::vector<std::string>{"onEnable off", "binding -3", "toggle on"}))
      << "the on-enable toggles read the bool view (above 0), the others any non-zero value";
  EXPECT_TRUE(on->activeSelf());
  EXPECT_FALSE(off->activeSelf());
  // TrueValue is the number the text is heading for, so the check holds even while the displayed
  // number is still counting.
  EXPECT_EQ(display->TrueValue(), -3);
  retriever->UpdateData(0);
  EXPECT_FALSE(on->activeSelf());
  EXPECT_TRUE(off->activeSelf());
}

TEST_F(PropertySources, APropertyFoundOnlyAtKernelLoadedIsFollowedFromThenOn) {
  // Built before the kernel is ready: at registration the view does not offer its property yet.
  LateView* late = Make<LateView>("Late");
  Shown* shown = Make<Shown>("Shown");
  auto* retriever = Make<tovan::IndexPropertySourceRetriever>("Retriever", [&](auto& r) {
    r.dataEnum = DataEnum::View;
    r.view = late;
    r.propertyName = "late";
    r.bindings = {shown};
  });
  // The 5 is dropped, not kept for later: it is missing from the final list even though the
  // property is found afterwards.
  retriever->UpdateData(5);
  EXPECT_TRUE(shown->values.empty()) << "nothing is pushed while the property is unresolved";
  // This has to come before LoadKernel, because kernel-loaded is when the retriever looks for its
  // property again. It then pushes the current 6 once, and the change to 8 follows through the new
  // subscription.
  late->offered = true;
  LoadKernel();
  late->late.SetValue(8);
  EXPECT_EQ(shown->values, (std::vector<int>{6, 8}));
}

TEST_F(PropertySources, ASourceLetsGoOfAPropertyWhoseViewIsDestroyed) {
  LoadKernel();
  NamedView* named = Make<NamedView>("Named");
  Shown* shown = Make<Shown>("Shown");
  auto* retriever = Make<tovan::IndexPropertySourceRetriever>("Retriever", [&](auto& r) {
    // OnEnable alone pushes once at creation, which is the single 4 in the final list, and makes
    // each later enable read the property afresh.
    r.bind = PropertyBindTime::OnEnable;
    r.dataEnum = DataEnum::View;
    r.view = named;
    r.propertyName = "stars";
    r.bindings = {shown};
  });
  // The model and the setter are plain values without a game object, yet they refer to a view too
  // and have to notice its end just as the retriever does.
  tovan::IndexPropertySourceRetrieverModel model;
  tovan::IndexPropertySourceSetter setter;
  model.dataEnum = setter.dataEnum = DataEnum::View;
  model.view = setter.view = named;
  model.propertyName = setter.propertyName = "stars";
  // All three resolve once while the view is alive. The nulls further down then show that none of
  // them keeps handing out the pointer it found here, which would lead into a destroyed view.
  ASSERT_EQ(retriever->Property(), &named->stars);
  ASSERT_EQ(model.Property(), &named->stars);
  ASSERT_EQ(setter.Property(), &named->stars);

  engine::Object::DestroyImmediate(named->gameObject());
  retriever->gameObject()->SetActive(false);
  retriever->gameObject()->SetActive(true);  // the next enable reads the property again
  // With the view gone there is no property to write to, so the call has to pass without effect.
  setter.SetValue(3);
  EXPECT_EQ(retriever->Property(), nullptr);
  EXPECT_EQ(model.Property(), nullptr);
  EXPECT_EQ(setter.Property(), nullptr);
  EXPECT_EQ(shown->values, (std::vector<int>{4})) << "pushed while the view lived, not after";
}

TEST_F(PropertySources, IntRetrieversReadDeclaredMembersAndGiveTheSmallestIntOtherwise) {
  LoadKernel();
  NamedView* named = Make<NamedView>("Named");
  tovan::IntRetrieverItem item;
  item.view = named;
  item.propertyName = "plain";
  EXPECT_EQ(item.GetValue(), 12);
  item.propertyName = "steps";
  EXPECT_EQ(item.GetValues(), (std::vector<int>{1, 2, 3}));
  item.propertyName = "absent";
  // INT_MIN is the answer for a name that is not found, so a caller has to test for it before
  // using the number. GetValues reports the same case as an empty optional instead.
  EXPECT_EQ(item.GetValue(), INT_MIN);
  EXPECT_EQ(log().Count("not foundabsent inNamed"), 1);
  EXPECT_FALSE(item.GetValues().has_value());
  // An unknown source is treated differently from an unknown name: it throws and gives no
  // sentinel.
  item.dataEnum = static_cast<tovan::IntRetrieverItem::DataEnumByName>(9);
  EXPECT_THROW(item.GetValue(), std::out_of_range);

  // The legacy retriever looks its names up while it is being created, so the missing one is in
  // the log with no further call.
  auto* legacy = Make<tovan::IndexPropertySourceRetrieverMultipleLegacy>("Legacy", [](auto& l) {
    l.dataEnum = tovan::IndexPropertySourceRetrieverMultipleLegacy::DataEnumByName::PlayerDataByName;
    l.bindings = {tovan::IndexSourceBindingItem{"nope", {}, {}, {}}};
  });
  EXPECT_EQ(log().Count("not found nope"), 1);
  (void)legacy;
}

TEST_F(PropertySources, AMultipleRetrieverServesEachModelAndLogsMissingEntries) {
  LoadKernel();
  Shown* gold = Make<Shown>("Gold");
  Toggled* gem = Make<Toggled>("Gem");
  Make<tovan::IndexPropertySourceRetrieverMultiple>("Multiple", [&](auto& m) {
    m.models.resize(2);
    m.models[0].dataEnum = DataEnum::Gold;
    // The null entry makes Validate fail for this model, but it does not block the entry beside
    // it: gold still receives its values.
    m.models[0].bind.bindings = {gold, nullptr};
    m.models[1].dataEnum = DataEnum::Gem;
    m.models[1].bind.toggleBindings = {gem};
    EXPECT_FALSE(m.models[0].Validate());
    EXPECT_TRUE(m.models[1].Validate());
  });
  tovan::BaseFrameworkView::PlayerData().gold.SetValue(9);
  tovan::BaseFrameworkView::PlayerData().gem.SetValue(2);
  // Creation pushes the starting 0 twice, as in the bind-time table, and the change adds the 9.
  // The gem toggle shows the same three pushes as bools, with 2 read as true.
  EXPECT_EQ(gold->values, (std::vector<int>{0, 0, 9}));
  EXPECT_EQ(gem->triggered, (std::vector<bool>{false, false, true}));
  // Only a lower bound, because the test does not fix how often the same null entry is reported.
  EXPECT_GE(log().Count("IndexBindingScript is null"), 1);
}

TEST_F(PropertySources, ChangeScriptsShowTheSelectedTabAndSwitchesFlip) {
  LoadKernel();
  auto& custom = tovan::BaseFrameworkView::PlayerData().GetCustomProperty(1);
  std::vector<tovan::IndexPropertyChangeScript*> tabs;
  std::vector<Toggled*> selected;
  std::vector<engine::ui::Button*> buttons;
  for (int i = 0; i < 3; ++i) {
    selected.push_back(Make<Toggled>("Selected"));
    auto* tab = Make<tovan::IndexPropertyChangeScript>("Tab", [&](auto& t) {
      t.value = i;
      t.toggles = {selected.back()};
      // The lambda parameter has a deduced type, so the template keyword is needed for the angle
      // brackets to parse as a template call.
      t.btn = t.gameObject()->template AddComponent<engine::ui::Button>();
      buttons.push_back(t.btn.Get());
    });
    tabs.push_back(tab);
  }
  // Only names the property for the controller. With bind None it pushes nothing, so what the
  // toggles receive comes from the tabs.
  auto* source = Make<tovan::IndexPropertySourceRetriever>("Source", [](auto& r) {
    r.bind = PropertyBindTime::None;
    r.dataEnum = DataEnum::CustomPlayerDataProperty;
    r.customPropertyEnum = 1;
  });
  // The tabs are given no property of their own. The controller takes it from source and hands it
  // to each tab, so a click on one is seen by all three.
  Make<tovan::TabController>("Tabs", [&](auto& c) {
    c.source = source;
    for (auto* tab : tabs) c.tabs.emplace_back(tab);
  });
  // The click writes the tab's own value, 2, into the shared property. Each tab then compares the
  // new value with its own, which turns tab 2 on and the other two off.
  buttons[2]->Click();
  EXPECT_EQ(custom.Value(), 2);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(selected[i]->triggered.back(), i == 2) << i;
  EXPECT_EQ(tabs[2]->GetName(), "btn_property_change_to_2");

  // A switch reads any non-zero value as on: from 5 the first click goes to 0, and the second goes
  // to 1, not back to 5. The first true in the final list comes from SetProperty, which shows the
  // 5 straight away.
  custom.SetValue(5);
  Toggled* shown = Make<Toggled>("Switch shown");
  auto* toggle = Make<tovan::IndexPropertyChangeScript_Toggle>("Switch", [&](auto& t) { t.toggles = {shown}; });
  toggle->SetProperty(&custom);
  toggle->OnClick();
  EXPECT_EQ(custom.Value(), 0);
  toggle->OnClick();
  EXPECT_EQ(custom.Value(), 1);
  EXPECT_EQ(shown->triggered, (std::vector<bool>{true, false, true}));
}

TEST_F(PropertySources, ReactivePropertyBindingsShowThemselves) {
  using C = tovan::IntBindingCompare;
  struct Case {
    C compare;
    int value;
    bool active;
  };
  // compare rules only the active and inactive objects, while the toggles are told whether the
  // value is above 0. The two can disagree: -2 under NotEqualZero shows the active object and
  // still tells the toggle false, and so does 0 under GreaterOrEqualZero.
  const Case cases[] = {{C::NotEqualZero, -2, true},      {C::NotEqualZero, 0, false},  {C::GreaterThanZero, 0, false},
                        {C::GreaterOrEqualZero, 0, true}, {C::EqualMinusOne, -1, true}, {C::EqualMinusOne, 1, false}};
  for (const Case& c : cases) {
    tovan::IntBindingReactiveProperty property;
    Toggled* toggle = Make<Toggled>("Toggle");
    engine::GameObject* active = engine::GameObject::Create("Active");
    engine::GameObject* inactive = engine::GameObject::Create("Inactive");
    property.compare = c.compare;
    property.toggles = {toggle};
    property.actives = {active};
    property.inactives = {inactive};
    rx::Disposable subscription = property.Init();
    property.SetValue(c.value);
    EXPECT_EQ(active->activeSelf(), c.active) << engine::EnumName(c.compare) << c.value;
    EXPECT_EQ(inactive->activeSelf(), !c.active);
    EXPECT_EQ(toggle->triggered.back(), c.value > 0);
    // Ends the subscription while the property it follows still exists, as both go out of scope at
    // the end of the row.
    subscription.Dispose();
  }
  tovan::IntBindingReactiveProperty broken;
  broken.compare = static_cast<C>(7);
  // A bad compare is refused as soon as Init is called, before any value is set.
  EXPECT_THROW(std::ignore = broken.Init(), std::out_of_range);

  tovan::FloatBindingReactiveProperty none;
  // With nothing bound there is no subscription to hand back, so a caller has to check the result
  // before using it.
  EXPECT_FALSE(none.Init().has_value());
}

TEST_F(PropertySources, APlayerTextShowsAtOnceOnEnableThenFollowsUntilDisabled) {
  LoadKernel();
  auto& gold = tovan::BaseFrameworkView::PlayerData().gold;
  // Set before the source exists, so the 30 checked below can only come from the push made on
  // enable.
  gold.SetValue(30);
  auto* text = Make<tovan::TweenDisplayText>("Text");
  auto* source = Make<tovan::PlayerDataText>("Source", [&](auto& p) {
    p.dataEnum = DataEnum::Gold;
    p.tweenText = text;
  });
  EXPECT_EQ(text->displayValue, 30);
  gold.SetValue(45);
  EXPECT_EQ(text->displayValue, 45) << "without tween a later value shows at once";
  // The flag is read at each change and not just on enable, so switching it on for a living source
  // affects the very next value.
  source->tween = true;
  gold.SetValue(80);
  EXPECT_EQ(text->TrueValue(), 80);
  EXPECT_LT(text->displayValue, 80) << "with tween it counts";
  source->gameObject()->SetActive(false);
  gold.SetValue(10);
  EXPECT_EQ(text->TrueValue(), 80) << "a disabled text follows nothing";
}

TEST_F(PropertySources, AnEquipSlotIsOnOnlyWhileTheBoosterIsOwned) {
  LoadKernel();
  auto& owned = tovan::BaseFrameworkView::PlayerData().GetCustomProperty(4);
  owned.SetValue(1);
  auto* source = Make<tovan::IndexPropertySourceRetriever>("Owned", [](auto& r) {
    r.bind = PropertyBindTime::None;
    r.dataEnum = DataEnum::CustomPlayerDataProperty;
    r.customPropertyEnum = 4;
  });
  Toggled* shown = Make<Toggled>("Equipped");
  auto* slot = Make<tovan::ToggleScriptEquip>("Slot", [&](auto& e) {
    e.source = source;
    e.equipedBinds = {shown};
    // The product's third argument comes back as its index, which is how the test recognises it in
    // TakeEquip.
    e.equip = tovan::Product(tovan::Quantity::Item, 1, 3, 0, 0);
    e.btn = e.gameObject()->template AddComponent<engine::ui::Button>();
  });
  Step();
  slot->btn->Click();
  ASSERT_TRUE(slot->TakeEquip().has_value());
  // A second TakeEquip still returns the product: asking uses nothing up. Only DoConsume lowers
  // the owned amount, here from 1 to 0.
  EXPECT_EQ(slot->TakeEquip()->index, 3);
  slot->DoConsume();
  EXPECT_EQ(owned.Value(), 0);
  EXPECT_FALSE(slot->TakeEquip().has_value()) << "nothing left to equip";
  // Brings the slot's shown state in line with the amount now owned, so the bound toggle is told
  // off.
  slot->Check();
  EXPECT_EQ(shown->triggered.back(), false);
  slot->btn->Click();
  EXPECT_FALSE(slot->CurrentValue()) << "an unowned booster cannot be switched on";
}

}  // namespace sourcetest
