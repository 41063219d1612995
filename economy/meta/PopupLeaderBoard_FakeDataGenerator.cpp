// PopupLeaderBoard_FakeDataGenerator: ranking the player among the made-up players.
#include "economy/meta/PopupLeaderBoard_FakeDataGenerator.h"

#include <algorithm>

#include "economy/meta/PlayFabManager2.h"
#include "kernel/core/Kernel.h"
#include "kernel/data/ReactivePlayerData.h"
#include "platform/core/Random.h"

namespace tovan {

namespace {

// Builds a ranked board from the made-up players and the player's current best score, and cuts out
// the rows near the player. LogCustom refills the stored list, while GetData works on a copy, so
// the player's entry never stays in it.
constexpr int kMadeUpPlayers = 100;

const std::string& Pick(const std::vector<std::string>& names) {
  static const std::string none;
  // An empty list has no valid index to draw, so that half of the name is left blank.
  if (names.empty()) return none;
  return names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
}

}  // namespace

int PopupLeaderBoard_FakeDataGenerator::PlayerAvatar() const {
  // Nothing writes "avatar"; the avatar the player picked lives in the profile.
  if (const PlayFabManager2* profile = Kernel::ResolveDirty<PlayFabManager2>()) return profile->AvatarInGame;
  return _avatar.Value();
}

std::vector<LeaderBoardData> PopupLeaderBoard_FakeDataGenerator::GetData(int take, int& playerIndex) const {
  std::vector<LeaderBoardData> board = leaderBoard;
  playerIndex = 0;
  // Added last, because the stable sort below then leaves the player behind equal scores.
  board.push_back({PlayerAvatar(), "Player", PlayerData().bestScore.Value(), 0, true});
  std::stable_sort(board.begin(), board.end(),
                   [](const LeaderBoardData& a, const LeaderBoardData& b) { return a.score > b.score; });
  const int count = static_cast<int>(board.size());
  for (int i = 0; i < count; ++i) {
    // Ranks count from 0, so the top entry has rank 0.
    board[static_cast<std::size_t>(i)].rank = i;
    if (board[static_cast<std::size_t>(i)].isPlayer) playerIndex = i;
  }
  take = std::max(take, 0);
  // With 101 entries and take 10, a player at 98 gives min(93, 91) = 91 and rows 91 to 100; a
  // player at 2 gives -3, raised to 0. A take above the board size also starts at 0.
  const int from = std::max(std::min(playerIndex - take / 2, count - take), 0);
  const int to = std::min(from + take, count);
  return std::vector<LeaderBoardData>(board.begin() + from, board.begin() + to);
}

void PopupLeaderBoard_FakeDataGenerator::LogCustom() {
  leaderBoard.clear();
  int score = 0;
  for (int i = 0; i < kMadeUpPlayers; ++i) {
    // Each step adds at least 1, so no two made-up players share a score.
    score += engine::Random::Range(1, 100);
    leaderBoard.push_back({engine::Random::Range(0, 10), Pick(names1) + Pick(names2), score, 0, false});
  }
}

}  // namespace tovan
