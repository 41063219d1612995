// EffectView: a short-lived pooled effect: at every rent it vibrates, shows its delayed parts, plays its animators
// in then out and returns itself after a while; it plays its sound when shown.
#pragma once

#include <cstdint>
#include <vector>

#include "kernel/pools/ParameterOnRentPoolItem.h"
#include "platform/engine/Ref.h"

namespace engine {
class Transform;
}

namespace tovan {

class BaseRxAnimator;
class IndexBindingScript;
class RxAnimatorActivate;

class EffectView : public ParameterOnRentPoolItem {
 public:
  TOVAN_TYPE(EffectView, ParameterOnRentPoolItem)

  /// Seconds of game time after which a rented effect returns itself; 0 or less: never.
  float destroyAfter = 1.0f;
  /// Played when the effect is shown; 0 plays nothing.
  int soundEnum = 0;
  /// Seconds before that sound.
  float playSoundAfter = 0.0f;
  /// Played in then out at every rent.
  std::vector<engine::Ref<BaseRxAnimator>> animationScripts;
  /// Told SetIndex and SetIndex2.
  std::vector<engine::Ref<IndexBindingScript>> indexBindings;
  std::vector<engine::Ref<IndexBindingScript>> indexBindings2;
  /// Objects shown after their animator's random delay at every rent.
  std::vector<engine::Ref<RxAnimatorActivate>> delayActives;
  /// Milliseconds of vibration at every rent.
  std::int64_t timeVibrateAndroid = 0;
  /// The index last given to SetIndex.
  int lastIndex = -1;

  /// The base's rent, the vibration, the delayed parts, the self-return, then the animators. What it schedules
  /// belongs to this rental and ends with its return.
  void OnRent() override;
  /// The pool item's Return, then the delayed parts are switched off.
  void Return() override;
  void SetParams(const Point3Float& /*params*/) override {}

  /// Pushes the index to indexBindings and keeps it as lastIndex.
  void SetIndex(int index);
  /// Pushes the index to indexBindings2; lastIndex is unchanged.
  void SetIndex2(int index);
  int GetIndex() const { return lastIndex; }
  /// Follows `tf`'s world position every frame until the effect is switched off or returned, or bound anew.
  void BindToTransform(engine::Transform* tf);
  /// Developer entry: shows the effect, runs OnRent and SetIndex(i).
  void TestRentSetIndex(int i);

 protected:
  /// Plays the sound once the kernel is ready.
  void OnEnable() override;
  void OnDisable() override;
  /// After every move of the frame, so a bound effect never trails its target.
  void LateUpdate() override;

 private:
  // Followed from the effect's own frame call: a binding at every rent costs nothing.
  engine::Ref<engine::Transform> _followTarget;
};

}  // namespace tovan
