// The level selector: the day-by-day lock rule and the other unlock types, the buttons of a recycling list filled on
// each show, a tap that starts only an unlocked level; the level shortcut button and its typed level.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/meta/DependencyLevelSelector.h"
#include "economy/meta/LevelSelect.h"
#include "economy/meta/PlayLevelButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "tests/game/economy/meta/MetaScene.h"
#include "widgets/InfinitiveScrollRect.h"
#include "widgets/RxScrollItem.h"

namespace economytest {
namespace {

using tovan::DependencyLevelSelector;
using tovan::LevelSelect;
using State = tovan::LevelSelectState;
using Unlock = DependencyLevelSelector::LevelUnlockType;

// Checks which levels the selector opens, how its list buttons are filled, and what a tap starts.
// The first fixture builds a recycling list whose items each carry a level button. Its tests write
// days and stars to the shared player record, then either ask GetState directly or call OnShow and
// look the items up by index. The second fixture drives the shortcut button with and without a
// text field. Taps are read back from the vectors kept by the recording game controller.
constexpr State kLocked = State::Locked;
constexpr State kUnlocked = State::Unlocked;

class MetaLevelSelectorTest : public MetaScene {
 protected:
  void Configure(testkit::RootScene&) override {
    RectTransform* view = engine::ui::RectTransform::Create("Levels");
    view->SetSizeDelta({100.0f, 300.0f});
    // Level 0 is the bottom row: the content hangs from the view's bottom edge, as the game's list does.
    content = engine::ui::RectTransform::Create("Content", view);
    content->SetAnchorMin({0.5f, 0.0f});
    content->SetAnchorMax({0.5f, 0.0f});
    auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
    scroll->content = engine::Ref<RectTransform>(content);
    scroll->horizontal = false;
    scroll->inertia = false;
    list = view->gameObject()->AddComponent<tovan::InfinitiveScrollRect>();
    list->content = engine::Ref<RectTransform>(content);
    // The tests look up levels 0 to 4 through activeItems, so all five must be active after a
    // show.
    list->nInit = 20;
    list->nActive = 5;
    // An item needs both parts: Button() reads the level from RxScrollItem::Index, then fetches
    // the LevelSelect beside it. The engine button goes into btns because the tap tests click
    // btns[0].
    list->itemTemplate = engine::Prefab("Level", [](engine::GameObject& root) {
      root.AddComponent<RectTransform>();
      root.AddComponent<tovan::RxScrollItem>();
      LevelSelect* select = root.AddComponent<LevelSelect>();
      select->btns.emplace_back(root.AddComponent<engine::ui::Button>());
    });
    selector = engine::GameObject::Create("Selector")->AddComponent<DependencyLevelSelector>();
    selector->scrollRect = list;
  }
  using RectTransform = engine::ui::RectTransform;

  // Searches by item index, not by place in the list, so it does not depend on the order in which
  // items are reused. Empty entries are skipped, and a level outside the active items gives
  // nullptr. Tests that use the result unchecked must stay within levels 0 to 4.
  LevelSelect* Button(int level) const {
    for (const auto& item : list->activeItems) {
      if (item && item->Index() == level) return item->GetComponent<LevelSelect>();
    }
    return nullptr;
  }

