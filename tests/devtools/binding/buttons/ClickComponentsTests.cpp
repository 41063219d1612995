// The click components and the small buttons: what one click of the UI button beside each does (the sound, the
// analytics event with its parameter, the shortcut record only for a real shortcut, and in developer builds the
// preferences wiped and the new day forced).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "binding/buttons/ButtonClickSoundScript.h"
#include "binding/buttons/ButtonShortcutLog.h"
#include "devtools/DeleteDataButton.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/enums/BaseGameControllerExtension.h"
#include "kernel/enums/BuiltInEnumTypeValueList.h"
#include "kernel/enums/EnumTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/sdk/Analytics.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/RootScene.h"

namespace ClickComponentsGame {
// Clicks each component through a real UI button and compares what the click left behind: the
// sounds recorded by the scene's controller and the events added to the analytics log. The table
// test runs its cases on one scene, so it clears the sounds and notes the length of the log before
// each click. The shortcut cases also need this enum registered and its value list installed
// during set-up, because the tests expect member names made from the numeric keys. In developer
// builds a further test clicks the two buttons that change stored preferences and the day flag.
TOVAN_ENUM(Shortcut, int, None = 0, DailyGift = 3, LuckyWheel = 4)
}  // namespace ClickComponentsGame

namespace buttontest {
namespace {

using ClickComponentsGame::Shortcut;

class ClickComponents : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    scene = testkit::RootScene::Build();
    // The kernel, then the analytics service, get ready.
    RunFor(2.0f);
    // The enum is registered before the value list for its kind and namespace is requested from it
    // below.
    tovan::EnumTypes::Register<Shortcut>();
    std::optional<tovan::BuiltInEnumTypeValueList> shortcuts =
        tovan::BuiltInEnumTypeValueList::Create(tovan::BuiltInEnumType::Shortcut, "ClickComponentsGame");
    // A fatal failure here ends the set-up before the empty optional is dereferenced, and gtest
    // then skips the test body.
    ASSERT_TRUE(shortcuts);
    tovan::BaseGameControllerExtension::SetEnumValueList({*shortcuts});
  }
  void TearDown() override {
    // The value list is static state that outlives the fixture, so it is emptied here; otherwise
    // the next test would start with this enum still installed.
    tovan::BaseGameControllerExtension::SetEnumValueList({});
    EngineFixture::TearDown();
  }
  /// A UI button with the component `add` puts beside it, started; then one click.
  void Click(const std::function<void(engine::GameObject&)>& add) {
    engine::GameObject* object = engine::GameObject::Create("Button");
    auto* button = object->AddComponent<engine::ui::Button>();
    add(*object);
    // This frame lets the added component start before the button is clicked; the frame after the
    // click lets its effects finish.
    RunFrames(1);
    button->Click();
    RunFrames(1);
  }
  // Returns the tail of the log from index `before` on. The log must not have shrunk since that
  // size was taken, or the range would start past its end.
  std::vector<sdk::LoggedEvent> EventsSince(std::size_t before) const {
    std::vector<sdk::LoggedEvent> events = sdk::Analytics::Events();
    return {events.begin() + static_cast<std::ptrdiff_t>(before), events.end()};
  }
  std::unique_ptr<testkit::RootScene> scene;
};

