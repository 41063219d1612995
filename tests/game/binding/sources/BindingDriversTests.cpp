// The binding drivers: the root-view sources and their lookup errors, the bus-driven toggles and what ends their
// listening, the start toggles, the random index, grid cells, string texts, scroll items and the data-held actions.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "binding/sources/BindingSourceRootView.h"
#include "binding/sources/BindingToStringTextChange.h"
#include "binding/sources/BlockAchievementScrollItem.h"
#include "binding/sources/IndexPropertyChangeScriptBase.h"
#include "binding/sources/PointBindingScript.h"
#include "binding/sources/RandomIndexInvoker.h"
#include "binding/sources/ToggleEventTrigger.h"
#include "binding/toggles/ToggleScriptSetActive.h"
#include "kernel/core/RootView.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/binding/BindingDoubles.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/RootScene.h"
#include "ui/dialogs/BaseDialog.h"
#include "ui/dialogs/DialogController.h"

namespace bindingtest {

using tovan::IndexToggle;

// Each test gets its own root scene with a ready kernel, so views built through Make bind as soon
// as they wake. Tests can then push values and check the doubles without running a frame, except
// where start behaviour is the subject.
class BindingDrivers : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    // The order matters: the engine fixture comes first, then the scene, then a frame in which the
    // kernel becomes ready. A failed assertion here keeps the test body from running.
    EngineFixture::SetUp();
    scene = testkit::RootScene::Build();
    Step();
    ASSERT_TRUE(tovan::Kernel::IsReady());
  }
  // The view wakes when the scope closes at the return, after configure has filled its fields.
  // Settings changed on the returned pointer come too late for the wake-up. An empty configure is
  // allowed and leaves the defaults.
  template <class V>
  V* Make(const char* name, const std::function<void(V&)>& configure = {}) {
    engine::ConstructionScope scope;
    V* view = engine::ui::RectTransform::Create(name)->gameObject()->AddComponent<V>();
    if (configure) configure(*view);
    return view;
  }
  rx::IntReactiveProperty& gameState() { return scene->root->gameState; }

  std::unique_ptr<testkit::RootScene> scene;
};

TEST_F(BindingDrivers, AToggleSourceOnAnIntegerRootMemberIsOnOnlyAtOne) {
  Toggled* toggle = Make<Toggled>("Toggle");
  // Set before the source exists, so the first entry in the list can come only from the source
  // reading the current value when it binds.
  gameState().SetValue(1);
  auto* source = Make<tovan::ToggleBindingSourceRootView>("Source", [&](auto& s) {
    s.propertyName = "gameState";
    s.scripts = {toggle};
  });
  EXPECT_EQ(toggle->triggered, (std::vector<bool>{true})) << "the current value at kernel-loaded";
  // 0 and 2 both count as off, and 1 as on. The two false entries in a row show that a repeated
  // result is still passed on.
  for (int value : {0, 2, 1}) gameState().SetValue(value);
  EXPECT_EQ(toggle->triggered, (std::vector<bool>{true, false, false, true}));
  EXPECT_FALSE(log().Contains("err :scripts null"));

  // No other view in this test observes gameState, so an observer left over here would be the
  // source's own.
  engine::Object::DestroyImmediate(source->gameObject());
  EXPECT_FALSE(gameState().HasObservers()) << "the subscription ends with the view";
}

