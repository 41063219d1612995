// DayEventFeed: what raises the running day event's progress in this game (one step per won level while an event
// runs), and the home screen's event button, shown only while an event runs, so that its view never looks for an
// event that is not there.
#pragma once

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"

namespace Mobrix {

class DayEventFeed : public tovan::BaseFrameworkView {
 public:
  TOVAN_TYPE(DayEventFeed, tovan::BaseFrameworkView)

  /// Shown exactly while an event runs.
  engine::Ref<engine::GameObject> shownWhileRunning;
  int progressPerWin = 1;

  /// Runs the event's loading rule at the current level and shows or hides the button.
  void Refresh();

 protected:
  void OnKernelLoaded() override;
  void OnEnable() override;

 private:
  void OnWin();
};

}  // namespace Mobrix
