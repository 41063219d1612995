// WalkerWatch: what a careful player sees of the board's walkers: where each can be over the next seconds, and so
// whether a vehicle sent now gets through clear of them.
#pragma once

#include <optional>
#include <vector>

#include "model/ValueRecords.h"
#include "platform/math/Vector3.h"

namespace Mobrix {
class GameController;
class MoveScriptLady;
class VehicleView;
}  // namespace Mobrix

namespace tovan::host {

class WalkerWatch {
 public:
  /// The headless player's drag: three frames at 60 Hz from the press until the vehicle moves.
  static constexpr float kDragSeconds = 3.0f / 60.0f;

  /// Notes where each walker of `controller`'s board stands after a frame of `frameSeconds`: how long she has stood
  /// tells how much of her pause is left.
  void Observe(const Mobrix::GameController& controller, float frameSeconds);
  /// The first way out in the hint's order (vehicles in turn, Top, Right, Bottom, Left on each one's axis) that
  /// keeps clear of the walkers: the vehicle's index among the active ones and the base direction. None while the
  /// walkers are about to cross every way out: a careful player waits for them.
  std::optional<tovan::IntInt> WayOut(const Mobrix::GameController& controller, float dragSeconds = kDragSeconds) const;

 private:
  struct Seen {
    const Mobrix::MoveScriptLady* walker = nullptr;
    engine::Vector3 at;
    float standing = 0.0f;
  };

  /// Whether `vehicle`, dragged toward base direction `direction` (0 Top .. 3 Left) now and moving `dragSeconds`
  /// later, keeps clear of every walker of `controller`'s board until it has passed all their routes.
  bool Clear(const Mobrix::GameController& controller, const Mobrix::VehicleView& vehicle, int direction,
             float dragSeconds) const;
  /// How long `walker` has stood where she is.
  float Standing(const Mobrix::MoveScriptLady& walker) const;
  /// Whether the vehicle box (centre `from`, half size `half`, moving along `velocity` once the drag is through,
  /// `dragSeconds` from now) meets `walker` at some moment while it crosses her route.
  bool Meets(const Mobrix::MoveScriptLady& walker, engine::Vector3 from, engine::Vector3 half, engine::Vector3 velocity,
             float dragSeconds) const;
  /// Where `walker` will be `seconds` from now, when the pause she may be in ends after `pauseLeft` seconds.
  static engine::Vector3 Ahead(const Mobrix::MoveScriptLady& walker, float seconds, float pauseLeft);

  /// One entry per walker seen, kept from board to board (pooled walkers come back).
  std::vector<Seen> _seen;
};

}  // namespace tovan::host
