// DependencyGameOverScoreTween: the game-over popup's score add-on: the run's score counts up from 0, the best
// display follows the count once it passes the best, and the stored best is raised when the count has ended.
#pragma once

#include "binding/animators/TweenDisplayScript.h"
#include "kernel/remote/ParameterScript.h"
#include "model/ValueRecords.h"
#include "platform/engine/Ref.h"
#include "platform/rx/CompositeDisposable.h"
#include "ui/popups/BasePopup.h"

namespace tovan {

class DependencyGameOverScoreTween : public BasePopupDependency {
 public:
  TOVAN_TYPE(DependencyGameOverScoreTween, BasePopupDependency)

  /// Seconds between the show and the start of the count.
  ScriptPropertyFloat delayTweenScore;
  engine::Ref<TweenDisplayText> tweenScore;
  /// Optional.
  engine::Ref<TweenDisplayText> tweenBest;
  /// Editor test: the best score and the run's score.
  IntInt testValue;

  void OnShow() override;
  /// Sets the best score and the run's score, then shows the game-over popup on level 0.
  void TestGameOver(int best, int score);

 private:
  /// The count and best raise of the latest show; a new show replaces them.
  rx::CompositeDisposable _counting;
};

}  // namespace tovan
