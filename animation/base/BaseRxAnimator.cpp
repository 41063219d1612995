// BaseRxAnimator: running phases, companions, toggles, sounds, particles and the after-in callback.
#include "animation/base/BaseRxAnimator.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "animation/bindable/ToggleScript.h"
#include "common/extensions/TimedRoutineUtilities.h"
#include "common/extensions/TimingExtensions.h"
#include "kernel/audio/AudioManager.h"
#include "kernel/events/SubjectController.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/rx/CompletionWait.h"
#include "platform/rx/FrameSources.h"
#include "platform/rx/Operators.h"
#include "platform/tween/Tweens.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

namespace {

// Ends without waiting, so a factory whose animator is already destroyed still has a routine to
// return.
engine::Routine EndAtOnce() { co_return; }

/// Depth-first over the companion lists; an entry that leads back to an animator on the current path would make
/// every phase recurse without end, so it is logged and dropped.
void BreakCycles(BaseRxAnimator* node, std::vector<BaseRxAnimator*>& path,
                 std::unordered_set<BaseRxAnimator*>& finished) {
  auto& others = node->settings.others;
  for (auto it = others.begin(); it != others.end();) {
    // With A listing B and B listing A, the walk from A holds the path A, B when it meets A in B's
    // list. That entry is erased from B, while A keeps B.
    BaseRxAnimator* next = it->Get();
    if (next && std::find(path.begin(), path.end(), next) != path.end()) {
      engine::Debug::LogError("tovan : companion animator " + next->name() + " of " + node->name() +
                                  " leads back to itself; removed from the companions",
                              node->gameObject());
      it = others.erase(it);
      continue;
    }
    // A companion reached by two branches is no cycle: both entries stay, and its own list is
    // walked just once.
    if (next && !finished.contains(next)) {
      path.push_back(next);
      BreakCycles(next, path, finished);
      path.pop_back();
    }
    ++it;
  }
  finished.insert(node);
}

template <class F>
void ForEachOther(const RxAnimatorSharedSetting& settings, F&& call) {
  // A copy: a companion's call may register it, and registration may edit the lists.
  std::vector<engine::Ref<BaseRxAnimator>> others = settings.others;
  for (const auto& other : others) {
    if (BaseRxAnimator* animator = other.Get()) call(*animator);
  }
}

}  // namespace

engine::Routine OneFrameRoutine() { co_await engine::NextFrame{}; }

void BaseRxAnimator::Awake() {
  BaseActionScript::Awake();
  if (settings.resetOnStart) ResetAnimation(false);
  // Companions are asked one by one because this animator's own flag may be off, in which case no
  // reset has reached them yet.
  ForEachOther(settings, [](BaseRxAnimator& other) {
    if (other.settings.resetOnStart) other.ResetAnimation(false);
  });
}

void BaseRxAnimator::Register() {
  BaseActionScript::Register();
  // An animator without an In is left visible here, since it has no In that could show it again.
  if (settings.deactiveAfterOut && HasIn()) gameObject()->SetActive(false);
  for (const auto& other : settings.others) {
    if (!other) engine::Debug::LogError("other null " + gameObject()->name(), gameObject());
  }
  // The path starts with this animator, so an entry that names the animator itself is dropped too.
  // ResetAnimation and the phases recurse through the companions and rely on this having run.
  std::vector<BaseRxAnimator*> path{this};
  std::unordered_set<BaseRxAnimator*> finished;
  BreakCycles(this, path, finished);
}

void BaseRxAnimator::OnEnable() {
  // The base's OnEnable is not called, so settings.startOnEnable decides the start here, not
  // applyWhen.
  if (!settings.startOnEnable) return;
  if (settings.inThenOutOnStart) {
    Animator_InThenOut();
  } else {
    Animator_In();
  }
}

void BaseRxAnimator::OnDisable() {
  BaseActionScript::OnDisable();
  // The subject emits but does not complete, so phases started after a later enable can end on it
  // again.
  _disabled.OnNext(rx::Unit{});
}

