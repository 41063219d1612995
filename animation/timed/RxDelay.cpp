// RxDelay and RxPlaySound: the timed slot: the start delay and the shared delay after out on real time, the in and
// out times on game time.
#include "animation/timed/RxDelay.h"

#include "common/extensions/TimedRoutineUtilities.h"
#include "kernel/audio/AudioManager.h"
#include "kernel/audio/ShortHand.h"

namespace tovan {

namespace {

// Hands both the clip and the sound key to the manager, so a setting may use either one. Without
// an audio manager the call does nothing and the slot's timing is unchanged.
void PlayThrough(const std::shared_ptr<const engine::AudioClip>& clip, int sound) {
  tovan::AudioManager* audio = BaseView::AudioManager();
  if (!audio) return;
  audio->Play(clip, 1.0f);
  audio->Play(sound);
}

}  // namespace

namespace TimedSlot {

void PlayInSound(const BaseRxAnimator& animator) {
  PlayThrough(animator.settings.animInClip, animator.settings.animInSound);
}

void PlayOutSound(const BaseRxAnimator& animator) {
  PlayThrough(animator.settings.animOutClip, animator.settings.animOutSound);
}

// The callback waits for `middle` as well as `inTime`: a RxPlaySound with repeat 3 and interval
// 0.25 publishes about 0.5 scaled seconds after its in time ends. An OnFinishMove sound comes
// after the callback.
engine::Routine In(BaseRxAnimator& animator, float inTime, engine::Routine middle) {
  const RxAnimatorSharedSetting& settings = animator.settings;
  co_await TimedRoutineUtilities::WaitForRealTime(settings.DelayBeforeIn());
  // Pairs with the end of Out: only a slot set to hide itself after its Out is shown again here;
  // otherwise the active state is left alone.
  if (settings.deactiveAfterOut) animator.Activate();
  if (settings.whenSoundStartIn == WhenSoundStart::OnStartAnim) PlayInSound(animator);
  co_await engine::WaitForSeconds{inTime};
  co_await std::move(middle);
  animator.PublishAfterInCallBack();
  if (settings.whenSoundStartIn == WhenSoundStart::OnFinishMove) PlayInSound(animator);
}

engine::Routine Out(BaseRxAnimator& animator, float outTime) {
  const RxAnimatorSharedSetting& settings = animator.settings;
  co_await TimedRoutineUtilities::WaitForRealTime(settings.delayAfterOut);
  if (settings.whenSoundStartIn == WhenSoundStart::OnStartAnim) PlayOutSound(animator);
  co_await engine::WaitForSeconds{outTime};
  if (settings.whenSoundStartIn == WhenSoundStart::OnFinishMove) PlayOutSound(animator);
  // A slot without an In stays active after its Out; for RxDelay that means an `inTime` of 0 or
  // less.
  if (settings.deactiveAfterOut && animator.HasIn()) animator.Deactivate();
}

}  // namespace TimedSlot

namespace {

engine::Routine Nothing() { co_return; }

}  // namespace

engine::Routine RxDelay::ThisDoAnimate_In() { return TimedSlot::In(*this, inTime, Nothing()); }

engine::Routine RxDelay::ThisDoAnimate_Out() { return TimedSlot::Out(*this, outTime); }

// Both calls are virtual, so a RxPlaySound runs its own In here, repeats included, and then the
// Out it inherits.
engine::Routine RxDelay::ThisDoAnimate_InThenOut() {
  co_await ThisDoAnimate_In();
  co_await ThisDoAnimate_Out();
}

engine::Routine RxPlaySound::PlayRepeated() const {
  ShortHand::PlaySound(sound);
  // Counts from 1 because the first play is above the loop. The wait comes before each further
  // play, so none trails the last: repeat 3 at 0.25 plays at 0, 0.25 and 0.5.
  for (int played = 1; played < repeat; ++played) {
    co_await engine::WaitForSeconds{interval};
    ShortHand::PlaySound(sound);
  }
}

engine::Routine RxPlaySound::ThisDoAnimate_In() { return TimedSlot::In(*this, inTime, PlayRepeated()); }

}  // namespace tovan
