// BaseDialog: a small modal panel shown under its host's container: it tells the bus through its toggle link, plays
// its animators in, may freeze game time while shown, and goes back to hidden and detached when closed.
#pragma once

#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace engine::ui {
class Button;
}

namespace tovan {

class BaseRxAnimator;
class DialogParent;
class ToggleScript;

class BaseDialog : public BaseFrameworkView {
 public:
  TOVAN_TYPE(BaseDialog, BaseFrameworkView)

  /// Passed to the host when shown: whether the blocker behind the dialog shows.
  bool showBlockUi = true;
  /// Editor aid.
  int testShowDialog = 0;
  /// While current, the ads manager shows no ad on return to the app.
  bool turnOffInFocusAds = false;
  /// Sound key played by Close; 0 plays nothing.
  int closeSound = 0;
  /// Its click closes the dialog.
  engine::Ref<engine::ui::Button> closeButton;
  /// Game time stands still while shown.
  bool stopTimeWhenShow = false;
  /// Played in on show and out on an animated close.
  std::vector<engine::Ref<BaseRxAnimator>> anims;
  /// Sound key played on show.
  int soundIn = 0;
  /// Not read at run time.
  bool notUseParentBg = false;
  /// The host; set when the host loads its dialogs.
  engine::Ref<DialogParent> parent;
  /// While current, the host counts as busy for input.
  bool stopInput = true;
  /// Published on the bus's ToggleLink with true at a show and false at a close.
  int toggleLink = 0;
  /// Told whether this show is an override.
  std::vector<engine::Ref<ToggleScript>> overrideToggle;

  /// Places the dialog under the host's container and shows it; unless the host asked for an override it becomes
  /// the host's current dialog, replacing any other.
  virtual void Show();
  /// Plays the close sound, hides and detaches the dialog and tells the host (unless it was an override).
  virtual void Close();
  void TestShow() { Show(); }
  /// Publishes the dialog on OnDialogClosed, then its toggle link as false.
  void CloseHandler();
  /// All out animations together: one Unit once every one has finished, at once without animators.
  rx::Observable<rx::Unit> CloseAsObservable();
  void SetParent(DialogParent* host);

  bool IsOverride() const { return _isOverride; }
  bool IsShowing() const;
  /// Puts back the time scale this dialog found when it stopped time, and only then.
  void RestoreTimeScale();

 protected:
  void Register() override;
  void OnDisable() override;

 private:
  bool _isOverride = false;
  bool _stoppedTime = false;
  /// What the time scale was when this dialog stopped it: a paused game stays paused after the dialog.
  float _timeScaleBefore = 1.0f;
};

}  // namespace tovan