void BaseRxAnimator::Animator_In() {
  if (turnOff) {
    Deactivate();
    return;
  }
  // With inIncludeOut the Out half is bound to the disable as well, unlike the same phase started
  // by Animator_InThenOut.
  StartPhase(settings.inIncludeOut ? &BaseRxAnimator::IO_AnimatorInThenOut : &BaseRxAnimator::IO_AnimatorIn,
             PhaseLimit::UntilDisable);
}

void BaseRxAnimator::Animator_Out() {
  if (turnOff) {
    Deactivate();
    return;
  }
  StartPhase(&BaseRxAnimator::IO_AnimatorOut, PhaseLimit::UntilDisable);
}

void BaseRxAnimator::Animator_InThenOut() {
  StartPhase(&BaseRxAnimator::IO_AnimatorInThenOut, PhaseLimit::UntilDestroy);
}

void BaseRxAnimator::StartPhase(rx::Observable<rx::Unit> (BaseRxAnimator::*phase)(), PhaseLimit limit) {
  CheckRegister();
  // The old phase must stop before the new one is built: building it already resets, sets toggles
  // and starts companions, and a routine still running could write over that.
  _disposable.Dispose();
  _idleDisposable.Dispose();
  rx::Observable<rx::Unit> observable = (this->*phase)();
  // Every phase already ends with the animator's destruction (Phase ties it).
  if (limit == PhaseLimit::UntilDisable) observable = observable.TakeUntil(_disabled.AsObservable());
  // The subscription is what starts the routine. Keeping it in the slot lets the next phase or
  // StopAnim end it.
  _disposable = observable.Subscribe([](const rx::Unit&) {});
}

rx::Observable<rx::Unit> BaseRxAnimator::IO_AnimatorIn() {
  CheckRegister();
  ResetAnimation(false);
  ApplyOnInToggles();
  // Each companion plays in its own slot and obeys its own turnOff; the observable returned here
  // does not wait for them.
  ForEachOther(settings, [](BaseRxAnimator& other) { other.Animator_In(); });
  // Reverse swaps only the routine. The reset and the on-in toggles before it stay those of an In,
  // and the out toggles still belong to the Out.
  return Phase(settings.reverse ? &BaseRxAnimator::ThisDoAnimate_Out : &BaseRxAnimator::ThisDoAnimate_In, false);
}

rx::Observable<rx::Unit> BaseRxAnimator::IO_AnimatorOut() {
  CheckRegister();
  // There is no reset here, so the Out starts from whatever look the animator has now.
  ForEachOther(settings, [](BaseRxAnimator& other) { other.Animator_Out(); });
  return Phase(settings.reverse ? &BaseRxAnimator::ThisDoAnimate_In : &BaseRxAnimator::ThisDoAnimate_Out, true);
}

rx::Observable<rx::Unit> BaseRxAnimator::IO_AnimatorInThenOut() {
  CheckRegister();
  ResetAnimation(false);
  ApplyOnInToggles();
  ForEachOther(settings, [](BaseRxAnimator& other) { other.Animator_InThenOut(); });
  // The reverse setting is not consulted for the combined phase.
  return Phase(&BaseRxAnimator::ThisDoAnimate_InThenOut, true);
}

rx::Observable<rx::Unit> BaseRxAnimator::Phase(engine::Routine (BaseRxAnimator::*routine)(), bool toggleOnOut) {
  engine::Ref<BaseRxAnimator> self(this);
  // The factory runs at subscription, which for a caller of the IO_ methods can be much later than
  // this call. Hence the Ref, tested again there, instead of a plain pointer.
  auto factory = [self, routine]() -> engine::Routine {
    BaseRxAnimator* animator = self.Get();
    return animator ? (animator->*routine)() : EndAtOnce();
  };
  rx::Observable<rx::Unit> phase = MircoTimedRoutine() ? rx::FromMicroCoroutine(factory) : rx::FromCoroutine(factory);
  // Whether there are toggles is decided now, but their list and value are read when the routine
  // ends. Changing the value during the phase takes effect; adding the first toggle during it does
  // not.
  if (toggleOnOut && !settings.toggleOnOut.empty()) {
    // The toggles are the phase's last step: a phase stopped before its routine ends never sets them, and the
    // phase reports its end only after them.
    rx::Observable<rx::Unit> routinePhase = phase;
    phase = rx::Observable<rx::Unit>::Create([routinePhase, self](const rx::Observer<rx::Unit>& down) {
      // The routine's own Unit is swallowed and sent again after the toggles, so a subscriber
      // still gets exactly one. Errors pass through and skip the toggles.
      return routinePhase.Subscribe([](const rx::Unit&) {}, [down](std::exception_ptr error) { down.OnError(error); },
                                    [down, self] {
                                      if (BaseRxAnimator* animator = self.Get()) {
                                        TovanExtensions::OnChanged(animator->settings.toggleOnOut,
                                                                   animator->settings.toggleOutValue);
                                      }
                                      down.OnNext(rx::Unit{});
                                      down.OnCompleted();
                                    });
    });
  }
  // The routines reach into the animator: none may outlive it.
  return phase.TakeUntilDestroy(this);
}

