// RxAnimatorSpriteSheet: plays a frame-by-frame sprite animation chosen by the animator's index (optionally from
// one of several alternative sets picked at random), looping or once; one step a frame on the light-weight runner.
#pragma once

#include <vector>

#include "animation/animators/ScriptAnimationData.h"
#include "animation/base/BaseRxAnimator.h"
#include "platform/engine/Ref.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace tovan {

class RxAnimatorSpriteSheet : public BaseRxAnimator {
 public:
  TOVAN_TYPE(RxAnimatorSpriteSheet, BaseRxAnimator)

  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  /// By the animator's index.
  std::vector<ScriptAnimationData> animations;
  bool loop = true;
  /// Alternative sets; when any, each read of Animations picks one at random.
  std::vector<ListScriptAnimationData> listRandoms;

  const std::vector<ScriptAnimationData>& Animations() const;
  /// Previews the first frame of the indexed animation.
  void LogCustom() override;
  bool HasOut() const override { return false; }
  bool HasIn() const override { return true; }
  /// The sprite back to full alpha.
  void ResetAnimation(bool setActive) override;
  bool MircoTimedRoutine() const override { return true; }
  /// An index past the animations is an out-of-range error that ends the phase.
  engine::Routine ThisDoAnimate_In() override;
  engine::Routine ThisDoAnimate_Out() override { return OneFrameRoutine(); }
  engine::Routine ThisDoAnimate_InThenOut() override { return ThisDoAnimate_In(); }

 private:
  const ScriptAnimationData& Indexed(const std::vector<ScriptAnimationData>& list) const;
  void Show(const std::shared_ptr<const engine::Sprite>& sprite);
};

}  // namespace tovan
