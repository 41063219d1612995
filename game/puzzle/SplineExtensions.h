// SplineExtensions: a sampled nearest-point search over all the splines of a container, in world space, and
// positions along its path.
#pragma once

#include "platform/math/Vector3.h"
#include "platform/spline/SplineContainer.h"

namespace Mobrix::SplineExtensions {

/// The nearest of `divide` evenly spaced samples (i / divide) to `findPos`, by straight-line distance (the first
/// minimum wins); a sample 1000 units or more away never wins, leaving `position` at `findPos` and `t` at 0.
void GetNearest(const spline::SplineContainer& container, const engine::Vector3& findPos, engine::Vector3& position,
                float& t, int divide);
/// The world position of the container's path at `t`.
engine::Vector3 GetPosAtT(const spline::SplineContainer& container, float t);
/// `t` becomes `currentT` advanced by `distance` over the path's length (`currentT` itself on a path of no length),
/// and `position` the path's position there in the spline's own space.
void GetPosAtDistance(const spline::SplineContainer& container, float currentT, float distance,
                      engine::Vector3& position, float& t);

}  // namespace Mobrix::SplineExtensions
