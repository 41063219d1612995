// AutomationTestScript: the developer's walk through a range of levels: each is started, its board checked, and
// "level is ok" logged. It plays on a copy of the player's data folder, so a run never overwrites the player's
// saved level. Developer builds only.
#pragma once

#if defined(TOVAN_DEVELOPER_BUILD)

#include <array>
#include <string>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineRunner.h"

namespace Mobrix {

class GameController;

class AutomationTestScript : public tovan::BaseFrameworkView {
 public:
  TOVAN_TYPE(AutomationTestScript, tovan::BaseFrameworkView)

  /// Seconds between a level's start and its check.
  static constexpr float kValidateAfter = 1.5f;
  /// The copy's folder name is the data folder's followed by this.
  static constexpr const char* kCopySuffix = "_automation";

  /// Found through the root when not set.
  engine::Ref<GameController> gameController;
  /// First and last level number, both played.
  std::array<int, 2> fromTo{0, 0};
  /// Seconds after a check before the next level.
  float delay = 1.5f;

  /// Stops a running walk and starts a new one.
  void LogCustom() override;
  bool Running() const { return _running; }

 protected:
  void OnDisable() override;

 private:
  engine::Routine IeTest(GameController& controller);
  /// Points the data folder at a fresh copy of the player's; false (nothing changed) when it cannot be made.
  bool UseDataCopy();
  void Stop();
  void RestoreDataPath();

  engine::Coroutine _disposable;
  bool _running = false;
  /// The player's data folder while a walk plays on the copy; empty otherwise.
  std::string _playerDataPath;
};

}  // namespace Mobrix

#endif
