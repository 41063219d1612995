// BezierTarget: a three-knot Bezier description (start, middle knot with handles, target) that builds a fly path;
// its kinds say where the target is.
#pragma once

#include <memory>

#include "animation/paths/BezierPathController.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace engine {
class Transform;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace tovan {

class BezierTarget {
 public:
  virtual ~BezierTarget() = default;

  /// The first knot and its outgoing handle.
  engine::Vector3 start0;
  engine::Vector3 relativeNext0;
  /// The middle knot and its two handles.
  engine::Vector3 relativePre1;
  engine::Vector3 pos1;
  engine::Vector3 relativeNext1;
  /// The incoming handle of the last knot.
  engine::Vector3 relativePre2;

  /// The last knot.
  virtual engine::Vector3 TargetPos() const = 0;

  std::unique_ptr<BezierPathController> GetPath() const { return GetPath(start0); }
  /// A path from `overrideStart0` through the middle knot to TargetPos (read now), set up at speed 10, without
  /// heading, 10 samples per unit of estimated length.
  std::unique_ptr<BezierPathController> GetPath(engine::Vector3 overrideStart0) const;
};

class BezierTargetPos2 : public BezierTarget {
 public:
  engine::Vector3 pos2;
  engine::Vector3 TargetPos() const override { return pos2; }
};

class BezierTargetTransform : public BezierTarget {
 public:
  engine::Ref<engine::ui::RectTransform> parent;
  engine::Ref<engine::Transform> target;
  /// The target's world position in `parent`'s local space; without either an out-of-range error.
  engine::Vector3 TargetPos() const override;
};

}  // namespace tovan