engine::Routine BaseRxAnimator::DoAnimate_InThenOut() {
  // Companions are started but not awaited; a chain waits only for this animator's own routine.
  // Unlike IO_AnimatorInThenOut, this path does no reset and sets no toggles.
  ForEachOther(settings, [](BaseRxAnimator& other) { other.Animator_InThenOut(); });
  co_await ThisDoAnimate_InThenOut();
}

engine::Routine BaseRxAnimator::RunInThenOutOf(engine::Ref<BaseRxAnimator> other) {
  if (!other) co_return;
  co_await rx::WaitForCompletion(rx::FromCoroutine([other]() -> engine::Routine {
                                   return other ? other->DoAnimate_InThenOut() : EndAtOnce();
                                 }).TakeUntilDestroy(other.Get()));
}

engine::Routine BaseRxAnimator::ThisDoAnimate_InThenOutIdle() { co_await engine::NextFrame{}; }

// The idle slot is left alone, so a loop held there goes on.
void BaseRxAnimator::StopAnim() { _disposable.Dispose(); }

void BaseRxAnimator::ResetAnimation(bool setActive) {
  if (setActive) Activate();
  // Tweens are killed first, so that none goes on writing to the transform after an override has
  // put it back. The companions are reset with false: setActive shows this object only.
  tween::Kill(transform());
  ForEachOther(settings, [](BaseRxAnimator& other) { other.ResetAnimation(false); });
}

void BaseRxAnimator::SetAtAnimationIn(bool setActive) {
  if (setActive) Activate();
  tween::Kill(transform());
  ForEachOther(settings, [](BaseRxAnimator& other) { other.SetAtAnimationIn(); });
}

void BaseRxAnimator::SetAtIn(bool active) {
  CheckRegister();
  SetAtAnimationIn(active);
}

void BaseRxAnimator::PrepareIn() {
  ResetAnimation(false);
  ApplyOnInToggles();
}

void BaseRxAnimator::DestroyIdle() {
  ForEachOther(settings, [](BaseRxAnimator& other) { other.DestroyIdle(); });
  _idleDisposable.Dispose();
  ResetAnimation(false);
  Deactivate();
}

void BaseRxAnimator::InvokeAfterInAction() {
  std::function<void()> action = std::move(_afterAnimationInAction);
  // A moved-from function has an unspecified value, so it is cleared by hand. Emptying the slot
  // before the call makes the action run once, and lets it set a new one through SetActionAfterIn
  // without losing it.
  _afterAnimationInAction = nullptr;
  if (action) action();
}

void BaseRxAnimator::ApplyOnInToggles() {
  if (settings.toggleTrueOnIn) SetToggle(true);
  // This reaches direct companions only. Deeper ones get their toggles when their own parent's
  // phase starts, so PrepareIn alone does not set them. A flag that is off pushes nothing, not
  // false.
  ForEachOther(settings, [](BaseRxAnimator& other) {
    if (other.settings.toggleTrueOnIn) other.SetToggle(true);
  });
}

void BaseRxAnimator::SetToggle(bool value) { TovanExtensions::OnChanged(settings.toggleScripts, value); }

void BaseRxAnimator::SetIndexBindings(int value) { TovanExtensions::OnChanged(settings.indexBindings, value); }

