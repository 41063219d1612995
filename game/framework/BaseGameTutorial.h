// BaseGameTutorial: the base of a game's tutorial components: it keeps the tutorial-step switches of the interface in
// line with the player's tutorial step. The game's controller hands it out as its tutorial components.
#pragma once

#include <type_traits>
#include <vector>

#include "animation/actions/ActiveOnTutStep.h"
#include "game/framework/TutorialStep.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"

namespace tovan {

class BaseGameController;

template <class TController>
class BaseGameTutorial : public BaseFrameworkView, public IActiveTutorialComponents {
  static_assert(std::is_base_of_v<tovan::BaseGameController, TController>, "a tutorial belongs to a game controller");

 public:
  TOVAN_TYPE(BaseGameTutorial, BaseFrameworkView)

  std::vector<engine::Ref<ActiveOnTutStep>> activeOnTuts;

  void Set(TController* controller) { _controller = engine::Ref<TController>(controller); }
  TController* GameController() const { return _controller.Get(); }

  /// Every switch is set for the player's step and the running step's kind and flags (-1 and 0 without a step).
  void CheckActiveOnTutorialStep() override {
    const BaseTutorialStep* step = CurrentBaseStep();
    SetSwitches(PlayerData().tutorialStep, step ? step->actionEnum : -1, step ? step->tutEnables : 0);
  }
  /// The running step, none between steps.
  virtual BaseTutorialStep* CurrentBaseStep() = 0;
  void StopTut() override = 0;
  /// A finished tutorial hides its switches; the board is never laid out here, so the answer is always false.
  virtual bool InitTut(bool /*isNextTut*/) {
    if (PlayerData().tutorialStep == -1) SetSwitches(-1, -1, 0);
    return false;
  }

 private:
  void SetSwitches(int stepIndex, int stepType, int enables) {
    for (const engine::Ref<ActiveOnTutStep>& entry : activeOnTuts) {
      if (ActiveOnTutStep* item = entry.Get()) item->SetActive(stepIndex, stepType, enables);
    }
  }

  engine::Ref<TController> _controller;
};

}  // namespace tovan
