/*
 * Builds a path of two Bezier segments from three knots, asking TargetPos for the last one on each
 * GetPath call, so a target that moves later does not bend a path already built.
 */
#include "animation/paths/BezierTarget.h"

#include <stdexcept>
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"

namespace tovan {

std::unique_ptr<BezierPathController> BezierTarget::GetPath(engine::Vector3 overrideStart0) const {
  // The two zero handles lie outside the path's ends, where no segment reads them.
  std::vector<BezierPointVector3> knots{{overrideStart0, engine::Vector3::zero(), relativeNext0},
                                        {pos1, relativePre1, relativeNext1},
                                        {TargetPos(), relativePre2, engine::Vector3::zero()}};
  auto path = std::make_unique<BezierPathController>(std::move(knots));
  path->SetUp(10.0f, false, 10);
  return path;
}

engine::Vector3 BezierTargetTransform::TargetPos() const {
  if (!parent || !target) throw std::out_of_range("a Bezier target needs its parent and its target");
  return parent->InverseTransformPoint(target->position());
}

}  // namespace tovan
