// The on-device leaderboard: the player ranked among 100 made-up players with a window of 10 rows around the player,
// stable ties, the developer action that makes the players, and the popup that shows the rows through its pool.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/meta/LeaderBoardItemView_Fake.h"
#include "economy/meta/PopupLeaderBoard_Fake.h"
#include "economy/meta/PopupLeaderBoard_FakeDataGenerator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/binding/BindingDoubles.h"
#include "tests/game/economy/meta/MetaScene.h"
#include "ui/popups/PopupManager.h"

namespace economytest {
namespace {

using tovan::LeaderBoardData;

/// 100 made-up players scoring 10, 20, ..., 1000.
std::vector<LeaderBoardData> Board() {
  // Scores are stored in ascending order while the tests expect the best first, so the generator
  // has to do the sorting. The avatar index i % 10 stays within 0 to 9.
  std::vector<LeaderBoardData> board;
  for (int i = 1; i <= 100; ++i) board.push_back({i % 10, "Made" + std::to_string(i), 10 * i, 0, false});
  return board;
}

// Wires a generator with the made-up board to a popup whose rows are built from test doubles, so
// what a row was told to show can be read back. The generator can be asked directly through
// Window, or the popup can be shown to run the whole path from board to rows.
class LeaderBoardTest : public MetaScene {
 protected:
  void Configure(testkit::RootScene& s) override {
    generator = engine::GameObject::Create("Generator")->AddComponent<tovan::PopupLeaderBoard_FakeDataGenerator>();
    generator->leaderBoard = Board();
    popup = engine::ui::RectTransform::Create("PopupLeaderBoard_Fake", s.popupManager->transform())
                ->gameObject()
                ->AddComponent<tovan::PopupLeaderBoard_Fake>();
    popup->fakeDataGenerator = generator;
    popup->leaderBoard.container = popup->transform();
    // Builds one row for the pool. Rank, score and the current marker are doubles that record the
    // values they receive.
    popup->leaderBoard.templates.emplace_back(engine::Prefab("Row", [](engine::GameObject& root) {
      auto* row = root.AddComponent<tovan::LeaderBoardItemView_Fake>();
      row->rank = {root.AddComponent<bindingtest::Shown>()};
      row->score = engine::GameObject::Create("Score", root.transform())->AddComponent<bindingtest::Shown>();
      row->isCurrent = {root.AddComponent<bindingtest::Toggled>()};
    }));
    // The player's own row is a fixed child of the popup and does not come from the pool, so it is
    // not among the active rows counted later.
    auto* player =
        engine::GameObject::Create("Player", popup->transform())->AddComponent<tovan::LeaderBoardItemView_Fake>();
    player->score = engine::GameObject::Create("Score", player->transform())->AddComponent<bindingtest::Shown>();
    popup->player = player;
  }
  /// The positions of the rows GetData returns, and the player's position on the whole board.
  std::vector<int> Window(int bestScore, int& playerIndex) const {
    // GetData takes the player's score from here, so it must be set before the call. The call also
    // writes the player's position into playerIndex.
    Player().bestScore.SetValue(bestScore);
    std::vector<int> ranks;
    for (const LeaderBoardData& row : generator->GetData(10, playerIndex)) ranks.push_back(row.rank);
    return ranks;
  }
  // Both ends are included, so Range(0, 9) has ten values.
  static std::vector<int> Range(int from, int to) {
    std::vector<int> values;
    for (int i = from; i <= to; ++i) values.push_back(i);
    return values;
  }

