// GameTest: the simulated end of a game.
#include "binding/sources/GameTest.h"

#include "common/extensions/TimingExtensions.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/ReactiveSessionData.h"
#include "kernel/events/SubjectController.h"

namespace tovan {

// Scores are written first and the setters after them, so a setter aimed at the same property has
// the last word. The values are in place before the delayed lose event, and bestScore is written
// without comparing it with the old one.
void GameTest::TestGameLose() {
  WaveData().currentScore.SetValue(score);
  PlayerData().bestScore.SetValue(bestScore);
  for (IndexPropertySourceSetter& setter : setters) setter.SetValue();
  TovanExtensions::Timer(
      1.0f, [] { SubjectController::GameActionEvent().OnNext(GameActionEvent::ForceBoardLose); }, *this);
}

}  // namespace tovan
