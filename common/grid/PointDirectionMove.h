// PointDirectionMove: the path of a mover through one square road tile, from the tile's cell and the sides its
// path uses: a half path from the centre to one edge, a straight across, or a curved corner.
#pragma once

#include <array>

#include "common/grid/Point.h"
#include "common/grid/PointDirection.h"
#include "platform/core/EnumTable.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace tovan {

///   Top       Horizontal    TopRight (not reversed: from the top edge, curving to the right edge)
///   +-^-+     +---+         +-.-+
///   | | |     >--->         |  \|
///   | o |     |   |         |   >
///   +---+     +---+         +---+
class PointDirectionMove {
 public:
  enum class DirectionType : int { NONE = 0, HALF = 1, STRAIGHT = 2, TURN = 3, UNDEFINED = 4 };

  /// The kind of path of each side mask.
  static constexpr std::array<DirectionType, 16> DirectionTypePerBitmask{
      DirectionType::NONE, DirectionType::HALF,      DirectionType::HALF,      DirectionType::TURN,
      DirectionType::HALF, DirectionType::STRAIGHT,  DirectionType::TURN,      DirectionType::NONE,
      DirectionType::HALF, DirectionType::TURN,      DirectionType::STRAIGHT,  DirectionType::UNDEFINED,
      DirectionType::TURN, DirectionType::UNDEFINED, DirectionType::UNDEFINED, DirectionType::UNDEFINED};
  /// The speed factor of side masks 0-12; GetSpeedRate gives the same from the path kind.
  static constexpr std::array<float, 13> SpeedRate{1.0f, 0.5f, 0.5f, 0.9f, 0.5f, 1.0f, 0.9f,
                                                   1.0f, 0.5f, 0.9f, 1.0f, 1.0f, 0.9f};
  static constexpr float DefaultCurveAnchorRate = -0.05f;

  /// The tile's cell.
  tovan::Point Point;
  /// The sides the path uses.
  PointDirection Direction = PointDirection::None;
  /// Run the path from its end to its start.
  bool Reverse = false;

  PointDirectionMove(const tovan::Point& point, PointDirection direction, bool reverse = false,
                     float curveAnchorRate = DefaultCurveAnchorRate);

  /// Stores the values and computes the path. The tile's centre is the cell's default position (GetPos());
  /// `curveAnchorRate` moves a corner's control point, in units of the cell size.
  void Set(const tovan::Point& point, PointDirection direction, bool reverse = false,
           float curveAnchorRate = DefaultCurveAnchorRate);
  /// The point at `interval` (0 to 1) along the path, z = 0; (0, 0, 0) for a direction that makes no path
  /// (None, 7, 11 and above 12).
  engine::Vector3 GetPos(float interval) const;
  /// Quadratic Bezier with `t` clamped to [0, 1].
  static engine::Vector2 Bezier(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, float t);
  /// 0.5 for a half path, 0.9 for a corner, 1 otherwise.
  float GetSpeedRate() const;
  PointDirection GetDirection() const { return Direction; }
  bool GetReverse() const { return Reverse; }

  /// The kind of path of a side mask; UNDEFINED above 15.
  static DirectionType TypeOf(PointDirection direction);

 private:
  float _curveAnchorRate = DefaultCurveAnchorRate;
  engine::Vector2 _startPos;
  engine::Vector2 _endPos;
  engine::Vector2 _curvePos;
};

TOVAN_ENUM_NAMES(PointDirectionMove::DirectionType, NONE, HALF, STRAIGHT, TURN, UNDEFINED)

}  // namespace tovan