  RectTransform* content = nullptr;
  tovan::InfinitiveScrollRect* list = nullptr;
  DependencyLevelSelector* selector = nullptr;
};

// One row of the by-day table. Each starred level gets two stars, and states runs from level 0
// upwards, so its length also sets how many levels are checked.
struct ByDayCase {
  int days;
  std::vector<int> starredLevels;
  std::vector<State> states;
};

TEST_F(MetaLevelSelectorTest, ByDayTheNewestDaysLevelIsCurrentAndTheNextDrawsAttentionOnceItHasAStar) {
  // States are bit sets. In the last row, three days open levels 0 to 2 and make level 2 current;
  // 0 and 2 have stars and so are passed, 1 is merely unlocked. Level 2 has its star, so Indicate
  // moves on to locked level 3. In the second row level 0 has no star yet and keeps Indicate
  // itself. With no days, nothing is open and nothing is indicated.
  const ByDayCase cases[] = {
      {0, {}, {kLocked, kLocked, kLocked}},
      {1, {}, {kUnlocked | State::Current | State::Indicate, kLocked, kLocked}},
      {1, {0}, {kUnlocked | State::Passed | State::Current, kLocked | State::Indicate, kLocked}},
      {3,
       {0, 2},
       {kUnlocked | State::Passed, kUnlocked, kUnlocked | State::Passed | State::Current, kLocked | State::Indicate,
        kLocked}},
  };
  for (const ByDayCase& c : cases) {
    Player().days = c.days;
    // All rows share one player record, so stars left from an earlier row would turn up as Passed
    // in a later one.
    Player().levelProgress.ClearDict();
    for (int level : c.starredLevels) Player().levelProgress.Set(level, 2);
    for (int level = 0; level < static_cast<int>(c.states.size()); ++level)
      EXPECT_EQ(selector->GetState(level), c.states[static_cast<std::size_t>(level)])
          << "days " << c.days << ", level " << level;
  }
}

TEST_F(MetaLevelSelectorTest, TheOtherUnlockTypesUnlockEveryLevelAndAnUnknownTypeIsAnOutOfRangeError) {
  // Zero days would lock every level under the by-day rule, so an unlocked result shows that these
  // types ignore the day count.
  Player().days = 0;
  for (Unlock type : {Unlock::PassPreviousLevel, Unlock::AllUnlocked}) {
    selector->levelUnlockType = type;
    for (int level : {0, 7, 500}) EXPECT_EQ(selector->GetState(level), kUnlocked);
  }
  selector->levelUnlockType = static_cast<Unlock>(3);
  EXPECT_THROW(selector->GetState(0), std::out_of_range);
}

TEST_F(MetaLevelSelectorTest, EachShowFillsTheShownButtonsWithLevelStateStarsAndTheReadyToUnlockFlag) {
  Player().days = 3;
  Player().levelProgress.Set(0, 3);
  Player().levelProgress.Set(2, 1);
  selector->OnShow();
  const std::vector<State> expected = {kUnlocked | State::Passed, kUnlocked, kUnlocked | State::Passed | State::Current,
                                       kLocked | State::Indicate, kLocked};
  for (int level = 0; level < 5; ++level) {
    LevelSelect* button = Button(level);
    ASSERT_NE(button, nullptr) << level;
    EXPECT_EQ(button->Level(), level);
    EXPECT_EQ(button->State(), expected[static_cast<std::size_t>(level)]) << level;
    // Only level 3 is ready: with three days on record it is the first level still locked.
    EXPECT_EQ(button->ReadyToUnlock(), level == 3) << level;
  }

  // A new day: the next show reads the record again.
  Player().days = 4;
  selector->OnShow();
  // Level 3 is now the newest day's level. It has no star, so Indicate stays on it.
  EXPECT_EQ(Button(3)->State(), kUnlocked | State::Current | State::Indicate);
  // Level 4 is ready although level 3 has no star. The flag follows the day count, unlike Indicate
  // on a locked level, which waits for the star before it.
  EXPECT_TRUE(Button(4)->ReadyToUnlock());
}

TEST_F(MetaLevelSelectorTest, ATapStartsTheLevelOnlyWhenItsButtonIsUnlocked) {
  // Two days and a star on level 1 give both kinds of locked button: level 2 with Indicate and
  // level 3 without.
  Player().days = 2;
  Player().levelProgress.Set(1, 2);
  selector->OnShow();
  ASSERT_EQ(Button(2)->State(), kLocked | State::Indicate);
  Button(2)->btns[0]->Click();
  Button(3)->btns[0]->Click();
  EXPECT_TRUE(Game().selected.empty()) << "locked buttons, with or without the attention bit, do nothing";
  Button(1)->btns[0]->Click();
  Button(0)->btns[0]->Click();
  EXPECT_EQ(Game().selected, (std::vector<int>{1, 0}));
}

/// The shortcut button on its own object, with an input field when `typed` is set.
class PlayLevelButtonTest : public MetaScene {
 protected:
  tovan::PlayLevelButton* Make(bool withField) {
    // The scope stays open until the return, so the button, the optional field and the link
    // between them are all in place before it closes.
    engine::ConstructionScope scope;
    engine::GameObject* object = engine::GameObject::Create("PlayLevel");
    button = object->AddComponent<engine::ui::Button>();
    auto* play = object->AddComponent<tovan::PlayLevelButton>();
    if (withField) {
      field = engine::GameObject::Create("Level", object->transform())->AddComponent<engine::ui::InputField>();
      play->inputField = field;
    }
    return play;
  }
  engine::ui::Button* button = nullptr;
  engine::ui::InputField* field = nullptr;
};

TEST_F(PlayLevelButtonTest, ATypedLevelStartsWhenItIsAWholeNumberInRangeAndOtherwiseNothingStarts) {
  Make(true);
  // Surrounding spaces and a leading plus are accepted, and -1 is raised to level 0. The largest
  // 32-bit int still starts, while eleven nines do not fit and start nothing. The same number with
  // a minus is refused too, not raised to 0. Trailing letters, a fraction or a hex prefix refuse
  // the whole text instead of using the digits before them.
  const struct {
    const char* text;
    std::vector<int> started;
  } cases[] = {
      {"12", {12}},  {"-1", {0}},         {" 7 ", {7}},         {"+3", {3}}, {"2147483647", {2147483647}},
      {"abc", {}},   {"99999999999", {}}, {"-99999999999", {}}, {"", {}},    {"1.5", {}},
      {"12abc", {}}, {"0x10", {}},
  };
  for (const auto& c : cases) {
    Game().started.clear();
    field->SetText(c.text);
    button->Click();
    EXPECT_EQ(Game().started, c.started) << '"' << c.text << '"';
  }
  EXPECT_TRUE(log().Problems().empty()) << "a text that is no level is a normal event, not an error";
}

TEST_F(PlayLevelButtonTest, WithoutAFieldTheCurrentLevelMovesByAddAndNeverBelowZero) {
  tovan::PlayLevelButton* play = Make(false);
  Player().currentLevel.SetValue(2);
  // From current level 2, adding -5 gives -3, which is raised to 0, and adding 3 gives 5. The last
  // row expects 2 again, so a start must leave currentLevel unchanged.
  for (const auto& [add, level] : {std::pair{-5, 0}, std::pair{3, 5}, std::pair{0, 2}}) {
    Game().started.clear();
    play->add = add;
    button->Click();
    EXPECT_EQ(Game().started, std::vector<int>{level}) << add;
  }
}

}  // namespace
}  // namespace economytest
