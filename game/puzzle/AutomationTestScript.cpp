/*
 * Walks the game through a range of levels and validates each board while the data folder points
 * at a copy. LogCustom ends any earlier walk, makes the copy and starts the coroutine, which
 * starts, waits and checks level by level. The player's path returns through RestoreDataPath when
 * the walk ends, is stopped or the component is disabled.
 */
#include "game/puzzle/AutomationTestScript.h"

#if defined(TOVAN_DEVELOPER_BUILD)

#include <filesystem>
#include <system_error>

#include "game/puzzle/GameController.h"
#include "game/puzzle/LevelValidation.h"
#include "kernel/core/RootView.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"

namespace Mobrix {

void AutomationTestScript::LogCustom() {
  if (!gameController) {
    if (tovan::RootView* root = tovan::RootView::rootView())
      gameController = dynamic_cast<GameController*>(root->gameController.Get());
  }
  // Must precede UseDataCopy: with an old walk's path still set, the copy would be taken for the
  // player's folder.
  Stop();
  if (!gameController) {
    engine::Debug::LogError("AutomationTestScript: no game controller", this);
    return;
  }
  if (!UseDataCopy()) return;
  _running = true;
  _disposable = StartCoroutine(IeTest(*gameController));
}

engine::Routine AutomationTestScript::IeTest(GameController& controller) {
  // The controller can be destroyed during a wait, so this reference is tested again before each
  // use that follows one.
  engine::Ref<GameController> alive(&controller);
  // With fromTo {3, 5} and the default delay, three levels take 1.5 + 1.5 seconds each, about 9 in
  // all.
  for (int level = fromTo[0]; level <= fromTo[1]; ++level) {
    if (!alive) break;
    alive->StartLevel(level);
    co_await engine::WaitForSeconds{kValidateAfter};
    if (!alive) break;
    LevelValidation::ValidateLevel(alive->Level(), alive->ActiveVehicleViews());
    co_await engine::WaitForSeconds{delay};
    engine::Debug::Log("<color='green'> level is ok </color>", this);
  }
  _running = false;
  RestoreDataPath();
}

bool AutomationTestScript::UseDataCopy() {
  namespace fs = std::filesystem;
  const std::string player = engine::Application::persistentDataPath();
  const std::string copy = player + kCopySuffix;
  std::error_code error;
  // Each later step runs only while `error` is clear, so the first failure is the one logged and
  // the path stays unswitched.
  fs::remove_all(copy, error);
  if (!error && fs::exists(player, error)) fs::copy(player, copy, fs::copy_options::recursive, error);
  if (!error) fs::create_directories(copy, error);
  if (error) {
    engine::Debug::LogError("AutomationTestScript: cannot copy the data folder: " + error.message(), this);
    return false;
  }
  _playerDataPath = player;
  engine::Application::SetPersistentDataPath(copy);
  return true;
}

void AutomationTestScript::Stop() {
  if (_running) StopCoroutine(_disposable);
  _running = false;
  RestoreDataPath();
}

void AutomationTestScript::RestoreDataPath() {
  // An empty path means there is nothing to restore, so repeated calls do no harm.
  if (!_playerDataPath.empty()) {
    engine::Application::SetPersistentDataPath(_playerDataPath);
    _playerDataPath.clear();
  }
}

void AutomationTestScript::OnDisable() {
  Stop();
  BaseFrameworkView::OnDisable();
}

}  // namespace Mobrix

#endif
