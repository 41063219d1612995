// ActiveOnTutStep: a switch the game's tutorial sets at each step: on for the listed step numbers or step kinds,
// or when the step enables one of its flags; the value goes to its toggles and, optionally, its own object.
#pragma once

#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"

namespace tovan {

class IndexBindingScript;
class ToggleScript;

class ActiveOnTutStep : public BaseFrameworkView {
 public:
  TOVAN_TYPE(ActiveOnTutStep, BaseFrameworkView)

  /// Tutorial step numbers that turn the switch on.
  std::vector<int> activeOnIndex;
  /// Step action kinds that turn the switch on.
  std::vector<int> activeOnAction;
  /// Enable flags of a step that turn the switch on.
  int tutEnables = 0;
  std::vector<engine::Ref<ToggleScript>> toggles;
  std::vector<engine::Ref<IndexBindingScript>> indexToggles;
  /// Shows or hides this object by the value.
  bool activeThis = false;
  bool reverse = false;

  /// The tutorial is at step `stepIndex` of action kind `stepType` with the enable flags `enables`; (-1, -1, 0) when
  /// it is finished.
  void SetActive(int stepIndex, int stepType, int enables);
};

}  // namespace tovan
