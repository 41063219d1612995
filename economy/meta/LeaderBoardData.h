// LeaderBoardData: one row of the on-device leaderboard.
#pragma once

#include <string>

namespace tovan {

struct LeaderBoardData {
  /// Avatar picture index; -1 when made.
  int avatarIndex = -1;
  std::string name;
  /// The sort key.
  int score = 0;
  /// 0-based position after sorting.
  int rank = 0;
  bool isPlayer = false;
};

}  // namespace tovan
