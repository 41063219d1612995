// ScriptAnimationData: one frame-by-frame sprite animation (its frames, its length, an optional reshaping of time),
// and ListScriptAnimationData, one alternative set of them.
#pragma once

#include <memory>
#include <vector>

#include "animation/animators/RxIdleAnimator.h"
#include "platform/engine/render/Sprite.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Mathf.h"

namespace tovan {

struct ScriptAnimationData {
  std::vector<std::shared_ptr<const engine::Sprite>> sprites;
  bool useCurve = false;
  engine::AnimationCurve curve = LinearUnitCurve();
  /// Seconds of one play.
  float time = 0.5f;

  /// 1 past the end; else the curve at t with useCurve, else t.
  float Evaluate(float t) const {
    if (t > 1.0f) return 1.0f;
    return useCurve ? curve.Evaluate(t) : t;
  }
  /// The frame nearest the (reshaped) time, halves to the even frame.
  int GetSpriteIndex(float t) const {
    const float shaped = useCurve ? curve.Evaluate(t) : t;
    return engine::Mathf::RoundToInt(shaped * static_cast<float>(static_cast<int>(sprites.size()) - 1));
  }
  /// The same; the curve given is not read.
  int GetSpriteIndex(float t, const engine::AnimationCurve& /*ignored*/) const { return GetSpriteIndex(t); }
};

struct ListScriptAnimationData {
  std::vector<ScriptAnimationData> animations;

  const std::vector<ScriptAnimationData>& Animations() const { return animations; }
};

}  // namespace tovan