void BaseRxAnimator::Activate() { gameObject()->SetActive(true); }

void BaseRxAnimator::Deactivate() { gameObject()->SetActive(false); }

void BaseRxAnimator::StartInSound() { PlaySounds(settings.animInClip, settings.animInSound, 0.0f); }

void BaseRxAnimator::StartOutSound() { PlaySounds(settings.animOutClip, settings.animOutSound, 0.0f); }

void BaseRxAnimator::StartInSound(float delay) { PlaySounds(settings.animInClip, settings.animInSound, delay); }

void BaseRxAnimator::StartOutSound(float delay) { PlaySounds(settings.animOutClip, settings.animOutSound, delay); }

void BaseRxAnimator::PlaySounds(const std::shared_ptr<const engine::AudioClip>& clip, int sound, float delay) {
  // Tested once, at the call: an object hidden during the delay still gets its sound.
  if (!gameObject()->activeInHierarchy()) return;
  // The type is qualified because inside the class the plain name means the inherited accessor,
  // which may return null.
  tovan::AudioManager* audio = AudioManager();
  if (!audio) return;
  if (delay <= 0.0f) {
    audio->Play(clip, 1.0f);
    audio->Play(sound);
    return;
  }
  // The clip is delayed by a timer here, while the sound key hands its delay to the audio manager.
  // The lambda shares ownership of the clip and looks the manager up again, as it may be gone by
  // then.
  if (clip) {
    TovanExtensions::Timer(
        delay,
        [clip] {
          if (tovan::AudioManager* later = BaseView::AudioManager()) later->Play(clip, 1.0f);
        },
        *this);
  }
  audio->Play(sound, delay);
}

void BaseRxAnimator::TriggerStartParticle() {
  for (const auto& system : settings.onStartParticleSystems) {
    if (!system) continue;
    system->gameObject()->SetActive(true);
    system->Stop();
    system->Play();
  }
}

void BaseRxAnimator::TriggerStopParticle() {
  for (const auto& system : settings.onStartParticleSystems) {
    if (system) system->Stop();
  }
}

void BaseRxAnimator::TurnOffStartParticle() {
  for (const auto& system : settings.onStartParticleSystems) {
    if (system) system->gameObject()->SetActive(false);
  }
}

void BaseRxAnimator::TriggerAfterInParticle(float delay) {
  if (settings.afterInParticleSystems.empty()) return;
  // The list is read when the timer fires, so edits made during the delay count. Capturing this is
  // sound only because the timer is tied to the animator.
  auto play = [this] {
    for (const auto& system : settings.afterInParticleSystems) {
      if (!system) continue;
      system->gameObject()->SetActive(true);
      system->Play();
    }
  };
  if (delay <= 0.0f) {
    play();
    return;
  }
  // Not cancelled by a new phase, but it never fires after the animator is gone.
  TovanExtensions::Timer(delay, play, *this);
}

engine::Routine BaseRxAnimator::OpenStillIn(float before) {
  CheckRegister();
  TriggerStartParticle();
  // Set before the wait, so the animator already reads as moving in while the delay runs.
  state = RxAnimatorState::MovingIn;
  if (before > 0.0f) co_await TimedRoutineUtilities::WaitForRealTime(before);
  if (settings.whenSoundStartIn == WhenSoundStart::OnStartAnim) StartInSound();
  if (settings.deactiveAfterOut) Activate();
}

void BaseRxAnimator::CloseStillIn(float before) {
  // A larger particleTimeAdjust brings the particles forward: with before 0.5 and an adjustment of
  // 0.2 they play after 0.3 seconds, and with 0.8 the result is -0.3 and they play at once.
  TriggerAfterInParticle(before - settings.particleTimeAdjust);
  PublishAfterInCallBack();
  // Idle comes last, so a bus listener called by the publish still sees the state from before the
  // close.
  state = RxAnimatorState::Idle;
}

void BaseRxAnimator::PublishAfterInCallBack() {
  if (std::optional<PointParameter> callBack = settings.AfterInCallBack()) {
    SubjectController::OnPointParameterCallBack().OnNext(*callBack);
  }
}

}  // namespace tovan
