// TweenGemController: the currency fly: retargets a group of Bezier fly items onto a counter and plays them all.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class RectTransform;
}

namespace tovan {

class BaseRxAnimator;

class TweenGemController : public engine::Behaviour {
 public:
  TOVAN_TYPE(TweenGemController, engine::Behaviour)

  /// The items to fly.
  std::vector<engine::Ref<BaseRxAnimator>> tweens;
  /// Where they fly to.
  engine::Ref<engine::ui::RectTransform> target;
  /// Not read.
  int test123 = 0;
  /// Each fly item's only target becomes `target`.
  bool overrideTarget = false;
  /// Each fly item's last knot becomes `target`'s position in this object's space. NOTE: with overrideTarget too,
  /// the target's offset counts twice (the last knot is then an offset from the target).
  bool overrideLastPoint = false;

  /// Retargets every fly item, rebuilds its path, then plays every entry's In-then-Out; without a target logs
  /// and plays nothing.
  void StartTween();
  void Test() { StartTween(); }
  void SetTarget(engine::ui::RectTransform* to);
};

}  // namespace tovan
