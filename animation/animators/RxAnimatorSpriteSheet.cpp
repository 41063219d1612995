// RxAnimatorSpriteSheet: the frame routine.
#include "animation/animators/RxAnimatorSpriteSheet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/core/Random.h"
#include "platform/engine/Time.h"

namespace tovan {

const std::vector<ScriptAnimationData>& RxAnimatorSpriteSheet::Animations() const {
  if (listRandoms.empty()) return animations;
  return listRandoms[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(listRandoms.size())))]
      .Animations();
}

const ScriptAnimationData& RxAnimatorSpriteSheet::Indexed(const std::vector<ScriptAnimationData>& list) const {
  if (index < 0 || index >= static_cast<int>(list.size())) {
    throw std::out_of_range(name() + ": sprite animation " + std::to_string(index) + " of " +
                            std::to_string(list.size()));
  }
  return list[static_cast<std::size_t>(index)];
}

void RxAnimatorSpriteSheet::Show(const std::shared_ptr<const engine::Sprite>& sprite) {
  if (spriteRenderer) spriteRenderer->sprite = sprite;
}

void RxAnimatorSpriteSheet::LogCustom() {
  const ScriptAnimationData& data = Indexed(animations);
  if (!data.sprites.empty()) Show(data.sprites.front());
}

void RxAnimatorSpriteSheet::ResetAnimation(bool setActive) {
  BaseRxAnimator::ResetAnimation(setActive);
  if (spriteRenderer) spriteRenderer->color.a = 1.0f;
}

engine::Routine RxAnimatorSpriteSheet::ThisDoAnimate_In() {
  // A copy: a random set is picked per read, and the scene may edit the lists while it plays.
  const ScriptAnimationData a = Indexed(Animations());
  if (a.sprites.empty()) co_return;
  const float last = static_cast<float>(a.sprites.size() - 1);
  float t = 0.0f;
  int shown = 0;
  Show(a.sprites[0]);
  while (t < a.time) {
    t += engine::Time::deltaTime();
    // A curve that overshoots holds the end frames rather than reading past the list.
    const int f = std::clamp(engine::Mathf::RoundToInt(a.Evaluate(t / a.time) * last), 0, static_cast<int>(last));
    if (f != shown) {
      shown = f;
      Show(a.sprites[static_cast<std::size_t>(f)]);
    }
    if (t >= a.time && loop) t = std::fmod(t, a.time);
    co_await engine::NextFrame{};
  }
}

}  // namespace tovan
