// RxStepAnimator: the steps on real time; a flight moves on scaled frame time and re-reads its target every frame.
#include "animation/steps/RxStepAnimator.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "animation/base/ChannelTweens.h"
#include "animation/bindable/ToggleScript.h"
#include "animation/steps/MoveTarget.h"
#include "common/extensions/TimedRoutineUtilities.h"
#include "common/extensions/TimingExtensions.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tweens.h"
#include "widgets/screen/IScreenSpace.h"

namespace tovan {

namespace {

using ChannelTweens::Configure;
using ChannelTweens::Wait;
using TimedRoutineUtilities::WaitForRealTime;

/// How near in x and y a flight must come to its target.
constexpr float kArrived = 0.1f;

}  // namespace

// Plays a range of steps in which move, scale and fade run side by side. The entry points set the
// range and the In routine walks it: it starts the scale and fade tweens, then the move, and waits
// for the longest channel before the next step. A flight replaces the move tween when moveTowards
// is set and is awaited until it arrives. Registration finds the rectangle that decides how
// positions are written, so the routines that need it call CheckRegister first.
float RxStepAnimator::Max(float a, float b) { return std::max(a, b); }
float RxStepAnimator::Max(float a, float b, float c) { return std::max({a, b, c}); }
float RxStepAnimator::Max(float a, float b, float c, float d) { return std::max({a, b, c, d}); }

void RxStepAnimator::Register() {
  BaseRxStepAnimator::Register();
  _rectTransform = gameObject()->GetComponent<engine::ui::RectTransform>();
  // One fading step is enough to need the lookup, as a later run may play any range.
  if (std::any_of(steps.begin(), steps.end(), [](const StepAnimatorData& step) { return step.fade.active; })) {
    _fadeTarget.Find(*gameObject());
  }
}

void RxStepAnimator::OnDestroy() {
  BaseRxStepAnimator::OnDestroy();
  KillFadeTweens();
}

void RxStepAnimator::KillFadeTweens() {
  _fadeTarget.Kill();
  for (const auto& renderer : fadeRenderers) {
    if (renderer) tween::Kill(renderer.Get());
  }
}

// A rectangle takes precedence over moveLocal, and its anchored position drops z.
void RxStepAnimator::SetPosition(engine::Vector3 position) {
  if (_rectTransform) {
    _rectTransform->SetAnchoredPosition({position.x, position.y});
  } else if (moveLocal) {
    transform()->SetLocalPosition(position);
  } else {
    transform()->SetPosition(position);
  }
}

void RxStepAnimator::ResetAnimation(bool setActive) {
  CheckRegister();
  BaseRxStepAnimator::ResetAnimation(setActive);
  state = RxAnimatorState::Reset;
  // Running fades are stopped so that they do not keep changing opacity after the reset.
  KillFadeTweens();
  if (!useCurrentPos) SetPosition(startPos);
  if (!useCurrentScale) transform()->SetLocalScale(startScale);
  for (const auto& system : settings.onStartParticleSystems) {
    if (system) system->gameObject()->SetActive(false);
  }
}

void RxStepAnimator::SetAtAnimationIn(bool setActive) {
  CheckRegister();
  BaseRxStepAnimator::SetAtAnimationIn(setActive);
  state = RxAnimatorState::Idle;
  ResetAnimation(false);
}

// Three steps give 0 to 2. With no steps To becomes -1, so the loop plays nothing but the closing
// work still runs.
void RxStepAnimator::WholeRange() {
  From = 0;
  To = static_cast<int>(steps.size()) - 1;
}

void RxStepAnimator::Animator_In() {
  WholeRange();
  BaseRxStepAnimator::Animator_In();
}

// The Out plays the same steps, forward, through the In entry.
void RxStepAnimator::Animator_Out() {
  WholeRange();
  BaseRxStepAnimator::Animator_In();
}

void RxStepAnimator::Animator_InThenOut() {
  WholeRange();
  BaseRxStepAnimator::Animator_InThenOut();
}

// Only starts the tweens and returns; the waiting is left to the In routine, so the move can begin
// in the same frame.
void RxStepAnimator::ScaleAndFade(const StepAnimatorData& step) {
  const WhenSoundStart when = settings.whenSoundStartIn;
  // Builds a completion callback that plays the sound only if its moment is the configured one.
  // The setting is captured when the step starts, so changing it mid-step has no effect on these
  // callbacks.
  auto soundAt = [this, when](WhenSoundStart moment) {
    return [this, when, moment] {
      if (when == moment) StartInSound();
    };
  };
  const RxAnimatorScale& scale = step.scale;
  if (scale.active) {
    // The sound gets the channel's delay so that it starts together with the tween, not ahead of
    // it.
    if (when == WhenSoundStart::OnStartScale) StartInSound(scale.delay);
    tween::Tween grow = Configure(tween::DOScale(transform(), scale.value, scale.time), scale);
    // Two yoyo loops go to the value and back: from 1 with a value of 1.2 the scale ends at 1
    // again.
    if (scale.pop) grow.SetLoops(2, tween::LoopType::Yoyo);
    grow.OnComplete(soundAt(WhenSoundStart::OnFinishScale));
  }
  const RxAnimatorFade& fade = step.fade;
  if (fade.active) {
    if (when == WhenSoundStart::OnStartFade) StartInSound(fade.delay);
    if (_fadeTarget.Present()) {
      auto finish = soundAt(WhenSoundStart::OnFinishFade);
      const bool catchTouches = fade.turnOffRayCast;
      Configure(_fadeTarget.To(fade.value, fade.time), fade).OnComplete([this, finish, catchTouches] {
        // Touches are accepted again only once the fade has completed, and only if the fade works
        // on a canvas group.
        if (_fadeTarget.CanvasGroup() && catchTouches) _fadeTarget.CanvasGroup()->blocksRaycasts = true;
        finish();
      });
    }
    for (const auto& renderer : fadeRenderers) {
      if (!renderer) continue;
      // Updates on real time, in step with the real-time waits of the In routine.
      tween::DOFade(renderer.Get(), 1.0f, fade.time).SetUpdate(true).SetDelay(fade.delay).SetEase(fade.ease);
    }
  }
}

engine::Routine RxStepAnimator::Flight(const RxAnimatorMove& move) {
  if (move.delay > 0.0f) co_await engine::WaitForSeconds{move.delay};
  IScreenSpace* screens = IScreenSpace::Current();
  // Held as a reference that can be tested again each frame, since the loop outlives many frames.
  engine::Ref<engine::ui::RectTransform> target(screens ? screens->GetLocation(move.locationEnum) : nullptr);
  if (!target) {
    engine::Debug::LogError("null target", gameObject());
    co_return;
  }
  // A local copy, so acceleration gained in one flight does not carry over to the next.
  float velocity = speed;
  for (;;) {
    // The location may go with its screen mid-flight.
    if (!target) {
      engine::Debug::LogError("flight target destroyed", gameObject());
      co_return;
    }
    const engine::Vector3 at = transform()->position();
    const engine::Vector3 goal = target->position();
    const engine::Vector2 from{at.x, at.y};
    const engine::Vector2 to{goal.x, goal.y};
    // Arrival ends the flight without snapping, so the object may rest up to kArrived away from
    // the goal.
    if (engine::Vector2::Distance(from, to) <= kArrived) co_return;
    const float stepLength = engine::Time::deltaTime() * velocity;
    // Raised after this frame's step is computed. With speed 5, acceleration 10 and frames of
    // 0.02, the first step is 0.1 long and the velocity then becomes 5.2. An acceleration of 0.1
    // or less leaves the speed constant.
    if (moveTowardVelocity > 0.1f) velocity += engine::Time::deltaTime() * moveTowardVelocity;
    const engine::Vector2 next = engine::Vector2::MoveTowards(from, to, stepLength);
    transform()->SetPosition({next.x, next.y, 0.0f});
    co_await engine::NextFrame{};
  }
}

// The two modes end differently: a flight returns on arrival, whereas the tween path returns as
// soon as the tween is set up.
engine::Routine RxStepAnimator::Move(const RxAnimatorMove& move) {
  if (settings.whenSoundStartIn == WhenSoundStart::OnStartMove) StartInSound(move.delay);
  if (moveTowards) {
    co_await Flight(move);
    co_return;
  }
  tween::Tween moving;
  if (_rectTransform) {
    const engine::Vector3 end = MoveTarget::GetTargetRt(move, *_rectTransform, moveLocal, startPos);
    moving = tween::DOAnchorPos(_rectTransform.Get(), engine::Vector2{end.x, end.y}, move.time);
  } else {
    const engine::Vector3 end = MoveTarget::GetTarget(move, *transform(), moveLocal, startPos);
    moving = moveLocal ? tween::DOLocalMove(transform(), end, move.time) : tween::DOMove(transform(), end, move.time);
  }
  Configure(moving, move);
  // Followers receive this object's local position on each tween update; entries that are gone are
  // skipped.
  if (!_updatePoses.empty()) {
    moving.OnUpdate([this] {
      const engine::Vector3 position = transform()->localPosition();
      for (const auto& follower : _updatePoses) {
        if (follower) follower->SetLocalPos(position);
      }
    });
  }
  if (settings.whenSoundStartIn == WhenSoundStart::OnFinishMove) moving.OnComplete([this] { StartInSound(); });
}

engine::Routine RxStepAnimator::ThisDoAnimate_In() {
  CheckRegister();
  TriggerStartParticle();
  co_await WaitForRealTime(settings.DelayBeforeIn());
  if (settings.whenSoundStartIn == WhenSoundStart::OnStartAnim) StartInSound();
  if (settings.deactiveAfterOut) Activate();
  // A From above To plays no step and goes on to the closing work.
  for (int i = From; i <= To; ++i) {
    // StartAnim accepts any range, so it is checked here step by step: with three steps, a range
    // of 1 to 3 plays steps 1 and 2 and then throws.
    if (i < 0 || i >= static_cast<int>(steps.size())) {
      throw std::out_of_range("step " + std::to_string(i) + " of " + std::to_string(steps.size()));
    }
    const StepAnimatorData& step = steps[static_cast<size_t>(i)];
    if (step.move.active || step.fade.active || step.scale.active) {
      busy = true;
      state = RxAnimatorState::MovingIn;
    }
    ScaleAndFade(step);
    if (step.move.active) co_await Move(step.move);
    // The flight has already been awaited, so the next step starts at once, even if this step's
    // scale or fade is still running.
    if (moveTowards) {
      TriggerAfterInParticle(0.0f);
      continue;
    }
    // The channels overlap, so the longest decides: waits of 0.5, 0.3 and 0.8 give 0.8, not their
    // sum. A particle adjustment of 0.2 then passes 0.6 to the particle trigger.
    const float wait = Max(Wait(step.move), Wait(step.fade), Wait(step.scale));
    TriggerAfterInParticle(wait - settings.particleTimeAdjust);
    co_await WaitForRealTime(wait);
  }
  // Cleared before the callback is published, so a listener finds the animator idle.
  busy = false;
  state = RxAnimatorState::Idle;
  PublishAfterInCallBack();
  TriggerStopParticle();
  co_await WaitForRealTime(settings.delayAfterOut);
  TovanExtensions::OnChanged(settings.toggleOnOut, settings.toggleOutValue);
  if (settings.deactiveAfterOut) {
    Deactivate();
    // Puts the start pose back after the deactivation, ready for the next play, and leaves the
    // state at Reset instead of Idle.
    ResetAnimation(false);
  }
}

}  // namespace tovan