TEST_F(ClickComponents, OneClickPlaysTheSoundLogsTheEventOrPostsTheShortcut) {
  struct Case {
    const char* name;
    std::function<void(engine::GameObject&)> add;
    // Compared as a whole list, so a sound played twice fails as well as a wrong one.
    std::vector<int> sounds;
    /// The one event expected of the click with its one parameter, or none.
    const char* event;
    const char* parameter;
    const char* value;
  };
  const Case cases[] = {
      {"sound",
       [](engine::GameObject& o) { o.AddComponent<tovan::ButtonClickSoundScript>()->sound = 5; },
       {5},
       nullptr,
       nullptr,
       nullptr},
      {"log event",
       [](engine::GameObject& o) {
         auto* log = o.AddComponent<tovan::ButtonLogEvent>();
         log->eventName = "open_map";
         log->paramName = "from";
         log->paramValue = "home";
       },
       {},
       "open_map",
       "from",
       "home"},
      {"log event without a name",
       [](engine::GameObject& o) { o.AddComponent<tovan::ButtonLogEvent>(); },
       {},
       nullptr,
       nullptr,
       nullptr},
      {"shortcut",
       [](engine::GameObject& o) {
         auto* shortcut = o.AddComponent<tovan::ButtonShortcutLog>();
         // LuckyWheel is 4, and the event is expected to carry the member's name in lower case,
         // "luckywheel", not the number.
         shortcut->key = static_cast<int>(Shortcut::LuckyWheel);
         shortcut->sound = 2;
       },
       {2},
       "click_icon_shortcut",
       "shortcut",
       "luckywheel"},
      {"no shortcut",
       [](engine::GameObject& o) {
         // The key keeps its default, which must count as no shortcut: the sound still plays but
         // no event is logged.
         auto* shortcut = o.AddComponent<tovan::ButtonShortcutLog>();
         shortcut->sound = 2;
       },
       {2},
       nullptr,
       nullptr,
       nullptr},
  };
  for (const Case& c : cases) {
    scene->controller->playedSounds.clear();
    // The log keeps the events of set-up and of earlier cases, so its length marks where this
    // click's events begin.
    const std::size_t before = sdk::Analytics::Events().size();
    Click(c.add);
    EXPECT_EQ(scene->controller->playedSounds, c.sounds) << c.name;
    const std::vector<sdk::LoggedEvent> events = EventsSince(before);
    std::vector<std::string> names;
    for (const sdk::LoggedEvent& event : events) names.push_back(event.name);
    if (!c.event) {
      // Comparing names instead of a count makes a failure print the unexpected events. The loop
      // then moves on, since the case's parameter and value are null here.
      EXPECT_EQ(names, std::vector<std::string>{}) << c.name;
      continue;
    }
    // Fatal, because the lines below read the first event.
    ASSERT_EQ(names, std::vector<std::string>{c.event}) << c.name;
    const sdk::Parameter* parameter = events.front().Find(c.parameter);
    ASSERT_TRUE(parameter) << c.name;
    // Builds the expected value in the parameter's own value type, so that both sides of the
    // comparison have one type.
    EXPECT_EQ(parameter->value, decltype(parameter->value)(std::string(c.value))) << c.name;
  }
}

// No click is needed here: the name is worked out from the key. Key 3 gives "btn_DailyGift", with
// the member's capitals kept, unlike the value in the analytics event.
TEST_F(ClickComponents, AShortcutButtonIsNamedAfterItsMember) {
  tovan::ButtonShortcutLog* button = engine::GameObject::Create("Shortcut")->AddComponent<tovan::ButtonShortcutLog>();
  button->key = static_cast<int>(Shortcut::DailyGift);
  EXPECT_EQ(button->GetName(), "btn_DailyGift");
}

#if defined(TOVAN_DEVELOPER_BUILD)
TEST_F(ClickComponents, TheDeveloperButtonsWipeThePreferencesAndForceANewDay) {
  engine::PlayerPrefs::SetInt("some_key", 4);
  Click([](engine::GameObject& o) { o.AddComponent<tovan::DeleteDataButton>(); });
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("some_key"));

  // Checks that the flag starts out false, so that the true below can come only from the click.
  ASSERT_FALSE(tovan::ReactivePlayerDailyData::ForceNewDay());
  Click([](engine::GameObject& o) { o.AddComponent<tovan::NewDayTestButton>(); });
  EXPECT_TRUE(tovan::ReactivePlayerDailyData::ForceNewDay());
}
#endif

}  // namespace
}  // namespace buttontest
