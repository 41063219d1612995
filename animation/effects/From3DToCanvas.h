// From3DToCanvas: a pooled interface item placed on the canvas at the screen position of a point of the 3D world;
// its animators come in a set delay after each rent.
#pragma once

#include <vector>

#include "kernel/pools/ParameterOnRentPoolItem.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
namespace ui {
class Canvas;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace tovan {

class BaseRxAnimator;
class InvokeScript;

class From3DToCanvas : public ParameterOnRentPoolItem {
 public:
  TOVAN_TYPE(From3DToCanvas, ParameterOnRentPoolItem)

  /// The rectangle that is placed.
  engine::Ref<engine::ui::RectTransform> rectTransform;
  /// Added to the computed canvas position.
  engine::Vector2 offset;
  std::vector<engine::Ref<InvokeScript>> startScripts;
  /// Seconds of game time between a rent and the animators' In (a delay of 0 still waits a frame).
  float delayToAnimIn = 0.0f;
  std::vector<engine::Ref<BaseRxAnimator>> rxAnimators;
  /// Used only by the developer entries Test and TestRuntime.
  engine::Ref<engine::Transform> target3D;
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::ui::Canvas> canvas;

  /// The base's rent, then the animators' In after delayToAnimIn; the wait ends with the rental.
  void OnRent() override;
  void SetParams(const Point3Float& /*params*/) override {}

  /// Anchored position := the screen root's canvas position of the world point (through its player camera) +
  /// offset.
  void SetPosFromWorld(engine::Vector3 worldPosition);
  /// Anchored position := (viewport x through `camera` x width - width / 2, the same for y) + offset.
  void UpdatePos(const engine::Camera* camera, engine::Vector3 worldPosition, engine::Vector2 canvasSize);
  void InvokeStartScripts();
  /// Developer entries: UpdatePos with cam, target3D and canvas's size; SetPosFromWorld of target3D.
  void Test();
  void TestRuntime();
};

}  // namespace tovan
