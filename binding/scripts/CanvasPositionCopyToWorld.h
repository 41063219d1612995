// CanvasPositionCopyToWorld: puts a world object where an interface element is laid out, so the layout that
// adapts to the screen also places world content.
#pragma once

#include "economy/model/ValueRecords.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/RectTransform.h"

namespace tovan {

/// The base of camera-dependent adjusters.
class ByCameraAdjustScript : public engine::Behaviour {
 public:
  TOVAN_TYPE(ByCameraAdjustScript, engine::Behaviour)
};

class CanvasPositionCopyToWorld : public ByCameraAdjustScript {
 public:
  TOVAN_TYPE(CanvasPositionCopyToWorld, ByCameraAdjustScript)

  /// When set, the copier refuses to work: a perspective view would need a depth it does not know.
  engine::Ref<engine::Camera> persispectiveCam;
  /// The source.
  engine::Ref<engine::ui::RectTransform> rectTransform;
  /// The world object that is moved.
  engine::Ref<engine::Transform> copyTo;
  /// Which world axes (x, y, z) are copied.
  Bool3 copy{true, true, true};

  /// copyTo takes the element's world position on the flagged axes and keeps its own on the others.
  void SetPos();
};

}  // namespace tovan
