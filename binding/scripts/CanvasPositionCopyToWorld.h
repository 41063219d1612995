// The canvas and world position copiers: a world object put where an interface
// element is laid out (so the layout that adapts to the screen also places
// world content), and an interface element put over a world object.
#pragma once

#include "model/ValueRecords.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/math/Vector2.h"
#include "platform/rx/Disposable.h"

namespace tovan {

/// The base of camera-dependent adjusters.
class ByCameraAdjustScript : public engine::Behaviour {
 public:
  TOVAN_TYPE(ByCameraAdjustScript, engine::Behaviour)
};

class CanvasPositionCopyToWorld : public ByCameraAdjustScript {
 public:
  TOVAN_TYPE(CanvasPositionCopyToWorld, ByCameraAdjustScript)

  /// Bind at start.
  bool autoStart = true;
  /// When set, the copier refuses to work: a perspective view would need a
  /// depth it does not know.
  engine::Ref<engine::Camera> persispectiveCam;
  /// Scaled seconds after binding during which the copy is made every frame
  /// (nothing at 0.1 or less).
  float keepUpdateOnStartUntil = 0.0f;
  /// Copy once, 0.5 s of game time after each enable.
  bool startOnEnable = false;
  /// The source.
  engine::Ref<engine::ui::RectTransform> rectTransform;
  /// The world object that is moved.
  engine::Ref<engine::Transform> copyTo;
  /// Which world axes (x, y, z) are copied.
  Bool3 copy{true, true, true};
  /// A developer button.
  int myFunction = 0;

  /// Copies every frame for keepUpdateOnStartUntil seconds.
  virtual void Bind();
  /// copyTo takes the element's world position on the flagged axes and keeps
  /// its own on the others.
  void SetPos();

 protected:
  /// Drops the editor's marker image, then binds with autoStart.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine KeepUpdating();

  engine::Coroutine _keepUpdating;
  rx::Disposable _enableCopy;
};

class CanvasPositionFromWorld3D : public engine::Behaviour {
 public:
  TOVAN_TYPE(CanvasPositionFromWorld3D, engine::Behaviour)

  /// Without one, the world source is moved back onto the element on the
  /// flagged axes.
  engine::Ref<engine::Camera> cam;
  /// Not read.
  bool startOnEnable = false;
  /// The element that is placed.
  engine::Ref<engine::ui::RectTransform> rectTransform;
  /// The world source.
  engine::Ref<engine::Transform> copyFrom;
  Bool3 copy{true, true, true};
  /// Added to the anchored position, in canvas units.
  engine::Vector2 offset;
  int myFunction = 0;

  /// SetPosFromTransform(copyFrom).
  void SetPos();
  /// The element's anchored position becomes the canvas position of `target`
  /// plus the offset.
  void SetPosFromTransform(engine::Transform* target);
  /// The editor's reset: the object's own element.
  void Reset();
};

}  // namespace tovan
