// BindFromWorldToCanvasComponent: a pooled interface item that follows a world object on the canvas, plays its
// animators in at rent and may return itself after a while.
#pragma once

#include <vector>

#include "kernel/pools/PoolItem.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {
class Transform;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace tovan {

class BaseRxAnimator;
class IndexBindingScript;

class BindFromWorldToCanvasComponent : public PoolItem {
 public:
  TOVAN_TYPE(BindFromWorldToCanvasComponent, PoolItem)

  engine::Ref<engine::ui::RectTransform> rectTransform;
  /// Added to the computed canvas position.
  engine::Vector2 offset;
  std::vector<engine::Ref<IndexBindingScript>> indexBindingScripts;
  /// Played in at rent.
  std::vector<engine::Ref<BaseRxAnimator>> anims;
  /// Seconds of game time before the item returns itself; used only above 0.1.
  float returnAfter = 0.0f;
  /// The world object UpdatePosFromTarget follows.
  engine::Ref<engine::Transform> target;

  /// The base's rent, the animators' In, then the timed self-return (ended with the rental).
  void OnRent() override;
  /// Anchored position := the canvas position of the world point through the game controller's camera + offset.
  void UpdatePos(engine::Vector3 worldPosition);
  void UpdatePosFromTarget();
  /// The base's (empty) step, then UpdatePosFromTarget.
  void LogCustom() override;
  void SetIndex(int index);
};

}  // namespace tovan
