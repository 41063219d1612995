// BaseActionScript: a component that does one thing when told to (play, show, grant, switch on). Buttons, toggles
// and screens hold lists of them and call StartAction without knowing what each does; a script may also start
// itself at creation or on every enable, and delay a start given an index.
#pragma once

#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/core/EnumTable.h"
#include "platform/engine/Ref.h"

namespace engine {
class Transform;
}

namespace tovan {

/// What toggles and buttons call on anything that does something.
class IActionScript {
 public:
  virtual ~IActionScript() = default;
  virtual void StartAction() = 0;
};

TOVAN_ENUM(AutoApplyWhen, int, None = 0, Awake = 1, Enable = 2)

class BaseActionScript : public BaseFrameworkView, public IActionScript {
 public:
  TOVAN_TYPE(BaseActionScript, BaseFrameworkView)

  /// Editor aid; not read at run time.
  int testStartAction = 0;
  /// Start the action at creation, on every enable, or never.
  AutoApplyWhen applyWhen = AutoApplyWhen::None;
  /// The index of the last StartAction(int) or StartWithDelay; subclasses read it when their action runs.
  int setIndex = -1;
  /// Seconds of game time StartAction(int) waits before the action.
  float delayAction = 0.0f;

  void StartAction() override = 0;
  /// Keeps `index`, then starts the action after delayAction (at once when it is 0 or less).
  virtual void StartAction(int index);
  /// Keeps `index` and always defers the action through a game-time timer, even for a delay of 0.
  void StartWithDelay(int index);
  /// Puts the script's visible state back to its start.
  virtual void Prepare() = 0;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void StartDelayed();
};

/// An action script that acts at a place its caller gives.
class BaseActionScriptTransform : public BaseActionScript {
 public:
  TOVAN_TYPE(BaseActionScriptTransform, BaseActionScript)

  virtual void SetTarget(engine::Transform* target) = 0;
};

namespace BaseActionScriptListExtensions {

/// Prepare on each script in order; missing entries are skipped.
template <class T>
void Prepare(const std::vector<engine::Ref<T>>& scripts) {
  for (const auto& script : scripts) {
    if (script) script->Prepare();
  }
}

/// StartAction on each script in order; missing entries are skipped.
template <class T>
void StartAction(const std::vector<engine::Ref<T>>& scripts) {
  for (const auto& script : scripts) {
    if (script) script->StartAction();
  }
}

}  // namespace BaseActionScriptListExtensions

/// An action that takes a bool, passed first to `others`; bound to bool-valued events in the scene.
class BaseBooleanActionScript : public BaseView {
 public:
  TOVAN_TYPE(BaseBooleanActionScript, BaseView)

  std::vector<engine::Ref<BaseBooleanActionScript>> others;

  virtual void StartAction(bool value);
  virtual void Prepare() = 0;
};

}  // namespace tovan