TEST_F(BindingDrivers, AMissingRootMemberLogsItsErrorAndSubscribesNothing) {
  Toggled* toggle = Make<Toggled>("Toggle");
  Shown* shown = Make<Shown>("Shown");
  Make<tovan::ToggleBindingSourceRootView>("Toggles", [&](auto& s) {
    s.propertyName = "nothingHere";
    // The empty second entry is what brings up the "err :scripts null" line; the test above, with
    // a single valid entry, expects none.
    s.scripts = {toggle, {}};
  });
  EXPECT_EQ(log().Count("Error : Kernel doesn't contain  nothingHere"), 2) << "once per kind of property asked";
  EXPECT_TRUE(log().Contains("err :scripts null"));
  // The next source asks for the same missing name, so without the clear its check could pass on
  // the line logged by the first.
  log().Clear();
  Make<tovan::IndexBindingSourceRootView>("Numbers", [&](auto& s) {
    s.propertyName = "nothingHere";
    s.scripts = {shown};
  });
  EXPECT_TRUE(log().Contains("Error : Kernel doesn't contain  nothingHere"));
  EXPECT_TRUE(log().Contains("not foundnothingHere"));
  log().Clear();
  Make<tovan::IndexBindingSourceRootView>("NotReactive", [&](auto& s) {
    // This member exists on the root but is not reactive, which gives a different message from
    // that of a missing name.
    s.propertyName = "pauseMoving";
    s.scripts = {shown};
  });
  EXPECT_TRUE(log().Contains("Error : pauseMoving is not a Property"));
  // A change after all three failed lookups shows that none of them left a subscription behind:
  // both doubles stay empty.
  gameState().SetValue(3);
  EXPECT_TRUE(toggle->triggered.empty());
  EXPECT_TRUE(shown->values.empty());
  EXPECT_FALSE(gameState().HasObservers());
}

TEST_F(BindingDrivers, AnIndexSourcePushesToItsScriptsAndGivesThePropertyToItsChangeScripts) {
  Shown* shown = Make<Shown>("Shown");
  Toggled* selected = Make<Toggled>("Selected");
  auto* tab = Make<tovan::IndexPropertyChangeScript>("Tab", [&](auto& t) {
    // The tab is on while the property equals its value, so moving gameState from 3 to 4 turns it
    // on.
    t.value = 4;
    t.toggles = {selected};
  });
  gameState().SetValue(3);
  auto* source = Make<tovan::IndexBindingSourceRootView>("Source", [&](auto& s) {
    s.propertyName = "gameState";
    // The script receives plain numbers, 3 at binding and then 4, whereas the change script is
    // handed the property itself and can also write to it.
    s.scripts = {shown};
    s.changeScripts = {tab};
  });
  gameState().SetValue(4);
  EXPECT_EQ(shown->values, (std::vector<int>{3, 4}));
  EXPECT_EQ(selected->triggered.back(), true) << "the tab follows the root's property";
  // Invoke writes the tab's value to the property. That is already 4 here, so the check shows that
  // it is kept.
  tab->Invoke();
  EXPECT_EQ(gameState().Value(), 4);

  // CheckExist looks the name up when called, so changing it on a source that is already bound is
  // enough to ask about another member.
  source->propertyName = "onTutorial";
  source->CheckExist();
  EXPECT_TRUE(log().Contains("onTutorial exists"));
}

TEST_F(BindingDrivers, TheSetActiveSetUpMakesTheSourcesOnlyScript) {
  auto* source = Make<tovan::ToggleBindingSourceRootView>("Source");
  // An existing entry is put in first, to tell replacing the list from adding to it.
  source->scripts = {Make<Toggled>("Old")};
  source->AddSetActive();
  // The assertion stops the test before the index below could read an empty list.
  ASSERT_EQ(source->scripts.size(), 1u);
  EXPECT_EQ(source->scripts[0].Get(), source->GetComponent<tovan::ToggleScriptSetActive>());
}

TEST_F(BindingDrivers, ToggleEventsOfTheirKeyReachTheTogglesUntilTheViewIsGone) {
  Toggled* toggle = Make<Toggled>("Toggle");
  auto* trigger = Make<tovan::ToggleEventTrigger>("Trigger", [&](auto& t) {
    t.key = 5;
    t.toggles = {toggle};
  });
  // It shares the same toggle, so an event wrongly passed on by the keyless trigger would appear
  // in the list checked below.
  Make<tovan::ToggleEventTrigger>("Keyless", [&](auto& t) { t.toggles = {toggle}; });
  auto& events = tovan::SubjectController::ToggleEvent();
  events.OnNext(IndexToggle(5, true));
  events.OnNext(IndexToggle(4, true));
  events.OnNext(IndexToggle(5, false));
  EXPECT_EQ(toggle->triggered, (std::vector<bool>{true, false})) << "only key 5, and key 0 listens to nothing";

  engine::Object::DestroyImmediate(trigger->gameObject());
  // The keyless trigger is still alive at this point, so an empty bus also shows that it never
  // subscribed.
  EXPECT_FALSE(events.HasObservers());
  events.OnNext(IndexToggle(5, true));
  EXPECT_EQ(toggle->triggered.size(), 2u);
}

