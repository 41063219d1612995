// RxStepAnimator: plays a list of steps one after another, each a move, fade and scale of the object by real-time
// tweens (the channel records of the move, scale and fade animator), or a whole range of them given by StartAnim.
// In its flight mode a step's move flies toward a named screen location at a speed that may grow each frame. After
// the last step it finishes like an Out: it waits, sends its out toggles and, by default, hides and resets.
#pragma once

#include <vector>

#include "animation/base/FadeTarget.h"
#include "animation/base/RxAnimatorChannels.h"
#include "animation/base/RxAnimatorUpdatePos.h"
#include "animation/steps/BaseRxStepAnimator.h"
#include "platform/engine/Ref.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/math/Vector3.h"

namespace tovan {

/// One step.
struct StepAnimatorData {
  RxAnimatorMove move;
  RxAnimatorFade fade;
  RxAnimatorScale scale;
};

class RxStepAnimator : public BaseRxStepAnimator {
 public:
  TOVAN_TYPE(RxStepAnimator, BaseRxStepAnimator)

  /// Moves use the local position, else the world position.
  bool moveLocal = false;
  /// The reset leaves the position alone; else it puts the object at `startPos`.
  bool useCurrentPos = false;
  engine::Vector3 startPos;
  /// Kept with the data; not read.
  bool useCurrentFade = false;
  float startFade = 0.0f;
  /// The reset leaves the scale alone; else it sets `startScale`.
  bool useCurrentScale = false;
  engine::Vector3 startScale{1.0f, 1.0f, 1.0f};
  std::vector<StepAnimatorData> steps;
  /// Fade in (to opaque) with every fading step.
  std::vector<engine::Ref<engine::SpriteRenderer>> fadeRenderers;
  /// Copy the object's local position while a move tween runs.
  std::vector<engine::Ref<RxAnimatorUpdatePos>> _updatePoses;
  /// Moves fly toward a screen location instead of tweening, at `speed` units per second, which grows by
  /// `moveTowardVelocity` per second when that is above 0.1.
  bool moveTowards = false;
  float speed = 10.0f;
  float moveTowardVelocity = 0.0f;

  bool HasIn() const override { return !steps.empty(); }
  bool HasOut() const override { return !steps.empty(); }
  /// The start pose: position and scale unless kept; the fade tweens killed (the alpha stays).
  void ResetAnimation(bool setActive) override;
  /// The base's jump, then the start pose (not the last step's pose).
  void SetAtAnimationIn(bool setActive = false) override;
  /// Every step.
  void Animator_In() override;
  /// Every step, as an In: the Out plays the steps too.
  void Animator_Out() override;
  void Animator_InThenOut() override;
  engine::Routine ThisDoAnimate_In() override;
  engine::Routine ThisDoAnimate_Out() override { return OneFrameRoutine(); }
  engine::Routine ThisDoAnimate_InThenOut() override { return ThisDoAnimate_In(); }

  static float Max(float a, float b);
  static float Max(float a, float b, float c);
  static float Max(float a, float b, float c, float d);

 protected:
  void Register() override;
  void OnDestroy() override;

 private:
  void WholeRange();
  /// Starts the step's scale and fade tweens.
  void ScaleAndFade(const StepAnimatorData& step);
  /// The step's move: a tween (nothing to wait for) or a flight (awaited).
  engine::Routine Move(const RxAnimatorMove& move);
  engine::Routine Flight(const RxAnimatorMove& move);
  void SetPosition(engine::Vector3 position);
  void KillFadeTweens();

  engine::Ref<engine::ui::RectTransform> _rectTransform;
  FadeTarget _fadeTarget;
};

}  // namespace tovan
