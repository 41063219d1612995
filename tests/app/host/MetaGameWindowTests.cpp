// The meta-game in the desktop window under a private X server, played with SDL's mouse: the check-in shows by
// itself at start and its take button grants the day's reward and puts its badge out; a won level finishes a daily
// quest and lights the quests button's badge; the button opens the daily quests, whose rows are drawn where the
// layout puts them, and the finished quest's claim button, ready, pays once.
#include <SDL.h>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/host/DesktopHost.h"
#include "app/host/IconPainter.h"
#include "app/scene/MetaGameLook.h"
#include "app/scene/SceneLook.h"
#include "economy/quests/GenericQuestItemView.h"
#include "economy/quests/NotifyChecker.h"
#include "economy/quests/PopupDailyQuest.h"
#include "economy/quests/PopupDailyReward.h"
#include "economy/rewards/PopupShowReward.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "tests/app/host/Picture.h"
#include "tests/app/host/TemporaryFolder.h"
#include "tests/app/host/WindowPlayer.h"
#include "tests/app/host/WindowTest.h"
#include "tests/support/kernel/PlayerFile.h"
#include "ui/popups/PopupPause.h"
#include "ui/popups/PopupWin.h"
#include "ui/screens/PlayScreen.h"

namespace tovan::host {
namespace {

using testing::MousePlayer;
using testing::Pace;
using testing::PixelOf;
using testing::Popups;
using testing::Probe;
using testing::Rgb;
using testing::Showing;
using testing::Shown;

/// The quest key of "Reach level {0}", finished by a win of level 3.
constexpr int kFinishLevel = 5;
/// The level index the player plays: level 3.
constexpr int kPlayedLevel = 2;

/// What the player met, written down as the steps go.
struct MetaSight {
  std::string reached;
  bool checkInShown = false;
  bool giftBadgeAtStart = false;
  bool giftBadgeAfterTake = true;
  int goldBeforeTake = 0;
  int goldAfterTake = 0;
  int storedAfterTake = 0;
  std::string takeLabel;
  std::vector<std::string> rowTexts;
  bool questsBadgeAfterWin = false;
  int goldBeforeClaim = 0;
  int goldAfterClaim = 0;
  int goldAfterSecondPress = 0;
  std::vector<std::string> achievementTexts;
  /// Each picture's probes that showed another colour than expected.
  std::vector<std::string> wrong;
  int picturesChecked = 0;
};

Rgb Of(engine::Color color) { return Rgb::Of(color); }

engine::GameObject& HomeButton(const std::string& name) {
  return *testing::Screens()->startScreen->transform()->Find(name)->gameObject();
}

bool BadgeLit(const std::string& button) {
  return HomeButton(button).GetComponentInChildren<NotifyChecker>(true)->gameObject()->activeSelf();
}

/// The picture on the window now, its probes' mismatches added to the sight's.
void Check(MetaSight& sight, const testing::TemporaryFolder& folder, const std::vector<Probe>& probes) {
  const testing::Picture picture =
      testing::SaveWindowPicture(folder / ("meta" + std::to_string(sight.picturesChecked) + ".bmp"),
                                 folder / ("meta" + std::to_string(sight.picturesChecked) + ".bmp"));
  ++sight.picturesChecked;
  if (picture.width() == 0) {
    sight.wrong.push_back("no picture at step " + sight.reached);
    return;
  }
  for (std::string& line : testing::Mismatches(picture, probes)) sight.wrong.push_back(sight.reached + ": " + line);
}

engine::GameObject& Cell(int day) {
  return *Popups().Resolve<PopupDailyReward>()->items[static_cast<std::size_t>(day)]->gameObject();
}

/// A point of a day cell's face clear of its labels, and just inside the top of its frame.
engine::Vector2Int CellFace(int day) { return PixelOf(*Shown(Cell(day), "Face"), {0.12f, 0.5f}); }
engine::Vector2Int CellFrameTop(int day) {
  // The frame may be hidden: its place is read from the cell, which it overhangs by 14 units (7 pixels) a side.
  const engine::Vector2Int top = PixelOf(Cell(day), {0.5f, 1.0f});
  return {top.x, top.y - 4};
}

engine::GameObject& TakeFace() {
  return *Shown(*Popups().Resolve<PopupDailyReward>()->takeButton->gameObject(), "ButtonFace");
}

/// The rows of a quest list on display, in order.
template <class List>
std::vector<GenericQuestItemView*> RowsOf() {
  std::vector<GenericQuestItemView*> rows;
  for (const auto& row : Popups().Resolve<List>()->items)
    if (row && row->Data() && row->gameObject()->activeInHierarchy()) rows.push_back(row.Get());
  return rows;
}

std::vector<GenericQuestItemView*> QuestRows() { return RowsOf<PopupDailyQuest>(); }

/// Each row's plate where the layout puts it.
std::vector<Probe> PlateProbes(const std::vector<GenericQuestItemView*>& rows) {
  std::vector<Probe> probes;
  for (GenericQuestItemView* row : rows) {
    const std::string name = row->desc ? row->desc->text() : "a row";
    probes.push_back({name + " plate", PixelOf(*row->gameObject(), {0.62f, 0.12f}), Of(Mobrix::SceneLook::kQuestRow)});
  }
  return probes;
}

GenericQuestItemView* ReachRow() {
  for (GenericQuestItemView* row : QuestRows())
    if (row->Data()->Key() == kFinishLevel) return row;
  return nullptr;
}

/// The milestone bar after one won level: its first mark ready, the next not yet met, the coins and gems the marks
/// pay beside their icons, and its claim button.
std::vector<Probe> MilestoneProbes() {
  engine::GameObject& bar = *Shown(*Popups().Resolve<PopupAchievement>()->gameObject(), "MilestoneBar");
  const auto mark = [&bar](int i, const std::string& part) {
    return Shown(bar, "Mark" + std::to_string(i))->transform()->Find(part)->gameObject();
  };
  const auto icon = [&mark](int i, Icon kind) {
    // The coin's face left of centre, the gem's middle facet.
    const engine::Vector2 at = kind == Icon::Gem ? engine::Vector2{0.5f, 0.35f} : engine::Vector2{0.3f, 0.5f};
    return Probe{"milestone " + std::to_string(i + 1) + "'s icon", PixelOf(*mark(i, "Reward/Icon"), at),
                 Of(IconPainter::MainColor(kind))};
  };
  // Below the target written on the disc.
  return {{"the first milestone, ready", PixelOf(*mark(0, "State"), {0.5f, 0.15f}), Of(Mobrix::SceneLook::kClaimReady)},
          {"the second, not yet met", PixelOf(*mark(1, "State"), {0.5f, 0.15f}), Of(Mobrix::SceneLook::kClaimOpen)},
          icon(0, Icon::Coin),
          icon(2, Icon::Gem),
          {"the claim button", PixelOf(*Shown(bar, "ClaimButton"), {0.04f, 0.5f}), Of(Mobrix::SceneLook::kClaimReady)}};
}

engine::Vector2Int ClaimFace(GenericQuestItemView& row) { return PixelOf(*row.btnGet->gameObject(), {0.1f, 0.5f}); }

/// Every row's plate, and its claim button in the colour of its state: the row of `ready` ready, taken or open.
std::vector<Probe> QuestProbes(engine::Color reachColor) {
  std::vector<Probe> probes = PlateProbes(QuestRows());
  for (GenericQuestItemView* row : QuestRows()) {
    const std::string name = row->desc ? row->desc->text() : "a row";
    const bool reach = row->Data()->Key() == kFinishLevel;
    probes.push_back({name + " claim button", ClaimFace(*row), Of(reach ? reachColor : Mobrix::SceneLook::kClaimOpen)});
  }
  return probes;
}

ReactivePlayerData& Player() { return BaseFrameworkView::PlayerData(); }

engine::GameObject& Find(const std::string& name) { return *engine::GameObject::Find(name); }

/// The steps of a player's first day: the check-in, the quests, level 3 played and won, its quest claimed, and the
/// achievements.
std::vector<testing::StepPlayer::Step> FirstDay(MetaSight& sight, const testing::TemporaryFolder& folder) {
  auto s = std::make_shared<Pace>();
  return {
      {"the check-in shows by itself",
       [&sight, &folder, s](MousePlayer& mouse) {
         if (!s->Settled(Showing<PopupDailyReward>())) return false;
         sight.checkInShown = true;
         sight.giftBadgeAtStart = BadgeLit("DailyGiftButton");
         sight.goldBeforeTake = Player().gold.Value();
         Check(sight, folder,
               {{"today's cell", CellFace(0), Of(Mobrix::SceneLook::kDayCurrent)},
                {"tomorrow's cell", CellFace(1), Of(Mobrix::SceneLook::kDayOther)},
                {"today's frame", CellFrameTop(0), Of(Mobrix::SceneLook::kDayFrame)},
                {"no frame on tomorrow", CellFrameTop(1), Of(Mobrix::SceneLook::kPopupPanel)},
                {"the take button", PixelOf(TakeFace(), {0.1f, 0.5f}), Of(Mobrix::SceneLook::kPlayFace)}});
         return testing::ClickFace(mouse, *Popups().Resolve<PopupDailyReward>()->takeButton->gameObject());
       }},
      {"the day's reward is taken",
       [&sight, &folder, s](MousePlayer& mouse) {
         if (!s->Settled(Showing<PopupDailyReward>() && Player().dailyGiftChecked)) return false;
         sight.goldAfterTake = Player().gold.Value();
         sight.storedAfterTake = testkit::StoredPlayerCounter("gold");
         sight.giftBadgeAfterTake = BadgeLit("DailyGiftButton");
         sight.takeLabel = Shown(TakeFace(), "Label")->GetComponent<engine::ui::Text>()->text();
         Check(sight, folder,
               {{"today's cell, taken", CellFace(0), Of(Mobrix::SceneLook::kDayTaken)},
                {"tomorrow's cell", CellFace(1), Of(Mobrix::SceneLook::kDayOther)},
                {"tomorrow's frame", CellFrameTop(1), Of(Mobrix::SceneLook::kDayFrame)},
                {"no frame on today", CellFrameTop(0), Of(Mobrix::SceneLook::kPopupPanel)},
                {"the take button, taken", PixelOf(TakeFace(), {0.1f, 0.5f}), Of(Mobrix::SceneLook::kClaimTaken)}});
         return testing::ClickFace(mouse, *Popups().Resolve<PopupDailyReward>()->close->gameObject());
       }},
      {"Play starts level 3",
       [s](MousePlayer& mouse) {
         if (!s->home.Clear(mouse)) return false;
         // Two levels behind the player: Play goes on with the third.
         Player().levelProgress.Set(0, 3);
         Player().levelProgress.Set(1, 3);
         Player().currentLevel.SetValue(kPlayedLevel);
         return testing::ClickFace(mouse, Find("PlayButton"), "Face");
       }},
      {"the level is won with the mouse",
       [s](MousePlayer& mouse) {
         if (Showing<PopupWin>()) return true;
         if (Mobrix::GameController* game = testing::Game()) testing::DragAVehicleOut(mouse, *game);
         return false;
       }},
      {"the win popup's next button",
       [s](MousePlayer& mouse) {
         return s->Settled(Showing<PopupWin>()) && testing::ClickFace(mouse, Find("NextButton"), "Face");
       }},
      {"the next level's pause button",
       [s](MousePlayer& mouse) {
         Mobrix::GameController* game = testing::Game();
         return s->Settled(game && testing::BoardIdle(*game) && !testing::ShownPopup()) &&
                testing::ClickFace(mouse, Find("PauseButton"), "Face");
       }},
      {"the pause popup's quit button",
       [s](MousePlayer& mouse) {
         return s->Settled(Showing<PopupPause>()) && testing::ClickFace(mouse, Find("QuitButton"), "Face");
       }},
      {"home, the quests' badge lit",
       [&sight, &folder, s](MousePlayer& mouse) {
         if (!s->Settled(s->home.Clear(mouse))) return false;
         sight.questsBadgeAfterWin = BadgeLit("QuestsButton");
         engine::GameObject* badge =
             HomeButton("QuestsButton").GetComponentInChildren<NotifyChecker>(true)->gameObject();
         Check(sight, folder, {{"the quests button's badge", PixelOf(*badge), Of(Mobrix::SceneLook::kBadge)}});
         return testing::ClickFace(mouse, HomeButton("QuestsButton"));
       }},
      {"the finished quest's claim button is ready",
       [&sight, &folder, s](MousePlayer& mouse) {
         if (!s->Settled(Showing<PopupDailyQuest>()) || !ReachRow()) return false;
         sight.goldBeforeClaim = Player().gold.Value();
         for (GenericQuestItemView* row : QuestRows())
           sight.rowTexts.push_back(row->desc->text() + " " + row->progressText->text());
         Check(sight, folder, QuestProbes(Mobrix::SceneLook::kClaimReady));
         mouse.Click(ClaimFace(*ReachRow()));
         return true;
       }},
      {"the claim pays",
       [&sight, &folder, s](MousePlayer& mouse) {
         if (!s->Settled(Showing<PopupDailyQuest>() && ReachRow()->State() == QuestState::Taken)) return false;
         sight.goldAfterClaim = Player().gold.Value();
         Check(sight, folder, QuestProbes(Mobrix::SceneLook::kClaimTaken));
         mouse.Click(ClaimFace(*ReachRow()));
         return true;
       }},
      {"a second press pays nothing",
       [&sight, s](MousePlayer&) {
         if (!s->wait.Passed(120)) return false;
         sight.goldAfterSecondPress = Player().gold.Value();
         return true;
       }},
      {"home again, the achievements button",
       [s](MousePlayer& mouse) {
         if (!s->Settled(s->home.Clear(mouse))) return false;
         return testing::ClickFace(mouse, HomeButton("AchievementsButton"));
       }},
      {"the achievements' rows are drawn",
       [&sight, &folder, s](MousePlayer&) {
         if (!s->Settled(Showing<PopupAchievement>()) || RowsOf<PopupAchievement>().empty()) return false;
         for (GenericQuestItemView* row : RowsOf<PopupAchievement>())
           sight.achievementTexts.push_back(row->desc->text());
         std::vector<Probe> probes = PlateProbes(RowsOf<PopupAchievement>());
         for (const Probe& mark : MilestoneProbes()) probes.push_back(mark);
         Check(sight, folder, probes);
         // Kept to be looked at: the rows and the milestone bar.
         const std::string kept = testing::KeptPicturePath("achievements");
         testing::SaveWindowPicture(kept, kept + ".bmp");
         return true;
       }},
  };
}

using MetaGameWindow = testing::WindowTest;

TEST_F(MetaGameWindow, TheCheckInIsTakenWithTheMouseAWonLevelsQuestIsClaimedOnceAndTheAchievementsAreDrawn) {
  MetaSight sight;
  ASSERT_EQ(PlaySteps(6000, FirstDay(sight, _folder), sight.reached), 0) << _messages.str();
  ASSERT_EQ(sight.reached, "done") << _messages.str();

  EXPECT_TRUE(sight.checkInShown);
  EXPECT_TRUE(sight.giftBadgeAtStart);
  EXPECT_EQ(sight.goldAfterTake, sight.goldBeforeTake + 100) << "the first day's reward";
  EXPECT_EQ(sight.storedAfterTake, sight.goldAfterTake) << "saved when taken";
  EXPECT_FALSE(sight.giftBadgeAfterTake);
  EXPECT_EQ(sight.takeLabel, "Taken");
  EXPECT_EQ(sight.rowTexts, (std::vector<std::string>{"Watch 2 videos 0/2", "Spend 200 coins 0/200",
                                                      "Reach level 3 3/3", "Finish 2 daily quests 1/2"}));
  EXPECT_TRUE(sight.questsBadgeAfterWin);
  EXPECT_EQ(sight.goldAfterClaim, sight.goldBeforeClaim + 150) << "\"Reach level 3\" pays 150 coins";
  EXPECT_EQ(sight.goldAfterSecondPress, sight.goldAfterClaim) << "and only once";
  EXPECT_EQ(sight.achievementTexts.size(), 3u) << ::testing::PrintToString(sight.achievementTexts);
  EXPECT_EQ(sight.picturesChecked, 6);
  EXPECT_TRUE(sight.wrong.empty()) << ::testing::PrintToString(sight.wrong);
}

}  // namespace
}  // namespace tovan::host