TEST_F(BindingDrivers, AToggleLinkFollowsADialogsKeyAndEndsWithItsView) {
  struct Case {
    bool reverse, setActiveThis;
  };
  // In the third case the link drives the others but leaves its own object alone, so that object
  // stays active throughout.
  for (const Case& c : {Case{false, true}, Case{true, true}, Case{true, false}}) {
    Toggled* other = Make<Toggled>("Other");
    auto* link = Make<tovan::ToggleLink>("Link", [&](auto& l) {
      l.toggleLink = 7;
      l.reverse = c.reverse;
      l.setActiveThis = c.setActiveThis;
      l.others = {other};
    });
    auto& links = tovan::SubjectController::ToggleLink();
    // With reverse and setActiveThis, the first event deactivates the link's own object and the
    // second must still reach it to bring it back. The subscription therefore has to outlive
    // deactivation and end only on destruction.
    for (bool shown : {true, false}) {
      links.OnNext(IndexToggle(7, shown));
      // Reverse flips the value: shown = true with reverse = true gives false, and shown = false
      // gives true.
      const bool expected = shown != c.reverse;
      EXPECT_EQ(other->triggered.back(), expected) << c.reverse << shown;
      EXPECT_EQ(link->gameObject()->activeSelf(), c.setActiveThis ? expected : true) << c.reverse << shown;
    }
    links.OnNext(IndexToggle(8, true));
    // Two entries are exactly the two events of key 7, so the link also pushed nothing when it was
    // created.
    EXPECT_EQ(other->triggered.size(), 2u) << "another dialog's key";
    // The link goes at the end of its round, so the observer check is not upset by links from
    // earlier rounds.
    engine::Object::DestroyImmediate(link->gameObject());
    EXPECT_FALSE(links.HasObservers());
  }
}

// It adds no behaviour to BaseDialog and only gives the test a dialog type of its own to attach.
class LinkedDialog : public tovan::BaseDialog {
 public:
  TOVAN_TYPE(LinkedDialog, tovan::BaseDialog)
};

TEST_F(BindingDrivers, AReversedToggleLinkHidesItsObjectWhileItsDialogShows) {
  LinkedDialog* dialog = nullptr;
  {
    // The host's container and block and the dialog's key are set before these components wake.
    // The inner braces close the scope, so all of them are awake before Show is called.
    engine::ConstructionScope scope;
    engine::ui::RectTransform* hostRect = engine::ui::RectTransform::Create("Dialogs");
    engine::ui::RectTransform* container = engine::ui::RectTransform::Create("Container", hostRect);
    engine::ui::RectTransform* block = engine::ui::RectTransform::Create("Block", hostRect);
    dialog = engine::ui::RectTransform::Create("Linked", container)->gameObject()->AddComponent<LinkedDialog>();
    // The shared key 7 is all that connects dialog and link; neither holds a reference to the
    // other.
    dialog->toggleLink = 7;
    auto* host = hostRect->gameObject()->AddComponent<tovan::DialogController>();
    host->dialogContainer = container;
    host->blockUi = block;
  }
  auto* link = Make<tovan::ToggleLink>("Hint", [](auto& l) {
    l.toggleLink = 7;
    l.reverse = true;
  });
  // Show announces true for the key and Close announces false. The reversed link turns these into
  // hidden and visible.
  dialog->Show();
  EXPECT_FALSE(link->gameObject()->activeSelf());
  dialog->Close();
  EXPECT_TRUE(link->gameObject()->activeSelf());
}

TEST_F(BindingDrivers, StartTogglesAreSetOnceAtTheStart) {
  struct Case {
    bool onStart, reverse;
    std::vector<bool> triggered;
  };
  // The expected list is the whole history: reverse pushes false instead of true, and with onStart
  // off nothing is pushed at all.
  for (const Case& c : {Case{true, false, {true}}, Case{true, true, {false}}, Case{false, false, {}}}) {
    Toggled* toggle = Make<Toggled>("Toggle");
    Make<tovan::TriggerToggleOnStart>("Start", [&](auto& s) {
      s.onStart = c.onStart;
      s.reverse = c.reverse;
      s.toggles = {toggle};
    });
    // The second frame would add another entry if the toggles were set on each frame rather than
    // once.
    RunFrames(2);
    EXPECT_EQ(toggle->triggered, c.triggered) << c.onStart << c.reverse;
  }
}

