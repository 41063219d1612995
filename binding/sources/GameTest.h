// GameTest: a developer view that simulates the end of a game: it sets the score and the best score, writes its
// setters' values and a second later forces the board to lose.
#pragma once

#include <vector>

#include "binding/sources/IndexPropertySourceSetter.h"
#include "common/grid/PointParameter.h"
#include "kernel/view/BaseFrameworkView.h"

namespace tovan {

class GameTest : public BaseFrameworkView {
 public:
  TOVAN_TYPE(GameTest, BaseFrameworkView)

  int score = 0;
  int bestScore = 0;
  std::vector<IndexPropertySourceSetter> setters;
  /// Not read.
  PointParameter pointParameter;
  /// A developer button.
  int test = 0;

  /// The run's score and the player's best score, every setter, then ForceBoardLose one second of game time later
  /// (ended with the view).
  void TestGameLose();
};

}  // namespace tovan
