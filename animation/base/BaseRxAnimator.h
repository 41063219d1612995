// BaseRxAnimator: the contract every reactive animator shares. A concrete animator writes its In, Out and
// In-then-Out as routines; the base runs them as observables, decides what a new phase does to a running one,
// drives the companion animators along, sets toggles at the In and after the Out, plays sounds and particles, and
// publishes the after-in callback on the bus.
#pragma once

#include <functional>

#include "animation/base/BaseActionScript.h"
#include "animation/base/RxAnimatorSharedSetting.h"
#include "kernel/view/ISetIndex.h"
#include "platform/core/EnumTable.h"
#include "platform/engine/Routine.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace tovan {

/// Reset: put back to the start; MovingIn; Idle: at rest, shown; MovingOut.
TOVAN_ENUM(RxAnimatorState, int, Reset = 0, MovingIn = 1, Idle = 2, MovingOut = 3)

class BaseRxAnimator : public BaseActionScript, public ISetIndex {
 public:
  TOVAN_TYPE(BaseRxAnimator, BaseActionScript)

  /// Switched off: In and Out only hide the scene object (In-then-Out still plays).
  bool turnOff = false;
  RxAnimatorSharedSetting settings;
  /// Written by the concrete routines and resets.
  RxAnimatorState state = RxAnimatorState::Idle;
  /// The last value given to SetIndex.
  int index = 0;
  /// True while a phase with movement runs.
  bool busy = false;

  using BaseActionScript::StartAction;
  /// Plays the In.
  void StartAction() override { Animator_In(); }
  /// Resets.
  void Prepare() override { ResetAnimation(false); }
  void SetIndex(int value) override { index = value; }

  // Playing. Each of these stops the phase this animator started last (not phases callers subscribed to).

  /// The In (or In-then-Out with inIncludeOut); it ends when the scene object is disabled.
  virtual void Animator_In();
  /// The Out; it ends when the scene object is disabled.
  virtual void Animator_Out();
  /// The In-then-Out, whatever turnOff says; it survives disabling and ends when the animator is destroyed.
  virtual void Animator_InThenOut();
  /// The phases as observables: the preparation (reset, toggles, companions) happens now, the routine starts at
  /// subscription; one Unit and completion when it ends. They end early when the animator is destroyed.
  rx::Observable<rx::Unit> IO_AnimatorIn();
  rx::Observable<rx::Unit> IO_AnimatorOut();
  rx::Observable<rx::Unit> IO_AnimatorInThenOut();
  /// Companions' In-then-Out, then this animator's In-then-Out routine to its end; what a chain runs.
  virtual engine::Routine DoAnimate_InThenOut();
  /// An endless in-and-out loop; the base's waits one frame.
  virtual engine::Routine ThisDoAnimate_InThenOutIdle();
  /// Stops the phase this animator started (at its next step); running tweens go on.
  virtual void StopAnim();

  virtual bool HasOut() const = 0;
  virtual bool HasIn() const = 0;
  /// The before-in state: shows the object when `setActive`, kills the transform's tweens, resets the companions.
  virtual void ResetAnimation(bool setActive);
  /// The shown state at once: shows the object when `setActive`, kills the transform's tweens, jumps the companions.
  virtual void SetAtAnimationIn(bool setActive = false);
  /// Routines run on the light-weight per-frame runner instead of the routine runner.
  virtual bool MircoTimedRoutine() const { return false; }
  virtual bool IsAnimating() const { return busy; }
  bool Busy() const { return busy; }

  void ResetAnim() { ResetAnimation(false); }
  /// Registers if needed, then SetAtAnimationIn.
  void SetAtIn(bool active);
  /// Reset, then the on-in toggles.
  void PrepareIn();
  /// Companions first; stops the idle loop, resets and hides.
  void DestroyIdle();
  void SetTurnOff(bool value) { turnOff = value; }
  RxAnimatorSharedSetting& GetSetting() { return settings; }

  /// A one-shot callback that animators supporting it run when their In ends.
  void SetActionAfterIn(std::function<void()> action) { _afterAnimationInAction = std::move(action); }
  void InvokeAfterInAction();

