// RxAnimator: the animator most panels, popups, buttons and labels carry. Its In animates from a configured pose
// back to the pose the object was placed in (position, scale, transparency), its Out from there to a configured
// pose. Every tween and wait runs on real time, so it plays while the game is paused.
#pragma once

#include <functional>
#include <vector>

#include "animation/base/BaseRxAnimator.h"
#include "animation/base/FadeTarget.h"
#include "animation/base/RxAnimatorChannels.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
namespace ui {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace tovan {

class RxAnimatorUpdatePos;

class RxAnimator : public BaseRxAnimator {
 public:
  TOVAN_TYPE(RxAnimator, BaseRxAnimator)

  /// Seconds before the endless loop's first pass.
  float inThenOutIdleDelay = 0.0f;
  /// Restarted by SetAtAnimationIn, hidden at the end of an In-then-Out.
  std::vector<engine::Ref<engine::ParticleSystem>> onStartParticleSystems;
  /// Called when an In ends.
  std::vector<std::function<void()>> afterInAction;
  RxAnimatorMove moveIn;
  RxAnimatorMove moveOut;
  RxAnimatorFade fadeIn;
  RxAnimatorFade fadeOut;
  RxAnimatorScale scaleIn;
  RxAnimatorScale scaleOut;
  /// Faded along with the fade channels.
  std::vector<engine::Ref<engine::SpriteRenderer>> fadeRenderers;
  /// Told the position on every move step.
  std::vector<engine::Ref<RxAnimatorUpdatePos>> _updatePoses;
  /// Reset right after registration.
  bool resetAnimOnStart = false;

  bool HasIn() const override { return moveIn.active || scaleIn.active || fadeIn.active; }
  bool HasOut() const override { return moveOut.active || scaleOut.active || fadeOut.active; }

  void ResetAnimation(bool setActive) override;
  void SetAtAnimationIn(bool setActive = false) override;
  void LogCustom() override;

  engine::Routine ThisDoAnimate_InThenOutIdle() override;
  engine::Routine ThisDoAnimate_In() override;
  engine::Routine ThisDoAnimate_Out() override;
  engine::Routine ThisDoAnimate_InThenOut() override;

  /// The placed pose captured at registration.
  engine::Vector3 StartPos() const { return _startPos; }
  engine::Vector3 StartScale() const { return _startScale; }
  float StartAlpha() const { return _startAlpha; }

 protected:
  void Register() override;
  void OnDestroy() override;

 private:
  /// The In's tweens and waits (the sound at the start excepted); ends when its wait does.
  engine::Routine PlayIn();
  /// The Out's sound, tweens and wait.
  engine::Routine PlayOut();
  /// The in sound, the In, the callback, the pause and the Out, as In-then-Out and the endless loop share them.
  engine::Routine InThenOutBody();
  void EndIn();
  /// With location moves: the In's start and the Out's end, from the current location manager, in the parent's space.
  void PlaceAtLocations();
  /// Starts the In's tweens and gives the seconds the In waits for them.
  float StartInTweens();
  void StartOutTweens();
  void SetPosition(engine::Vector3 position);
  tween::Tween TweenPosition(engine::Vector3 end, float seconds);
  /// Tells the followers the position on every step of `move`.
  void Follow(const tween::Tween& move);
  void KillFadeTweens();
  void SetFadeRenderers(float alpha);

  engine::Ref<engine::ui::RectTransform> _rectTransform;
  engine::Vector3 _startPos;
  engine::Vector3 _startScale{1.0f, 1.0f, 1.0f};
  /// A canvas group, else a graphic (image or text), else a sprite renderer.
  FadeTarget _fadeTarget;
  float _startAlpha = 1.0f;
};

}  // namespace tovan
