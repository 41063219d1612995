#include <vector>

#include <gtest/gtest.h>

#include "game/puzzle/GameRules.h"

namespace Mobrix {
namespace {

TEST(GameRules, StarsFollowTheShareOfTimeLeftWithStrictBoundaries) {
  struct Case {
    int timeRemain, levelTime, stars;
  };
  const std::vector<Case> cases{
      {71, 100, 3},
      {70, 100, 2},
      {51, 100, 2},
      {50, 100, 1},
      {0, 100, 1},
      {100, 100, 3},
      // Time added by a booster or a continue can pass the level time.
      {190, 100, 3},
      {180, 60, 3},
      // 0.7 and 0.5 of 60 s are exact in float too: 42 s and 30 s sit on the boundaries.
      {42, 60, 2},
      {43, 60, 3},
      {30, 60, 1},
      {31, 60, 2},
      // Untimed levels never divide: a cleared board is a full win, also with booster time on the clock.
      {-1, 0, 3},
      {89, 0, 3},
      {-1, -5, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(GameRules::StarsFor(c.timeRemain, c.levelTime), c.stars) << c.timeRemain << "/" << c.levelTime;
  }
}

TEST(GameRules, TimeWarningNeedsASaveAndARunningClockUnderThirtySeconds) {
  struct Case {
    bool hasSave;
    int timeRemain;
    bool warning;
  };
  const std::vector<Case> cases{{true, 29, true},
                                {true, 0, true},
                                {true, 30, false},
                                {true, 120, false},
                                {false, 10, false},
                                // An untimed level holds -1: no clock, no warning.
                                {true, -1, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(GameRules::IsTimeWarning(c.hasSave, c.timeRemain), c.warning) << c.hasSave << " " << c.timeRemain;
  }
}

}  // namespace
}  // namespace Mobrix