TEST_F(BindingDrivers, TheRandomInvokerPushesAnIndexNotAnEntry) {
  Shown* shown = Make<Shown>("Shown");
  auto* invoker = Make<tovan::RandomIndexInvoker>("Random", [&](auto& r) {
    // The entries lie well outside the index range 0 to 4, so pushing an entry instead of its
    // index would show up in the set.
    r.values = {50, 60, 70, 80, 90};
    r.targets = {shown};
    r.onEnable = true;
  });
  ASSERT_EQ(shown->values.size(), 1u) << "once at the enable";
  // With an even draw, the chance that 200 calls miss a given one of the five indices is 0.8 to
  // the power of 200, about 4e-20, so the full set can be expected.
  for (int i = 0; i < 200; ++i) invoker->InvokeRandom();
  const std::set<int> seen(shown->values.begin(), shown->values.end());
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
  invoker->values.clear();
  invoker->InvokeRandom();
  // One push at the enable plus 200 from the loop makes 201; the call with the list emptied adds
  // none.
  EXPECT_EQ(shown->values.size(), 201u) << "nothing without values";
}

TEST_F(BindingDrivers, AGridCellGoesToItsColumnAndRowBindingsAndNamesItselfFromHeldTexts) {
  Shown* cols = Make<Shown>("Cols");
  Shown* rows = Make<Shown>("Rows");
  auto* text = Make<engine::ui::Text>("Text");
  auto* cell = Make<tovan::PointBindingScriptCombineText>("Cell", [&](auto& p) {
    p.bindCols = {cols};
    p.bindRows = {rows};
    p.textMesh = text;
    p.separated = "-";
    p.textBindCols = {"A", "B", "C"};
    p.textBindRows = {"1", "2"};
  });
  struct Case {
    int col, row;
    std::vector<std::string> colTexts;
    const char* shown;
  };
  // Text lookups are clamped to the ends of the lists: column 7 takes the last text "C", column -2
  // the first "A", and row 9 the last "2". An empty list contributes no text, which leaves "-2".
  const Case cases[] = {{1, 0, {"A", "B", "C"}, "B-1"},
                        {7, 1, {"A", "B", "C"}, "C-2"},
                        {-2, 9, {"A", "B", "C"}, "A-2"},
                        {3, 1, {}, "-2"}};
  for (const Case& c : cases) {
    // The texts are set anew for each case because the last one needs the column list empty.
    cell->textBindCols = c.colTexts;
    cell->OnChanged(tovan::Point(c.col, c.row));
    EXPECT_EQ(text->text(), c.shown) << c.col << ", " << c.row;
    // The bindings and the stored point keep the raw numbers: column 7 is passed on as 7 even
    // though its text is that of index 2.
    EXPECT_EQ(cols->values.back(), c.col);
    EXPECT_EQ(rows->values.back(), c.row);
    EXPECT_EQ(cell->Point(), tovan::Point(c.col, c.row));
    EXPECT_EQ(cell->test, engine::Vector2Int(c.col, c.row));
  }
}

