// TutorialStep: what a tutorial step is made of: the answer a game gives about a tutorial button, the small actions
// a step asks the game to perform, one step's data, and the game's tutorial components as the controller sees them.
#pragma once

#include <vector>

#include "platform/core/EnumTable.h"
#include "platform/engine/ScriptableObject.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector3Int.h"

namespace tovan {

TOVAN_ENUM(ValidEnum, int, NotValid = 0, Valid = 1, Skip = 2)

/// One small action a tutorial step asks the game to perform.
struct ParameterTutorialMiniAction {
  int action = 0;
  bool valueBool = false;
  int valueInt = 0;
  float valueFloat = 0.0f;
  engine::Vector3Int valueVec3Int;
  engine::Vector3 valueVec3;
};

/// One tutorial step. The framework reads actionEnum and tutEnables; the rest is data for the game's tutorial.
class BaseTutorialStep : public engine::ScriptableObject {
 public:
  TOVAN_TYPE(BaseTutorialStep, engine::ScriptableObject)

  int actionEnum = 0;
  int actionParam = 0;
  int tutEnables = 0;
  int enable = 0;
  bool actionOnly = false;
  std::vector<ParameterTutorialMiniAction> actionOnStart;
  std::vector<ParameterTutorialMiniAction> actionBeforeNext;
  bool stopWhenNext = false;
  int indexStopTut = -1;
  int waitIndex = 0;
  int nextTutAdd = 1;
  int handNodeIndex = 0;
  bool skipable = true;
};

/// The game's tutorial components.
class IActiveTutorialComponents {
 public:
  virtual ~IActiveTutorialComponents() = default;
  virtual void CheckActiveOnTutorialStep() = 0;
  virtual void StopTut() = 0;
};

}  // namespace tovan
