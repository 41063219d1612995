// BaseDialog: show, close, the bus notices and the time scale it borrows.
#include "ui/dialogs/BaseDialog.h"

#include "animation/base/BaseRxAnimator.h"
#include "animation/bindable/ToggleScript.h"
#include "common/extensions/RectExtensions.h"
#include "common/extensions/SceneObjectExtensions.h"
#include "common/extensions/TimingExtensions.h"
#include "kernel/audio/AudioManager.h"
#include "kernel/audio/ShortHand.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/rx/Operators.h"
#include "ui/dialogs/DialogParent.h"

namespace tovan {

// Carries a dialog through its show and its close on behalf of its host. Show announces itself on
// the bus, takes the host's pending override request, moves the panel under the host's container
// and, unless it is an override, takes over as the current dialog. Close hides the panel first and
// sends its notices afterwards. The host must be set before Show, which uses parent unchecked.
// Close and OnDisable may both reach RestoreTimeScale in one close; _stoppedTime lets only the
// first of them act.
void BaseDialog::SetParent(DialogParent* host) { parent = host; }

void BaseDialog::Register() {
  BaseFrameworkView::Register();
  if (closeButton) {
    engine::Ref<BaseDialog> self(this);
    closeButton->onClick().AddListener([self] {
      if (self) self->Close();
    });
  }
}

void BaseDialog::Show() {
  SubjectController::ToggleLink().OnNext(IndexToggle{toggleLink, true});
  // Read and then cleared, so one override request covers one show; the next show is a normal one
  // unless the host is asked again.
  _isOverride = parent->ShowOverride();
  parent->SetShowOverride(false);
  TovanExtensions::SetParentAndExpand(transform(), parent->Container(), false, true);
  if (tovan::AudioManager* audio = AudioManager()) audio->Play(soundIn);
  if (!_isOverride) {
    // CloseAll must come before SetCurrentDialog: DialogController's close-all dismisses whatever
    // is current, which in the other order would be this dialog.
    parent->CloseAll();
    parent->SetCurrentDialog(this);
    parent->OnShow(showBlockUi);
  }
  TovanExtensions::OnChanged(overrideToggle, _isOverride);
  // Activated only after the close-all above, which can hide this dialog too.
  gameObject()->SetActive(true);
  for (const auto& animator : anims) {
    if (animator) animator->Animator_In();
  }
  // A repeated show must not save the scale again: it would store 0 over the saved 1, and time
  // would stay frozen after the close.
  if (stopTimeWhenShow && !_stoppedTime) {
    _timeScaleBefore = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);
    _stoppedTime = true;
  }
}

void BaseDialog::Close() {
  ShortHand::PlaySound(closeSound);
  TovanExtensions::Release(transform(), true);
  RestoreTimeScale();
  // An override never became the host's current dialog, so OnItemClose is skipped; in
  // DialogController it would clear the dialog that is still current.
  if (_isOverride) {
    _isOverride = false;
  } else {
    parent->OnItemClose();
  }
  CloseHandler();
}

bool BaseDialog::IsShowing() const { return gameObject()->activeSelf(); }

void BaseDialog::CloseHandler() {
  SubjectController::OnDialogClosed().OnNext(engine::Ref<BaseDialog>(this));
  SubjectController::ToggleLink().OnNext(IndexToggle{toggleLink, false});
}

rx::Observable<rx::Unit> BaseDialog::CloseAsObservable() {
  std::vector<rx::Observable<rx::Unit>> outs;
  for (const auto& animator : anims) {
    if (animator) outs.push_back(animator->IO_AnimatorOut());
  }
  return rx::WhenAll(std::move(outs));
}

void BaseDialog::RestoreTimeScale() {
  if (!_stoppedTime) return;
  _stoppedTime = false;
  engine::Time::SetTimeScale(_timeScaleBefore);
}

void BaseDialog::OnDisable() {
  BaseFrameworkView::OnDisable();
  // Whichever way the dialog leaves (its close, a replacement, the host's close-all, the scene), the time it
  // stopped runs again.
  RestoreTimeScale();
}

}  // namespace tovan