  tovan::PopupLeaderBoard_FakeDataGenerator* generator = nullptr;
  tovan::PopupLeaderBoard_Fake* popup = nullptr;
};

TEST_F(LeaderBoardTest, TheWindowOfTenRowsFollowsThePlayerAndStopsAtBothEnds) {
  // The board has 101 entries with the player. A score of 505 has 50 better ones, 510 to 1000, so
  // the index is 50 and the window starts five above it, at 45. For 985 the index is 2 and the
  // start would be -3, so it becomes 0. For 25 the index is 98 and the start would be 93, which
  // leaves only eight rows, so it moves back to 91.
  const struct {
    int bestScore;
    int playerIndex;
    std::vector<int> ranks;
  } cases[] = {
      {5000, 0, Range(0, 9)},    // above everyone
      {5, 100, Range(91, 100)},  // below everyone
      {505, 50, Range(45, 54)},  // between the 51st and the 50th best made-up players
      {985, 2, Range(0, 9)},     // near the top the window cannot start before the board
      {25, 98, Range(91, 100)},  // near the bottom it ends with the board
  };
  for (const auto& c : cases) {
    // Starts at an impossible index, so a call that failed to write it would be noticed.
    int playerIndex = -1;
    EXPECT_EQ(Window(c.bestScore, playerIndex), c.ranks) << c.bestScore;
    EXPECT_EQ(playerIndex, c.playerIndex) << c.bestScore;
  }
  int playerIndex = -1;
  Player().bestScore.SetValue(505);
  const std::vector<LeaderBoardData> rows = generator->GetData(10, playerIndex);
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_TRUE(rows[5].isPlayer) << "the player's row is the sixth";
  EXPECT_EQ(rows[5].name, "Player");
  EXPECT_EQ(rows[4].score, 510);
  EXPECT_EQ(rows[6].score, 500);
}

TEST_F(LeaderBoardTest, TiesKeepTheirOrderSoThePlayerComesAfterTheMadeUpPlayersOfTheSameScore) {
  // Three made-up players share the player's score, and one of them is listed after a lower one.
  // Sorting must keep their listed order and put the player behind them, at index 3. The five
  // entries are fewer than the ten asked for, so all are returned.
  generator->leaderBoard = {{1, "First", 300, 0, false},
                            {2, "Second", 300, 0, false},
                            {3, "Third", 100, 0, false},
                            {4, "Fourth", 300, 0, false}};
  Player().bestScore.SetValue(300);
  int playerIndex = -1;
  const std::vector<LeaderBoardData> rows = generator->GetData(10, playerIndex);
  std::vector<std::string> names;
  for (const LeaderBoardData& row : rows) names.push_back(row.name);
  EXPECT_EQ(names, (std::vector<std::string>{"First", "Second", "Fourth", "Player", "Third"}))
      << "a short board shows every entry";
  EXPECT_EQ(playerIndex, 3);
  EXPECT_EQ(rows[3].rank, 3);
}

TEST_F(LeaderBoardTest, ThePlayersBoardAvatarIsTheProfilesAvatar) {
  profile->UpdateAvatarIndex(5);
  // The stored preference differs from the profile on purpose: an avatar of 5 can then come only
  // from the profile.
  engine::PlayerPrefs::SetInt("avatar", 2);
  int playerIndex = -1;
  // A score above everyone puts the player in the first row, which is the one read below.
  Player().bestScore.SetValue(5000);
  EXPECT_EQ(generator->GetData(10, playerIndex).at(0).avatarIndex, 5);
}

TEST_F(LeaderBoardTest, TheDeveloperActionMakesAHundredPlayersWithStrictlyRisingScoresAndNamesOfBothHalves) {
  generator->names1 = {"Red", "Blue"};
  generator->names2 = {"Fox", "Owl"};
  // Replaces the board set up by the fixture with 100 new entries, each name joining one entry of
  // names1 with one of names2.
  generator->LogCustom();
  ASSERT_EQ(generator->leaderBoard.size(), 100u);
  // Starting from 0 puts the first score under the same limits as the later steps: each is 1 to 99
  // above the one before, so no two scores are equal.
  int previous = 0;
  for (const LeaderBoardData& row : generator->leaderBoard) {
    EXPECT_GE(row.score - previous, 1);
    EXPECT_LE(row.score - previous, 99);
    previous = row.score;
    EXPECT_GE(row.avatarIndex, 0);
    EXPECT_LE(row.avatarIndex, 9);
    EXPECT_FALSE(row.isPlayer);
    EXPECT_TRUE(row.name == "RedFox" || row.name == "RedOwl" || row.name == "BlueFox" || row.name == "BlueOwl")
        << row.name;
  }
}

TEST_F(LeaderBoardTest, EachShowingShowsTenRowsThroughThePoolWithThePlayerMarkedAndCountsTheShowing) {
  Player().bestScore.SetValue(505);
  for (int showing = 1; showing <= 2; ++showing) {
    scene->popupManager->ShowPopup(popup, 0);
    RunFor(0.5f);
    // The count stays at ten on the second showing, so the earlier rows must have been given back
    // and not added to.
    const std::vector<tovan::LeaderBoardItemView_Fake*> rows = popup->leaderBoard.GetActives();
    ASSERT_EQ(rows.size(), 10u) << "showing " << showing << " replaces the rows of the one before";
    std::vector<int> ranks;
    // Reused rows keep the values recorded in the first showing, so only the last one belongs to
    // this showing.
    for (tovan::LeaderBoardItemView_Fake* row : rows)
      ranks.push_back(static_cast<bindingtest::Shown*>(row->rank[0].Get())->values.back());
    EXPECT_EQ(ranks, Range(45, 54));
    // The window starts at 45 and the player is at 50, so the marker belongs on row 5 and must be
    // off on its neighbour.
    EXPECT_TRUE(static_cast<bindingtest::Toggled*>(rows[5]->isCurrent[0].Get())->triggered.back());
    EXPECT_FALSE(static_cast<bindingtest::Toggled*>(rows[4]->isCurrent[0].Get())->triggered.back());
    EXPECT_EQ(static_cast<bindingtest::Shown*>(popup->player->score.Get())->values.back(), 505);
    // The count is kept in the player preferences and rises by one per showing.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("popupleaderboard_fake_show_time"), showing);
    scene->popupManager->CloseAllPopUpInstant();
    // Past the popup manager's refusal of a second showing of one popup within a second.
    RunFor(0.7f);
  }
  // Counts the rows the pool has made in total, not just the active ones; a second set of rows
  // would make it 20.
  EXPECT_EQ(popup->leaderBoard.PoolAt(0).All().size(), 10u) << "the second showing reused the first showing's rows";
}

}  // namespace
}  // namespace economytest
