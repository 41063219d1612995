// IBoardHost: what the board's pooled views ask of the game controller: the board's tuning, bounds, layers and
// roads, cell and route geometry, the road probe, and the reports of crashes, scoring and finished vehicles.
#pragma once

#include <array>
#include <vector>

#include "common/grid/Point.h"
#include "platform/math/Vector3.h"

namespace spline {
class SplineContainer;
}

namespace Mobrix {

class BoardSetup;
class CheckPoint;
class CurrentGameSetting;
class VehicleView;
struct BoardSetting;

class IBoardHost {
 public:
  virtual ~IBoardHost() = default;

  virtual const Mobrix::BoardSetting& BoardSetting() const = 0;
  virtual CurrentGameSetting* CurrentSetting() const = 0;
  virtual BoardSetup& Board() = 0;
  /// The current road's corners: [top z, right x, bottom z, left x].
  virtual const std::array<float, 4>& Bounds() const = 0;
  /// The road of the current level's preset; none without one.
  virtual spline::SplineContainer* SplineContainer() const = 0;
  /// Layers that stop a moving vehicle, and layers that block in the level check.
  virtual int LayerStop() const = 0;
  virtual int LayerBlock() const = 0;
  /// The cell of a board-local position.
  virtual tovan::Point GetPoint(const engine::Vector3& localPosition) const = 0;
  /// The board positions of route `pathIndex` (0-based) of the current level.
  virtual std::vector<engine::Vector3> GetPath(int pathIndex) const = 0;
  /// The road probe of a vehicle about to join the road at `position`.
  virtual CheckPoint CreateCheckPoints(VehicleView& vehicle, const engine::Vector3& position) = 0;

  /// A vehicle ran into a mighty obstacle.
  virtual void OnCrash() = 0;
  /// A vehicle left its lane for the road.
  virtual void Eat(VehicleView& vehicle) = 0;
  /// A vehicle passed the board's check point.
  virtual bool CheckBoardWin(bool force) = 0;
};

}  // namespace Mobrix
