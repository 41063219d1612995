// RoadPainter: the spline sampled evenly, straight runs merged into one band each.
#include "app/host/RoadPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"

namespace tovan::host {
namespace {

using engine::Vector2;
using engine::Vector3;

/// World units between road samples.
constexpr float kStep = 0.2f;
/// World units of a centre-line dash and of the gap after it, and the line's width.
constexpr float kDash = 0.35f;
constexpr float kGap = 0.3f;
constexpr float kLineWidth = 0.07f;
/// A sample where the road turns by more than this (the cosine of about 3 degrees) starts a new run.
constexpr float kStraight = 0.9986f;

// Compares the cosine of the angle between the two steps with kStraight. Repeated points give a
// zero length, which counts as straight and avoids dividing by zero.
bool Turns(Vector2 before, Vector2 at, Vector2 after) {
  const Vector2 in = at - before;
  const Vector2 out = after - at;
  const float lengths = in.magnitude() * out.magnitude();
  return lengths > 0.0f && Vector2::Dot(in, out) / lengths < kStraight;
}

}  // namespace

// Refills _samples, which Band and Dashes then read, so it must run before them for each spline.
float RoadPainter::Sample(const spline::SplineContainer& road, int index, const engine::Camera& camera) {
  _samples.clear();
  const float length = road.CalculateLength(index);
  // A 5.1 unit road gets 26 segments. A 0.5 unit one would get 3 and is raised to 8, so short
  // curves stay round, while 4096 caps very long ones.
  const int segments = std::clamp(static_cast<int>(std::ceil(length / kStep)), 8, 4096);
  for (int step = 0; step <= segments; ++step) {
    const Vector3 screen = camera.WorldToScreenPoint(
        road.EvaluatePosition(index, static_cast<float>(step) / static_cast<float>(segments)));
    // Stops rather than skips, since a later visible sample would otherwise be joined to the last
    // one by a straight stroke across the unseen stretch.
    if (screen.z < camera.nearClipPlane) break;
    _samples.emplace_back(screen.x, screen.y);
  }
  // The scale is measured once, at the road's start, as the pixels covered by one unit along the
  // camera's right. The whole spline is drawn with that one scale.
  const Vector3 start = road.EvaluatePosition(index, 0.0f);
  const Vector3 near = camera.WorldToScreenPoint(start);
  const Vector3 aside = camera.WorldToScreenPoint(start + camera.transform()->right());
  return Vector2::Distance(Vector2(near.x, near.y), Vector2(aside.x, aside.y));
}

// Draws one stroke for each straight run of samples instead of one for each sample pair, starting
// a new run where Turns reports a bend.
void RoadPainter::Band(float widthPixels, engine::Color color) {
  if (_samples.size() < 2) return;
  std::size_t runStart = 0;
  for (std::size_t i = 1; i < _samples.size(); ++i) {
    // The last sample always closes the run, and testing it first keeps the read of _samples[i +
    // 1] in range.
    const bool last = i + 1 == _samples.size();
    if (!last && !Turns(_samples[i - 1], _samples[i], _samples[i + 1])) continue;
    _painter.Line(_samples[runStart], _samples[i], widthPixels, color);
    // Two strokes meeting at an angle leave a notch on the outer side; a disc as wide as the band
    // fills it and rounds the corner.
    if (!last) _painter.Disc(_samples[i], widthPixels * 0.5f, color);
    runStart = i;
  }
}

// The pattern is measured from the road's start, not from each segment, so dashes run on evenly
// across sample points.
void RoadPainter::Dashes(float onPixels, float offPixels, float widthPixels) {
  const float period = onPixels + offPixels;
  if (period <= 0.0f) return;
  float along = 0.0f;  // pixels from the road's start to the current sample
  for (std::size_t i = 1; i < _samples.size(); ++i) {
    const Vector2 from = _samples[i - 1];
    const Vector2 to = _samples[i];
    const float length = Vector2::Distance(from, to);
    if (length <= 0.0f) continue;
    // Each dash that overlaps this segment, clipped to it.
    for (float dash = std::floor(along / period) * period; dash < along + length; dash += period) {
      // With dashes of 35 and gaps of 30 pixels, a segment from 60 to 100 first meets the dash at
      // 0, which ends at 35 and is dropped, then the one at 65, drawn from 65 to 100.
      const float begin = std::max(dash, along);
      const float end = std::min(dash + onPixels, along + length);
      if (end > begin)
        _painter.Line(Vector2::Lerp(from, to, (begin - along) / length),
                      Vector2::Lerp(from, to, (end - along) / length), widthPixels, kMarkingColor);
    }
    along += length;
  }
}

void RoadPainter::DrawBoard(const spline::SplineContainer& road, const engine::Camera& camera) {
  for (int index = 0; index < road.SplineCount(); ++index) {
    const std::vector<spline::BezierKnot>& knots = road.GetSpline(index).Knots();
    if (knots.size() < 4) continue;
    // The search starts at the second knot, as the first would match itself. Knots after the
    // closing one stay out of the box, and a road that never returns gets no board.
    const auto loopEnd = std::find_if(knots.begin() + 1, knots.end(), [&](const spline::BezierKnot& knot) {
      return Vector3::Distance(knot.Position, knots.front().Position) < 1e-3f;
    });
    if (loopEnd == knots.end()) continue;
    Vector3 low = knots.front().Position;
    Vector3 high = low;
    for (auto knot = knots.begin(); knot != loopEnd; ++knot) {
      low = Vector3::Min(low, knot->Position);
      high = Vector3::Max(high, knot->Position);
    }
    const engine::Transform& placement = *road.transform();
    // Takes corners in the road's own space, at the height of the lowest knot. If one corner is
    // nearer than the near plane the whole quad is left out; the return leaves only this lambda.
    const auto drawCell = [&](float x0, float z0, float x1, float z1, engine::Color color) {
      const Vector3 corners[] = {{x0, low.y, z0}, {x1, low.y, z0}, {x1, low.y, z1}, {x0, low.y, z1}};
      _points.clear();
      for (const Vector3& corner : corners) {
        const Vector3 screen = camera.WorldToScreenPoint(placement.TransformPoint(corner));
        if (screen.z < camera.nearClipPlane) return;
        _points.emplace_back(screen.x, screen.y);
      }
      _painter.FillConvex(_points, color);
    };
    drawCell(low.x, low.z, high.x, high.z, kBoardColor);
    // Rounding up keeps a partial last column: a board 2.0 wide has 2.5 cells, so 3 columns, the
    // last trimmed below to run from 1.6 to 2.0.
    const int columns = static_cast<int>(std::ceil((high.x - low.x) / kCellSide));
    const int rows = static_cast<int>(std::ceil((high.z - low.z) / kCellSide));
    for (int row = 0; row < rows; ++row) {
      // Odd rows start one cell later, which makes the checker pattern; the skipped cells show the
      // board colour beneath.
      for (int column = row % 2; column < columns; column += 2) {
        const float x = low.x + static_cast<float>(column) * kCellSide;
        const float z = low.z + static_cast<float>(row) * kCellSide;
        drawCell(x, z, std::min(x + kCellSide, high.x), std::min(z + kCellSide, high.z), kCellColor);
      }
    }
  }
}

void RoadPainter::DrawRoad(const spline::SplineContainer& road, const engine::Camera& camera) {
  for (int index = 0; index < road.SplineCount(); ++index) {
    if (road.GetSpline(index).Count() < 2) continue;
    const float unit = Sample(road, index, camera);
    // Painted from widest to narrowest: 1.3 units of kerb, then 1.1 of asphalt on top, leaving 0.1
    // showing on each side. The dashes come last and stay at least 1.5 pixels wide.
    Band((kRoadWidth + 2.0f * kKerbWidth) * unit, kKerbColor);
    Band(kRoadWidth * unit, kAsphaltColor);
    Dashes(kDash * unit, kGap * unit, std::max(kLineWidth * unit, 1.5f));
  }
}

}  // namespace tovan::host