  /// Pushes the value to settings.toggleScripts.
  void SetToggle(bool value);
  /// Pushes the value to settings.indexBindings.
  void SetIndexBindings(int value);
  void Activate();
  void Deactivate();

  // Helpers of the concrete routines.

  /// The in clip at full volume and the in sound key, only while the object is active in the hierarchy.
  void StartInSound();
  void StartOutSound();
  /// The same test now; both sounds after `delay` seconds of game time (at once for 0 or less).
  void StartInSound(float delay);
  void StartOutSound(float delay);
  /// Restarts the on-start particle systems (shown, stopped, played).
  void TriggerStartParticle();
  void TriggerStopParticle();
  void TurnOffStartParticle();
  /// Shows and plays the after-in particle systems after `delay` seconds of game time (at once for 0 or less).
  void TriggerAfterInParticle(float delay);
  /// Publishes the settings' after-in callback on the bus unless it is none.
  void PublishAfterInCallBack();
  /// The opening of an In that switches its object on instead of moving it: start particles, the `before` delay in
  /// real time, the on-start sound, and the object shown when an Out hides it.
  engine::Routine OpenStillIn(float before);
  /// Its close: the after-in particles timed from `before`, the after-in callback, idle.
  void CloseStillIn(float before);

  /// Fresh routines for each call; the base decides how they run.
  virtual engine::Routine ThisDoAnimate_In() = 0;
  virtual engine::Routine ThisDoAnimate_Out() = 0;
  virtual engine::Routine ThisDoAnimate_InThenOut() = 0;

 protected:
  void Awake() override;
  void Register() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Runs `other`'s DoAnimate_InThenOut to its end as a routine of its own, so that it stops (and this wait
  /// ends) when `other` is destroyed.
  static engine::Routine RunInThenOutOf(engine::Ref<BaseRxAnimator> other);

  /// The subscription slot of an idle loop, stopped with every new phase.
  rx::Disposable _idleDisposable;

 private:
  enum class PhaseLimit { UntilDisable, UntilDestroy };

  /// The routine made by `routine` as an observable tied to this animator; with `toggleOnOut` the toggles after
  /// the Out follow its end.
  rx::Observable<rx::Unit> Phase(engine::Routine (BaseRxAnimator::*routine)(), bool toggleOnOut);
  void StartPhase(rx::Observable<rx::Unit> (BaseRxAnimator::*phase)(), PhaseLimit limit);
  void ApplyOnInToggles();
  void PlaySounds(const std::shared_ptr<const engine::AudioClip>& clip, int sound, float delay);
  /// Removes every companion entry that would lead back to an animator on its own path.
  void BreakCompanionCycles();

  rx::Disposable _disposable;
  /// Fires on every disable; the phases that end there listen.
  rx::Subject<rx::Unit> _disabled;
  std::function<void()> _afterAnimationInAction;
};

/// A routine that waits one frame and ends: the Out of animators that only come in.
engine::Routine OneFrameRoutine();

/// A base for animators that only come in: no Out (a frame's wait), and In-then-Out is the In.
class BaseRxAnimatorInOnly : public BaseRxAnimator {
 public:
  TOVAN_TYPE(BaseRxAnimatorInOnly, BaseRxAnimator)

  bool HasOut() const override { return false; }
  bool HasIn() const override { return true; }
  engine::Routine ThisDoAnimate_Out() override { return OneFrameRoutine(); }
  engine::Routine ThisDoAnimate_InThenOut() override { return ThisDoAnimate_In(); }
};

/// The same contract for idle animators, a family of its own.
class BaseRxAnimationIdle : public BaseRxAnimator {
 public:
  TOVAN_TYPE(BaseRxAnimationIdle, BaseRxAnimator)

  bool HasOut() const override { return false; }
  bool HasIn() const override { return true; }
  engine::Routine ThisDoAnimate_Out() override { return OneFrameRoutine(); }
  engine::Routine ThisDoAnimate_InThenOut() override { return ThisDoAnimate_In(); }
};

}  // namespace tovan
