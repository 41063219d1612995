// PopupWifiHandler: the thresholds, the dialog and the reconnection check.
#include "ui/popups/PopupWifiHandler.h"

#include <memory>
#include <tuple>

#include "kernel/core/Kernel.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/remote/RemoteConfigHelper.h"
#include "platform/rx/FrameSources.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/DialogWifi.h"
#include "ui/screens/IGameFlow.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

namespace {

// Turns connection readings into showing or closing the no-connection dialog. Check feeds 1 or 0
// into LogCustomInt, which drops repeats and hands a change to Offline or Online. Both write _last
// only after passing their own guards, so a change that could not be acted on is tried again at
// the next reading. While the dialog shows, a one-second timer held in _checkForTurnOff looks for
// the connection itself.
DialogController* Dialogs() {
  tovan::ScreenRoot* root = BaseFrameworkView::ScreenRoot();
  return root ? root->dialogController.Get() : nullptr;
}

}  // namespace

void PopupWifiHandler::OnKernelLoaded() {
  BaseFrameworkViewCheck::OnKernelLoaded();
  DialogController* dialogs = Dialogs();
  DialogWifi* dialog = dialogs && dialogs->HasKey<DialogWifi>() ? dialogs->Resolve<DialogWifi>() : nullptr;
  if (!dialog) return;
  // Whoever takes the dialog away, the watcher must be able to show it again at the next offline check.
  std::ignore = DisposeWith(dialog->OnDisabled().Subscribe([this](rx::Unit) {
    _checkForTurnOff.Set(rx::Disposable());
    // With _last back at 0 the next reading of 1 counts as a change; left at 1, LogCustomInt would
    // drop it as a repeat.
    _last = 0;
  }),
                            *this);
}

void PopupWifiHandler::Check() {
  if (!Kernel::IsReady() || !RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::internet_connection)) return;
  LogCustomInt(Kernel::IsInternetConnection() ? 0 : 1);
}

void PopupWifiHandler::LogCustomInt(int value) {
  if (!Kernel::IsReady()) return;
  const ReactivePlayerData& player = PlayerData();
  // Only a tutorialStep of -1 gets past this line.
  if (player.tutorialStep != -1) return;
  // The threshold itself passes: with a configured level of 3, a playTimes of 2 stops here and 3
  // goes on.
  if (player.playTimes < RemoteConfigHelper::GetValueInt(RemoteConfigKey::internet_connection_level)) return;
  if (value == _last) return;
  if (value == 1) {
    Offline();
  } else if (value <= 0) {
    Online(value);
  }
}

void PopupWifiHandler::Offline() {
  DialogController* dialogs = Dialogs();
  // Leaving here keeps _last unchanged, so the next reading of 1 tries again once the other dialog
  // is gone.
  if (!dialogs || dialogs->CurrentDialog() || !dialogs->HasKey<DialogWifi>()) return;
  dialogs->Resolve<DialogWifi>()->Show();
  if (tovan::ScreenRoot* root = ScreenRoot()) root->TurnRayCast(false);
  _last = 1;
  if (IGameFlow* controller = IGameFlow::Current()) controller->FreeAction();
  // Unscaled: the game may stand still while the dialog shows. The first tick is skipped.
  auto ticks = std::make_shared<int>(0);
  // The counter is shared with the callback and raised on each tick, so the earliest reaction to a
  // returned connection comes at the second tick, about two seconds after the dialog was shown.
  _checkForTurnOff.Set(DisposeWith(rx::Interval(1.0f, engine::TimerClock::Unscaled).Subscribe([this, ticks](long) {
    if (++*ticks < 2 || !Kernel::IsInternetConnection()) return;
    LogCustomInt(0);
    _checkForTurnOff.Set(rx::Disposable());
  }),
                                   *this));
}

void PopupWifiHandler::Online(int value) {
  DialogController* dialogs = Dialogs();
  // Only the no-connection dialog is closed from here; another current dialog stays open and _last
  // keeps its value.
  if (!dialogs || !dynamic_cast<DialogWifi*>(dialogs->CurrentDialog())) return;
  _checkForTurnOff.Set(rx::Disposable());
  if (tovan::ScreenRoot* root = ScreenRoot()) root->TurnRayCast(true);
  if (auto closing = dialogs->CloseCurrentAsObservable(true)) {
    std::ignore = DisposeWith(closing->Subscribe([](rx::Unit) {}), *this);
  }
  _last = value;
}

}  // namespace tovan
