// BuiltInButton: the gate, the interstitial request, the commands and the click logs.
#include "game/framework/BuiltInButton.h"

#include <stdexcept>

#include "binding/buttons/InterstitialRequest.h"
#include "game/framework/BaseGameController.h"
#include "kernel/core/Kernel.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/events/SubjectController.h"
#include "kernel/remote/RemoteConfigHelper.h"
#include "platform/core/Format.h"
#include "platform/engine/Time.h"
#include "services/analytics/FireBaseController.h"
#include "services/analytics/VorelLogs.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupRateUs.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

namespace {

// Being [[noreturn]], this lets Act end after its switch without returning a value.
[[noreturn]] void Undefined(BuiltInFunction function) {
  throw std::out_of_range("BuiltInFunction " + std::to_string(static_cast<int>(function)));
}

}  // namespace

// Goes through the virtual GetBuiltInFunction, so a remote toggle's name follows its switch. A
// button set to Pause is "btn_Pause".
std::string BuiltInButton::GetName() const { return "btn_" + engine::EnumName(GetBuiltInFunction()); }

void BuiltInButton::Register() {
  // Checked before the base step, so a bad value stops the registration. For a remote toggle only
  // the function chosen at this moment is checked; the other one is first tested when Act runs it.
  if (!engine::EnumIsDefined(GetBuiltInFunction())) Undefined(GetBuiltInFunction());
  BaseButton::Register();
}

void BuiltInButton::OnClick() {
  BaseButton::OnClick();
  // The current level must reach the condition: with 5, level 4 stops here and level 5 goes on.
  // The base click has already run either way.
  if (PlayerData().CurrentLevel() < levelTriggerCondition) return;
  if (showInters) RequestInterstitial(showIntersLog, conditionLevel, exceptLevels);
  // Read once, so the command that runs and the name that is logged agree even if a remote switch
  // changes in between.
  const tovan::BuiltInFunction function = GetBuiltInFunction();
  if (!Act(function)) return;
  if (auto* analytics = Kernel::ResolveDirty<FireBaseController>()) {
    analytics->LogEvent(engine::Format("{0}_clicked", engine::EnumName(function)));
  }
}

// Act calls this after Resume has been published, so the record depends on the rate popup still
// being the current one then. With no popup the cast gives null and nothing is posted.
void BuiltInButton::LogRateClosed() const {
  tovan::ScreenRoot* root = ScreenRoot();
  PopupManager* manager = root ? root->popupManager.Get() : nullptr;
  if (!manager || !dynamic_cast<PopupRateUs*>(manager->GetCurrentPopup())) return;
  Vorel::VorelLogShowRate record;
  record.open_by = Vorel::ShowRateOpenBy::user;
  record.action = Vorel::ShowRateAction::close;
  record.Post(false);
}

bool BuiltInButton::Act(tovan::BuiltInFunction function) const {
  tovan::BaseGameController* controller = BaseGameController();
  switch (function) {
    case BuiltInFunction::Pause:
      SubjectController::OnNext(GameActionEvent::Pause);
      return false;
    case BuiltInFunction::Resume:
      SubjectController::OnNext(GameActionEvent::Resume);
      LogRateClosed();
      return false;
    case BuiltInFunction::Retry:
      // With `value` false, the default, the command sent is ForceRetry.
      SubjectController::OnNext(value ? GameActionEvent::Retry : GameActionEvent::ForceRetry);
      return true;
    case BuiltInFunction::Undo:
      SubjectController::OnNext(GameActionEvent::Undo);
      return true;
    case BuiltInFunction::NextGame:
      SubjectController::OnNext(GameActionEvent::NextGame);
      return true;
    case BuiltInFunction::Hint:
      SubjectController::OnNext(GameActionEvent::Hint);
      return true;
    case BuiltInFunction::Play:
      if (controller) controller->HandlerButtonPlay(false);
      return false;
    case BuiltInFunction::QuitGame:
      // The pause flag and the global time scale are reset before the home screen is requested, so
      // that screen does not inherit a paused or slowed game. The controller's Clear comes before
      // QuitGameHandler; without a controller the screen change still happens.
      Pause().SetValue(false);
      engine::Time::SetTimeScale(1.0f);
      if (tovan::ScreenRoot* root = ScreenRoot()) root->ShowScreen(ScreenEnum::Home, value);
      if (controller) {
        controller->Clear();
        controller->QuitGameHandler();
      }
      return false;
    case BuiltInFunction::Surrender:
      SubjectController::OnNext(GameActionEvent::Surrender);
      return true;
    case BuiltInFunction::SkipTut:
      SubjectController::OnNext(GameActionEvent::SkipTutorial);
      return true;
    case BuiltInFunction::ClearMoves:
      if (controller) controller->ClearMovesThenRestartGame();
      return false;
  }
  // Every case above returns, so only a value outside the enum gets here.
  Undefined(function);
}

tovan::BuiltInFunction BuiltInButtonRemoteToggle::GetBuiltInFunction() const {
  // Name, registration check and click all come through here, so a changed switch takes effect at
  // the next call without registering again.
  return RemoteConfigHelper::GetValueBoolean(remoteKey) ? functionWhenRemoteOn : Enum;
}

}  // namespace tovan