TEST_F(BindingDrivers, AStringTextIsFormattedCasedAndStripped) {
  struct Case {
    const char* name;
    const char* displayFormat;
    bool upperCase, removeHtmlTag;
    std::vector<std::string> args;
    const char* shown;
    const char* logged;
  };
  // Casing applies to the whole formatted text, and stripping removes tags from both format and
  // argument. An empty format shows the argument silently, while one without {0} shows it and
  // logs. When {1} has no argument, the format is shown unfilled.
  const Case cases[] = {
      {"one argument", "Hi {0}!", false, false, {"Ann"}, "Hi Ann!", nullptr},
      {"two arguments", "{0} of {1}", false, false, {"3", "5"}, "3 of 5", nullptr},
      {"upper case", "{0} wins", true, false, {"Ann"}, "ANN WINS", nullptr},
      {"tags stripped", "<b>{0}</b>", false, true, {"<i>Ann</i>"}, "Ann", nullptr},
      {"an empty format", "", false, false, {"Ann"}, "Ann", nullptr},
      {"a format without {0}", "Hello", false, false, {"Ann"}, "Ann", "DisplayFormat is not valid"},
      {"a placeholder past the arguments", "{0}/{1}", false, false, {"Ann"}, "{0}/{1}", "{1}"},
  };
  for (const Case& c : cases) {
    auto* label = Make<engine::ui::Text>("Label");
    auto* text = label->gameObject()->AddComponent<tovan::BindingToStringTextChange>();
    text->displayFormat = c.displayFormat;
    text->upperCase = c.upperCase;
    text->removeHtmlTag = c.removeHtmlTag;
    // Cleared per case, so a message from an earlier row cannot satisfy or spoil the log checks of
    // this one.
    log().Clear();
    // The row's argument count picks the overload; a row must therefore hold one or two arguments.
    if (c.args.size() == 1) {
      text->OnChanged(c.args[0]);
    } else {
      text->OnChanged(c.args[0], c.args[1]);
    }
    EXPECT_EQ(label->text(), c.shown) << c.name;
    // A null here means that the row makes no claim about the log beyond the check for a missing
    // label.
    if (c.logged) {
      EXPECT_TRUE(log().Contains(c.logged)) << c.name;
    }
    EXPECT_FALSE(log().Contains("not found text")) << c.name;
  }
}

TEST_F(BindingDrivers, AStringTextPrefersTheRichLabelAndSaysWhenItHasNoText) {
  auto* rich = Make<engine::ui::RichTextLabel>("Both");
  // Both kinds of label sit on one object, so the untouched plain text shows that the rich one was
  // chosen.
  auto* plain = rich->gameObject()->AddComponent<engine::ui::Text>();
  auto* text = rich->gameObject()->AddComponent<tovan::BindingToStringTextChange>();
  text->defaultText = "<b>--</b>";
  // Stripping is switched on to show that SetDefaultText bypasses it: the tags in the default
  // survive.
  text->removeHtmlTag = true;
  text->SetDefaultText();
  EXPECT_EQ(rich->text(), "<b>--</b>") << "the default as it stands";
  EXPECT_EQ(plain->text(), "");
  // This object carries neither kind of label, so the change has nowhere to go and is reported in
  // the log.
  auto* bare = Make<tovan::BindingToStringTextChange>("Bare");
  bare->OnChanged("x");
  EXPECT_TRUE(log().Contains("not found text"));
}

TEST_F(BindingDrivers, TextUpdatesFromTheBusShowUntilTheViewIsGone) {
  auto* label = Make<engine::ui::Text>("Label");
  auto* updater = label->gameObject()->AddComponent<tovan::OnEventTextUpdater>();
  auto& updates = tovan::SubjectController::TextUpdater();
  // The updater was given no key, and the update sent with 3 reaches its label all the same.
  updates.OnNext(tovan::TextUpdateData(3, "hello"));
  EXPECT_EQ(label->text(), "hello");
  // The label shares this object and goes with it, so its text must not be read after this line.
  engine::Object::DestroyImmediate(updater->gameObject());
  EXPECT_FALSE(updates.HasObservers());
}

TEST_F(BindingDrivers, AScrollItemHandsItsIndexToItsBindings) {
  Shown* shown = Make<Shown>("Shown");
  auto* item = Make<tovan::BlockAchievementScrollItem>("Item", [&](auto& i) { i.bindingScripts = {shown}; });
  item->index.SetValue(6);
  item->OnValueChanged();
  // A single entry means that setting the index and calling OnValueChanged together lead to one
  // push, not two.
  EXPECT_EQ(shown->values, (std::vector<int>{6}));
}

TEST_F(BindingDrivers, DataHeldActionsGiveTheirValueToTheirScript) {
  Toggled* toggle = Make<Toggled>("Toggle");
  Shown* shown = Make<Shown>("Shown");
  tovan::ToggleAction{toggle, true}.Invoke();
  tovan::IndexAction{shown, 9}.Invoke();
  // An action without a script must do nothing. The two lists below hold just the values from the
  // actions that had one.
  tovan::IndexAction{}.Invoke();
  EXPECT_EQ(toggle->triggered, (std::vector<bool>{true}));
  EXPECT_EQ(shown->values, (std::vector<int>{9}));
}

}  // namespace bindingtest
