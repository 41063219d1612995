/*
 * Reduces a cell and a side mask to a start, an end and a curve control point, then evaluates
 * positions along them. The constructor hands over to Set, which alone computes the points; GetPos
 * picks a line or a curve from the kind of path. Direction and Reverse are public and read on each
 * GetPos call while the points stay as they were, so a new cell or direction has to go through
 * Set.
 */
#include "common/grid/PointDirectionMove.h"

#include <cstddef>

#include "platform/math/Mathf.h"

namespace tovan {

PointDirectionMove::PointDirectionMove(const tovan::Point& point, PointDirection direction, bool reverse,
                                       float curveAnchorRate) {
  Set(point, direction, reverse, curveAnchorRate);
}

void PointDirectionMove::Set(const tovan::Point& point, PointDirection direction, bool reverse, float curveAnchorRate) {
  Point = point.Clone();
  Direction = direction;
  Reverse = reverse;
  _curveAnchorRate = curveAnchorRate;

  const engine::Vector2 c = point.GetPos();
  const float half = tovan::Point::PointSize / 2.0f;
  // With a size of 1 and the rate -0.05, the TopRight control point lies at (-0.05, -0.05) from
  // the centre, which puts the curve's midpoint at (0.1, 0.1) instead of (0.125, 0.125).
  const float anchor = tovan::Point::PointSize * curveAnchorRate;
  const engine::Vector2 top = c + engine::Vector2(0.0f, half);
  const engine::Vector2 bottom = c + engine::Vector2(0.0f, -half);
  const engine::Vector2 right = c + engine::Vector2(half, 0.0f);
  const engine::Vector2 left = c + engine::Vector2(-half, 0.0f);
  auto path = [this](engine::Vector2 start, engine::Vector2 end, engine::Vector2 control) {
    _startPos = start;
    _endPos = end;
    _curvePos = control;
  };
  // A mask with no case below keeps the start and end of the previous Set. GetPos reads neither
  // for it, because TypeOf gives NONE or UNDEFINED for exactly those masks.
  _curvePos = c;
  switch (direction) {
    case PointDirection::Top:
      path(c, top, c);
      break;
    case PointDirection::Bottom:
      path(c, bottom, c);
      break;
    case PointDirection::Right:
      path(c, right, c);
      break;
    case PointDirection::Left:
      path(c, left, c);
      break;
    case PointDirection::Horizontal:
      path(left, right, c);
      break;
    case PointDirection::Vertical:
      path(bottom, top, c);
      break;
    case PointDirection::TopRight:
      path(top, right, c + engine::Vector2(anchor, anchor));
      break;
    case PointDirection::TopLeft:
      path(top, left, c + engine::Vector2(-anchor, anchor));
      break;
    case PointDirection::BottomRight:
      path(bottom, right, c + engine::Vector2(anchor, -anchor));
      break;
    case PointDirection::BottomLeft:
      path(bottom, left, c + engine::Vector2(-anchor, -anchor));
      break;
    default:
      break;
  }
}

PointDirectionMove::DirectionType PointDirectionMove::TypeOf(PointDirection direction) {
  const auto mask = static_cast<std::size_t>(direction);
  return mask < DirectionTypePerBitmask.size() ? DirectionTypePerBitmask[mask] : DirectionType::UNDEFINED;
}

engine::Vector3 PointDirectionMove::GetPos(float interval) const {
  const float t = Reverse ? 1.0f - interval : interval;
  switch (TypeOf(Direction)) {
    case DirectionType::HALF:
    case DirectionType::STRAIGHT:
      return engine::Vector2::Lerp(_startPos, _endPos, t);
    case DirectionType::TURN:
      return Bezier(_startPos, _curvePos, _endPos, t);
    default:
      return engine::Vector3::zero();
  }
}

// Interpolates twice: a = (0, 0.5), b = (0, 0), c = (0.5, 0) and t = 0.5 give p = (0, 0.25), q =
// (0.25, 0) and the result (0.125, 0.125).
engine::Vector2 PointDirectionMove::Bezier(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, float t) {
  t = engine::Mathf::Clamp01(t);
  const engine::Vector2 p = a + (b - a) * t;
  const engine::Vector2 q = b + (c - b) * t;
  return p + (q - p) * t;
}

float PointDirectionMove::GetSpeedRate() const {
  switch (TypeOf(Direction)) {
    case DirectionType::HALF:
      return 0.5f;
    case DirectionType::TURN:
      return 0.9f;
    default:
      return 1.0f;
  }
}

}  // namespace tovan
