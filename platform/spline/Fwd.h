// Fwd: forward declarations of the spline types, for headers that only pass them around.
#pragma once

namespace spline {

struct BezierKnot;
struct BezierCurve;
class Spline;
class SplinePath;
class SplineContainer;
struct NearestPoint;
struct CurvePosition;
struct SplineChange;
enum class SplineModification : int;

}  // namespace spline
