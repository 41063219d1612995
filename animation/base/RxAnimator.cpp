// RxAnimator: the poses, the In, Out and In-then-Out routines and the endless loop, all on real time.
#include "animation/base/RxAnimator.h"

#include <algorithm>

#include "animation/base/ChannelTweens.h"
#include "animation/base/RxAnimatorUpdatePos.h"
#include "common/extensions/TimedRoutineUtilities.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tweens.h"
#include "widgets/screen/IScreenSpace.h"
#include "widgets/screen/LocationManager.h"

namespace tovan {

namespace {

using TimedRoutineUtilities::WaitForRealTime;

using ChannelTweens::Configure;
using ChannelTweens::Wait;

engine::Color WhiteWithAlpha(float alpha) { return {1.0f, 1.0f, 1.0f, alpha}; }

}  // namespace

void RxAnimator::Register() {
  BaseRxAnimator::Register();
  _rectTransform = gameObject()->GetComponent<engine::ui::RectTransform>();
  // UI objects are measured by anchored position and others by local position; SetPosition and
  // TweenPosition make the same choice, so _startPos must be used through them.
  if (_rectTransform) {
    engine::Vector2 anchored = _rectTransform->anchoredPosition();
    _startPos = {anchored.x, anchored.y, 0.0f};
  } else {
    _startPos = transform()->localPosition();
  }
  _startScale = transform()->localScale();
  // Without a fade channel no target is looked up: _startAlpha stays 1 and the steps that test
  // Present() do nothing.
  if (fadeIn.active || fadeOut.active) {
    _fadeTarget.Find(*gameObject());
    if (_fadeTarget.Present()) _startAlpha = _fadeTarget.Alpha();
  }
  // This must stay last, because the reset moves the object away from the pose captured above.
  if (resetAnimOnStart) ResetAnimation(false);
}

void RxAnimator::OnDestroy() {
  BaseRxAnimator::OnDestroy();
  tween::Kill(transform());
  KillFadeTweens();
}

void RxAnimator::LogCustom() {
  ResetAnimation(false);
  Animator_In();
}

void RxAnimator::ResetAnimation(bool setActive) {
  // Registration has to come first: the steps below overwrite the pose that Register captures.
  CheckRegister();
  BaseRxAnimator::ResetAnimation(setActive);
  state = RxAnimatorState::Reset;
  // A fade still running would write over the alpha set further down.
  KillFadeTweens();

  // When only the Out moves, no In brings the object back, so the reset does. The type of moveIn
  // is read here even though that channel is off.
  if (moveOut.active && !moveIn.active &&
      (moveIn.type == AnimatorMoveType::SpecificPosition || moveIn.type == AnimatorMoveType::LocationManager)) {
    SetPosition(_startPos);
  }
  if (moveIn.active && moveIn.type == AnimatorMoveType::SpecificPosition) SetPosition(moveIn.value);
  // This follows the fixed start position, and also refreshes the Out's target for the coming run.
  PlaceAtLocations();

  if (scaleOut.active && !scaleIn.active) transform()->SetLocalScale(_startScale);
  if (scaleIn.active) transform()->SetLocalScale(scaleIn.value);
  // The later write wins: with reverse set, the object starts from its placed scale even if
  // scaleIn has just set its own start value.
  if (settings.reverse) transform()->SetLocalScale(_startScale);

  // With a fade-out alone, the last Out may have left the object transparent, and no In would make
  // it visible again.
  if (fadeOut.active && !fadeIn.active) {
    if (_fadeTarget.Present()) _fadeTarget.SetAlpha(_startAlpha);
    SetFadeRenderers(1.0f);
  }
  if (fadeIn.active) {
    if (_fadeTarget.CanvasGroup()) {
      _fadeTarget.CanvasGroup()->SetAlpha(fadeIn.value);
      if (fadeIn.turnOffRayCast) _fadeTarget.CanvasGroup()->blocksRaycasts = false;
    } else if (_fadeTarget.Present()) {
      _fadeTarget.SetAlpha(fadeIn.value);
    }
    SetFadeRenderers(fadeIn.value);
  }
  TurnOffStartParticle();
}

void RxAnimator::PlaceAtLocations() {
  const bool inFromLocation = moveIn.active && moveIn.type == AnimatorMoveType::LocationManager;
  const bool outToLocation = moveOut.active && moveOut.type == AnimatorMoveType::LocationManager;
  if (!inFromLocation && !outToLocation) return;
  IScreenSpace* screens = IScreenSpace::Current();
  LocationManager* manager = screens ? screens->GetLocationManager() : nullptr;
  engine::Transform* parent = transform()->parent();
  if (!manager || !parent) {
    // An Out keeps its last target; an In has nowhere to start from and plays from where the object stands.
    if (inFromLocation) engine::Debug::LogError("tovan : RxAnimator: no location manager to start the In from", this);
    return;
  }
  if (inFromLocation) transform()->SetLocalPosition(manager->GetRelativeLocalPosition(moveIn.locationEnum, *parent));
  // StartOutTweens reads this stored value, so the Out heads for where the location was at the
  // last reset, not where it is when the Out begins.
  if (outToLocation) moveOut.value = manager->GetRelativeLocalPosition(moveOut.locationEnum, *parent);
}

// Jumps to the pose at the end of an In without playing it. Position and scale are restored only
// for channels the In animates, while alpha is restored whenever there is a fade target.
void RxAnimator::SetAtAnimationIn(bool setActive) {
  CheckRegister();
  BaseRxAnimator::SetAtAnimationIn(setActive);
  state = RxAnimatorState::Idle;
  KillFadeTweens();
  if (moveIn.active) SetPosition(_startPos);
  if (scaleIn.active) transform()->SetLocalScale(_startScale);
  if (_fadeTarget.Present()) _fadeTarget.SetAlpha(_startAlpha);
  // The jump replaces the fade-in whose end would let the group catch touches again; without this a reset
  // followed by a jump leaves the shown panel deaf to touches.
  if (_fadeTarget.CanvasGroup() && fadeIn.active && fadeIn.turnOffRayCast) {
    _fadeTarget.CanvasGroup()->blocksRaycasts = true;
  }
  SetFadeRenderers(1.0f);
  for (const auto& system : onStartParticleSystems) {
    if (!system) continue;
    system->gameObject()->SetActive(true);
    system->Stop();
    system->Play();
  }
}

engine::Routine RxAnimator::ThisDoAnimate_In() {
  CheckRegister();
  TriggerStartParticle();
  co_await WaitForRealTime(settings.DelayBeforeIn());
  // Activation comes after the delay, so an object hidden by an earlier Out stays hidden until its
  // In really starts.
  if (settings.deactiveAfterOut) Activate();
  if (settings.whenSoundStartIn == WhenSoundStart::OnStartAnim) StartInSound();
  co_await PlayIn();
  PublishAfterInCallBack();
  // The flag and the state are settled before EndIn, so the afterInAction callbacks find the
  // animator idle. PublishAfterInCallBack still runs while it counts as busy.
  busy = false;
  state = RxAnimatorState::Idle;
  EndIn();
}

engine::Routine RxAnimator::ThisDoAnimate_Out() {
  CheckRegister();
  co_await WaitForRealTime(settings.delayAfterOut);
  co_await PlayOut();
  if (settings.deactiveAfterOut) Deactivate();
  busy = false;
  state = RxAnimatorState::Reset;
}

engine::Routine RxAnimator::ThisDoAnimate_InThenOut() {
  CheckRegister();
  TriggerStartParticle();
  co_await WaitForRealTime(settings.DelayBeforeIn());
  co_await InThenOutBody();
  if (settings.deactiveAfterOut) Deactivate();
  state = RxAnimatorState::Reset;
  busy = false;
  for (const auto& system : onStartParticleSystems) {
    if (system) system->gameObject()->SetActive(false);
  }
  // The next animator starts only once this one has finished and its particle objects are hidden;
  // this routine ends after the next one's does.
  if (settings.nextInThenOut) co_await RunInThenOutOf(settings.nextInThenOut);
}

// Has no end of its own: each pass resets, plays In and Out, then runs the linked animator if
// there is one. The initial delay is waited once, while DelayBeforeIn is waited on every pass.
engine::Routine RxAnimator::ThisDoAnimate_InThenOutIdle() {
  CheckRegister();
  if (settings.nextInThenOut) settings.nextInThenOut->ResetAnimation(false);
  co_await WaitForRealTime(inThenOutIdleDelay);
  while (true) {
    // Kept to compare at the end of the pass, where an unchanged count means that no frame went
    // by.
    std::uint64_t passStart = engine::Time::frameCount();
    ResetAnimation(false);
    TriggerStartParticle();
    co_await WaitForRealTime(settings.DelayBeforeIn());
    co_await InThenOutBody();
    if (settings.nextInThenOut) co_await RunInThenOutOf(settings.nextInThenOut);
    // A pass with nothing to wait for would otherwise spin inside one frame for ever.
    if (engine::Time::frameCount() == passStart) co_await engine::NextFrame{};
  }
}

engine::Routine RxAnimator::InThenOutBody() {
  // The sound comes before the object is shown: an In-then-Out of a hidden object starts silent.
  if (settings.whenSoundStartIn == WhenSoundStart::OnStartAnim) StartInSound();
  if (settings.deactiveAfterOut) Activate();
  co_await PlayIn();
  PublishAfterInCallBack();
  EndIn();
  // The pause between In and Out, during which the object stands in its placed pose.
  co_await WaitForRealTime(settings.delayAfterOut);
  co_await PlayOut();
}

engine::Routine RxAnimator::PlayIn() {
  float wait = StartInTweens();
  // The particles are timed against the end of the In: a wait of 1.5 and an adjustment of 0.3 pass
  // 1.2. The call is not awaited, so the In still lasts its full 1.5 seconds.
  TriggerAfterInParticle(wait - settings.particleTimeAdjust);
  co_await WaitForRealTime(wait);
}

engine::Routine RxAnimator::PlayOut() {
  StartOutSound();
  // The longest channel decides: waits of 0.5, 0.8 and 0.2 give 0.8. The value is taken before the
  // frame wait below, so a change made during that frame does not alter it.
  float wait = std::max({Wait(moveOut), Wait(scaleOut), Wait(fadeOut)});
  // An animator without an Out channel skips the frame wait and leaves busy and state to its
  // caller.
  if (HasOut()) {
    busy = true;
    state = RxAnimatorState::MovingOut;
    co_await engine::NextFrame{};
  }
  StartOutTweens();
  co_await WaitForRealTime(wait);
}

void RxAnimator::EndIn() {
  for (const auto& action : afterInAction) {
    if (action) action();
  }
}

float RxAnimator::StartInTweens() {
  const WhenSoundStart when = settings.whenSoundStartIn;
  // Builds the action for one moment of the In; it plays the sound only if that moment is the
  // configured one. The setting is copied, so changing it during the In does not affect callbacks
  // already attached.
  auto soundAt = [this, when](WhenSoundStart moment) {
    return [this, when, moment] {
      if (when == moment) StartInSound();
    };
  };
  if (HasIn()) {
    busy = true;
    state = RxAnimatorState::MovingIn;
  }
  if (moveIn.active) {
    if (when == WhenSoundStart::OnStartMove) StartInSound(moveIn.delay);
    tween::Tween move = Configure(TweenPosition(_startPos, moveIn.time), moveIn);
    Follow(move);
    move.OnComplete(soundAt(WhenSoundStart::OnFinishMove));
  }
  if (scaleIn.active) {
    soundAt(WhenSoundStart::OnStartScale)();
    Configure(tween::DOScale(transform(), _startScale, scaleIn.time), scaleIn)
        .OnComplete(soundAt(WhenSoundStart::OnFinishScale));
  }
  if (fadeIn.active) {
    soundAt(WhenSoundStart::OnStartFade)();
    if (_fadeTarget.Present()) {
      auto finish = soundAt(WhenSoundStart::OnFinishFade);
      Configure(_fadeTarget.To(_startAlpha, fadeIn.time), fadeIn).OnComplete([this, finish] {
        // Touches come back only when the fade completes. SetAtAnimationIn sets the same flag
        // itself because it kills this tween.
        if (_fadeTarget.CanvasGroup() && fadeIn.turnOffRayCast) _fadeTarget.CanvasGroup()->blocksRaycasts = true;
        finish();
      });
    }
    // These renderers always fade to full alpha, whereas the main target returns to its captured
    // _startAlpha.
    for (const auto& renderer : fadeRenderers) {
      if (!renderer) continue;
      tween::DOFade(renderer.Get(), 1.0f, fadeIn.time).SetUpdate(true).SetDelay(fadeIn.delay).SetEase(fadeIn.ease);
    }
  }
  // Callers wait this long, so the In ends with its slowest channel.
  return std::max({Wait(moveIn), Wait(scaleIn), Wait(fadeIn)});
}

void RxAnimator::StartOutTweens() {
  // Only these two types have an end position in moveOut.value; with another type no move starts
  // here.
  if (moveOut.active &&
      (moveOut.type == AnimatorMoveType::SpecificPosition || moveOut.type == AnimatorMoveType::LocationManager)) {
    Follow(Configure(TweenPosition(moveOut.value, moveOut.time), moveOut));
  }
  if (scaleOut.active) {
    if (scaleOut.pop) {
      // Two yoyo loops go to the value and back, each in half the time: 0.4 seconds becomes 0.2
      // out and 0.2 back, leaving the scale where it began.
      Configure(tween::DOScale(transform(), scaleOut.value, scaleOut.time / 2.0f), scaleOut)
          .SetLoops(2, tween::LoopType::Yoyo);
    } else {
      Configure(tween::DOScale(transform(), scaleOut.value, scaleOut.time), scaleOut);
    }
  }
  if (fadeOut.active) {
    // Touches are cut off as the Out starts, before any fade delay has passed, so a closing panel
    // no longer reacts.
    if (_fadeTarget.CanvasGroup() && fadeOut.turnOffRayCast) _fadeTarget.CanvasGroup()->blocksRaycasts = false;
    if (_fadeTarget.Present()) Configure(_fadeTarget.To(fadeOut.value, fadeOut.time), fadeOut);
    for (const auto& renderer : fadeRenderers) {
      if (!renderer) continue;
      tween::DOFade(renderer.Get(), fadeOut.value, fadeOut.time)
          .SetUpdate(true)
          .SetDelay(fadeOut.delay)
          .SetEase(fadeOut.ease);
    }
  }
}

void RxAnimator::SetPosition(engine::Vector3 position) {
  if (_rectTransform) {
    _rectTransform->SetAnchoredPosition({position.x, position.y});
  } else {
    transform()->SetLocalPosition(position);
  }
}

tween::Tween RxAnimator::TweenPosition(engine::Vector3 end, float seconds) {
  if (_rectTransform) return tween::DOAnchorPos(_rectTransform.Get(), engine::Vector2{end.x, end.y}, seconds);
  return tween::DOLocalMove(transform(), end, seconds);
}

void RxAnimator::Follow(const tween::Tween& move) {
  if (_updatePoses.empty()) return;
  move.OnUpdate([this] {
    // Followers get the transform's local position even when the tween moves the anchored one, so
    // for UI objects the numbers can differ from StartPos and moveOut.value.
    engine::Vector3 position = transform()->localPosition();
    for (const auto& follower : _updatePoses) {
      if (follower) follower->SetLocalPos(position);
    }
  });
}

// Stops fades only; the move and scale tweens are left running.
void RxAnimator::KillFadeTweens() {
  _fadeTarget.Kill();
  for (const auto& renderer : fadeRenderers) {
    if (renderer) tween::Kill(renderer.Get());
  }
}

void RxAnimator::SetFadeRenderers(float alpha) {
  for (const auto& renderer : fadeRenderers) {
    // The whole colour is replaced, so a tinted renderer turns white; _fadeTarget.SetAlpha, by
    // contrast, leaves the tint alone.
    if (renderer) renderer->color = WhiteWithAlpha(alpha);
  }
}

}  // namespace tovan
