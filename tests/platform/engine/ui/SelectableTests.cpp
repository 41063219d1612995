// Controls: button listeners and when a button refuses a click, toggle groups, input fields and drop-downs.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/ToggleGroup.h"
#include "tests/platform/engine/ui/UiTestSupport.h"

namespace engine::ui {
namespace {

using Strings = std::vector<std::string>;

// Exercises buttons, toggles, input fields and drop-downs by direct calls and by simulated taps,
// and checks both their state and the order of their notifications. Listeners append to a list or
// bump a counter, which is then compared with the expected sequence. The button tests call Click
// directly and need no canvas. The tests that tap build on MakeCanvas, whose raycaster lets a
// pointer press find the control, and a tap runs a step after the press and another after the
// release.
class Controls : public uitest::UiFixture {};

TEST_F(Controls, ButtonClickCallsListenersInOrderAndSurvivesTheirFaults) {
  auto* button = RectTransform::Create("button")->gameObject()->AddComponent<Button>();
  Strings calls;
  // Declared ahead of the listener because the lambda captures it by reference and reads it at
  // click time, after AddListener has stored the real id.
  Event<>::ListenerId second = 0;
  button->onClick().AddListener([&] { calls.push_back("first"); });
  second = button->onClick().AddListener([&] {
    calls.push_back("second");
    button->onClick().RemoveListener(second);
    // A listener added during a click waits for the next one: the first click records no "added",
    // the second records it last.
    button->onClick().AddListener([&] { calls.push_back("added"); });
  });
  // The exception must neither leave Click nor keep "fourth" from running; it ends up in the log
  // once.
  button->onClick().AddListener([] { throw std::runtime_error("listener broke"); });
  button->onClick().AddListener([&] { calls.push_back("fourth"); });

  EXPECT_TRUE(button->Click());
  EXPECT_EQ(calls, (Strings{"first", "second", "fourth"}));
  EXPECT_EQ(log().Count("listener broke"), 1);

  calls.clear();
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(calls, (Strings{"first", "fourth", "added"}));
  // Five were added in total and "second" removed itself, which leaves first, the throwing one,
  // fourth and added. A listener that throws stays registered.
  EXPECT_EQ(button->onClick().listenerCount(), 4u);

  button->onClick().RemoveAllListeners();
  calls.clear();
  button->Click();
  EXPECT_EQ(calls, Strings{});
}

TEST_F(Controls, ButtonRefusesClicksWhenItCannotTakeInput) {
  struct Case {
    std::string name;
    std::function<void(Button&)> arrange;
    bool clicks;
  };
  // Apart from the first, the cases change one thing on the button, its object or a group above
  // it, so a failure points at a single rule.
  const std::vector<Case> cases = {
      {"ready", [](Button&) {}, true},
      {"not interactable", [](Button& b) { b.SetInteractable(false); }, false},
      {"disabled", [](Button& b) { b.SetEnabled(false); }, false},
      {"inactive", [](Button& b) { b.gameObject()->SetActive(false); }, false},
      {"group not interactable",
       [](Button& b) { b.gameObject()->parent()->AddComponent<CanvasGroup>()->interactable = false; }, false},
      {"own group ignores the parent's",
       [](Button& b) {
         b.gameObject()->parent()->AddComponent<CanvasGroup>()->interactable = false;
         // The button's own group cuts it off from the panel's, so the parent's interactable =
         // false no longer reaches it and the click goes through.
         b.gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* panel = RectTransform::Create("panel");
    auto* button = RectTransform::Create("button", panel)->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    c.arrange(*button);
    EXPECT_EQ(button->Click(), c.clicks);
    // The return value and the listener count are checked apart, since a refused click has to
    // return false and also stay silent.
    EXPECT_EQ(clicks, c.clicks ? 1 : 0);
  }
}

class ToggleGroups : public uitest::UiFixture {
 protected:
  // The base SetUp runs first because it sets the screen size and creates the event system the
  // taps rely on. The faces sit at x = -200, 0 and 200 from the centre and are 100 wide, so
  // AtCentre() hits "b".
  void SetUp() override {
    UiFixture::SetUp();
    Canvas* canvas = MakeCanvas("canvas");
    group = canvas->gameObject()->AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      std::string name(1, static_cast<char>('a' + i));
      Image* face = Panel(name, canvas, {-200.0f + 200.0f * static_cast<float>(i), 0}, {100, 100});
      auto* toggle = face->gameObject()->AddComponent<Toggle>();
      // The same image takes the taps and shows the state. An off toggle's tint has alpha 0, yet a
      // tap on it still lands.
      toggle->graphic = face;
      toggle->SetGroup(group);
      // The name is captured by value because the string dies with the loop pass while the
      // listener lives on.
      toggle->onValueChanged().AddListener([this, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
      toggles.push_back(toggle);
    }
  }

  ToggleGroup* group = nullptr;
  std::vector<Toggle*> toggles;
  Strings changes;
};

TEST_F(ToggleGroups, KeepExactlyOneOn) {
  Step();  // the group's start turns the first one on
  EXPECT_EQ(changes, Strings{"a on"});

  changes.clear();
  toggles[1]->SetIsOn(true);
  // The toggle that loses its place reports before the new one does.
  EXPECT_EQ(changes, (Strings{"a off", "b on"}));
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[1]});
  EXPECT_FLOAT_EQ(toggles[0]->graphic->stateTint().a, 0);
  EXPECT_FLOAT_EQ(toggles[1]->graphic->stateTint().a, 1);

  // The one that is on cannot be switched off, by code or by a tap.
  changes.clear();
  // A refused switch-off changes nothing, so it must not notify either.
  toggles[1]->SetIsOn(false);
  Tap(AtCentre());
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_EQ(changes, Strings{});

  Tap(AtCentre({200, 0}));
  EXPECT_EQ(changes, (Strings{"b off", "c on"}));

  // Without the group's rule (disabled), toggles are independent.
  group->SetEnabled(false);
  changes.clear();
  toggles[0]->SetIsOn(true);
  EXPECT_EQ(changes, Strings{"a on"});
  // "c" is still on from the tap above, so two toggles of the group are now on together.
  EXPECT_TRUE(toggles[2]->isOn());
}

TEST_F(ToggleGroups, AllowSwitchOffLeavesNoneOn) {
  // Set before the first step, because the group's start would otherwise turn "a" on.
  group->allowSwitchOff = true;
  Step();
  EXPECT_EQ(changes, Strings{});
  Tap(AtCentre({-200, 0}));
  Tap(AtCentre({-200, 0}));
  EXPECT_EQ(changes, (Strings{"a on", "a off"}));
  EXPECT_FALSE(group->AnyTogglesOn());

  // Turned on silently, so the list gains no "c on"; SetAllTogglesOff does notify, which adds "c
  // off".
  toggles[2]->SetIsOnWithoutNotify(true);
  group->SetAllTogglesOff();
  EXPECT_EQ(changes, (Strings{"a on", "a off", "c off"}));
}

TEST_F(Controls, InputFieldTypesWithinItsLimitAndValidatorAndEndsItsEditWhenDeselected) {
  Canvas* canvas = MakeCanvas("canvas");
  auto* field = Panel("field", canvas, {0, 0}, {300, 60})->gameObject()->AddComponent<InputField>();
  field->textComponent = RectTransform::Create("text", field->transform())->gameObject()->AddComponent<Text>();
  field->characterLimit = 5;
  // Returning 0 drops the character; returning it lets it in. The check works on whole code
  // points, so é arrives as one value although it takes two bytes in UTF-8.
  field->onValidateInput = [](const std::string&, int, char32_t c) -> char32_t {
    return (c >= U'a' && c <= U'z') || c == U'é' || c == U' ' ? c : 0;
  };
  Strings ended;
  field->onEndEdit().AddListener([&](const std::string& text) { ended.push_back(text); });

  field->TypeText("ab");
  EXPECT_EQ(field->text(), "");  // not focused yet

  Tap(AtCentre());
  EXPECT_TRUE(field->isFocused());
  field->TypeText("ab1é cdef");
  // The digit is rejected and uses up no room: a, b, é, space and c make five characters, so d, e
  // and f no longer fit.
  EXPECT_EQ(field->text(), "abé c");
  EXPECT_EQ(field->textComponent->text(), "abé c");
  field->Backspace();
  field->Backspace();
  EXPECT_EQ(field->text(), "abé");

  // The point (900, 700) lies outside the 300 x 60 field, so the press takes the focus away and
  // ends the edit once, with the final text.
  Tap(AtCentre({400, 300}));
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, Strings{"abé"});

  // The limit also cuts text set by code, with no focus needed.
  field->SetText("toolongtext");
  EXPECT_EQ(field->text(), "toolo");
}

TEST_F(Controls, DropdownChoosesWithinItsOptionsAndShowsTheChoice) {
  Canvas* canvas = MakeCanvas("canvas");
  auto* dropdown = Panel("dropdown", canvas, {0, 0}, {300, 60})->gameObject()->AddComponent<Dropdown>();
  dropdown->captionText = RectTransform::Create("caption", dropdown->transform())->gameObject()->AddComponent<Text>();
  std::vector<int> values;
  dropdown->onValueChanged().AddListener([&](int value) { values.push_back(value); });
  // Filling the list shows option 0 in the caption without a notification, as the values checked
  // below start with 2.
  dropdown->AddOptions(std::vector<std::string>{"quest", "achievement", "test"});
  EXPECT_EQ(dropdown->captionText->text(), "quest");

  // With three options, 7 is clamped to the last index, 2. Setting 2 again changes nothing and so
  // adds no second entry.
  dropdown->SetValue(7);
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(dropdown->captionText->text(), "test");
  dropdown->SetValue(2);
  EXPECT_EQ(values, std::vector<int>{2});

  dropdown->ChooseOption(1);  // closed: a tap on the list cannot happen
  EXPECT_EQ(dropdown->value(), 2);
  Tap(AtCentre());
  EXPECT_TRUE(dropdown->isExpanded());
  dropdown->ChooseOption(1);
  EXPECT_FALSE(dropdown->isExpanded());
  EXPECT_EQ(values, (std::vector<int>{2, 1}));
  EXPECT_EQ(dropdown->captionText->text(), "achievement");

  // Clearing resets the value to 0 even though no option 0 exists, and the caption becomes empty.
  dropdown->ClearOptions();
  EXPECT_EQ(dropdown->value(), 0);
  EXPECT_EQ(dropdown->captionText->text(), "");
}

}  // namespace
}  // namespace engine::ui
