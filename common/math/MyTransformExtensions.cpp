/*
 * Moves a transform to a destination over several frames, in world or local space. The public
 * functions differ only in the accessor pair they hand to Move, which does the stepping; the
 * observable forms wrap the same routines. The transform may disappear between frames, so Move
 * tests its handle again after each wait.
 */
#include "common/math/MyTransformExtensions.h"

#include "common/math/MathematicsExtensions.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/rx/FrameSources.h"

namespace tovan::MyTransformExtensions {

namespace {

using engine::Transform;
using engine::Vector3;

// Both accessors must use the same space, since the start read through get is blended with the
// destination and written through set.
struct Placement {
  Vector3 (Transform::*get)() const;
  void (Transform::*set)(const Vector3&);
};

engine::Routine Move(engine::Ref<Transform> transform, Placement placement, Vector3 destination, float speed,
                     std::optional<engine::AnimationCurve> curve) {
  if (!transform) co_return;
  const Vector3 start = (transform.Get()->*placement.get)();
  // Speed acts as seconds per planar unit, so a larger value is slower: distance 4 at speed 0.5
  // takes 2 seconds. A zero duration skips the loop and places the transform at once.
  const float duration = MathematicsExtensions::Magnitude2(start, destination) * speed;
  float elapsed = 0.0f;
  while (elapsed < duration) {
    elapsed += engine::Time::deltaTime();
    float progress = elapsed / duration;
    if (curve) progress = curve->Evaluate(progress);
    // Clamping after the curve cuts off any overshoot beyond either end of the path.
    progress = engine::Mathf::Clamp01(progress);
    (transform.Get()->*placement.set)(start + (destination - start) * progress);
    co_await engine::WaitForEndOfFrame{};
    if (!transform) co_return;
  }
  (transform.Get()->*placement.set)(destination);
}

}  // namespace

engine::Routine RxMove(engine::Ref<Transform> transform, Vector3 destination, float speed,
                       std::optional<engine::AnimationCurve> curve) {
  return Move(std::move(transform), {&Transform::position, &Transform::SetPosition}, destination, speed,
              std::move(curve));
}

engine::Routine RxLocalMove(engine::Ref<Transform> transform, Vector3 destination, float speed,
                            std::optional<engine::AnimationCurve> curve) {
  return Move(std::move(transform), {&Transform::localPosition, &Transform::SetLocalPosition}, destination, speed,
              std::move(curve));
}

rx::Observable<rx::Unit> RxMoveAsObservable(engine::Ref<Transform> transform, Vector3 destination, float speed) {
  // Captures by value, so the factory does not depend on the caller's arguments still existing.
  return rx::FromCoroutine([=] { return RxMove(transform, destination, speed); });
}

rx::Observable<rx::Unit> RxLocalMoveAsObservable(engine::Ref<Transform> transform, Vector3 destination, float speed) {
  return rx::FromCoroutine([=] { return RxLocalMove(transform, destination, speed); });
}

}  // namespace tovan::MyTransformExtensions
