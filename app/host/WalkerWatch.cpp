// WalkerWatch: a walker's walk followed ahead leg by leg, sampled frame by frame against a leaving vehicle's box.
#include "app/host/WalkerWatch.h"

#include <algorithm>
#include <cmath>

#include "game/puzzle/BoardGeometry.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/ImpedimentView.h"
#include "game/puzzle/MoveScriptBase.h"
#include "game/puzzle/MySplineAnimate.h"
#include "game/puzzle/VehicleView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tovan::host {
namespace {

using engine::Vector3;

// Time step at which Meets samples a departure; over the 10 second horizon that is about 600
// positions for each walker it follows.
constexpr float kFrame = 1.0f / 60.0f;
/// Room kept between the vehicle and the walker's box, less than the level generator keeps: what it proved
/// passable, this player finds passable.
constexpr float kMargin = 0.15f;
/// The walker's box, a little roomier than her collider.
constexpr float kWalkerHalf = 0.3f;
/// No departure takes longer to cross a board.
constexpr float kHorizon = 10.0f;
// Tolerance in world units for standing on a leg, used both sideways and past either end.
constexpr float kOnPath = 0.01f;

/// The walk's legs as the walker takes them: 0 to 1, ..., to n - 1, back to n - 2, ..., to 0, and again.
std::size_t LegCount(const std::vector<Vector3>& path) { return 2 * (path.size() - 1); }
// With four points the six legs start at points 0, 1, 2, 3, 2, 1: leg 4 is past the turn, so it
// starts at 2 * 3 - 4 = 2.
std::size_t LegStart(const std::vector<Vector3>& path, std::size_t leg) {
  const std::size_t last = path.size() - 1;
  return leg < last ? leg : 2 * last - leg;
}
// The modulo closes the round: with four points, leg 5 ends where leg 0 starts, at point 0.
std::size_t LegEnd(const std::vector<Vector3>& path, std::size_t leg) {
  return LegStart(path, (leg + 1) % LegCount(path));
}

// Length on the ground plane; height is ignored.
float Flat(const Vector3& v) { return std::hypot(v.x, v.z); }

/// The leg the walker is on, and how far along it she is (0 to 1); she faces its end from its start on.
bool FindLeg(const Mobrix::MoveScriptLady& walker, std::size_t& leg, float& along) {
  const std::vector<Vector3>& path = walker.Path;
  const Vector3 at = walker.transform()->position();
  const Vector3 facing = walker.transform()->forward();
  for (leg = 0; leg < LegCount(path); ++leg) {
    const Vector3 a = path[LegStart(path, leg)];
    const Vector3 d = path[LegEnd(path, leg)] - a;
    const float length = Flat(d);
    // The way out and the way back share the same ground, so the sign of the dot product with her
    // facing tells them apart. Legs without length are skipped, as the divisions below need one.
    if (length < 1e-5f || facing.x * d.x + facing.z * d.z <= 0.0f) continue;
    along = ((at.x - a.x) * d.x + (at.z - a.z) * d.z) / (length * length);
    // The cross product divided by the leg's length is her distance sideways from its line.
    const float off = std::abs((at.x - a.x) * d.z - (at.z - a.z) * d.x) / length;
    // `along` is a fraction, so the tolerance is divided by the length; the result may lie
    // slightly below 0 or above 1.
    if (off < kOnPath && along > -kOnPath / length && along < 1.0f + kOnPath / length) return true;
  }
  return false;
}

bool Overlaps(const Vector3& centre, const Vector3& half, const Vector3& walker) {
  return std::abs(centre.x - walker.x) < half.x + kWalkerHalf && std::abs(centre.z - walker.z) < half.z + kWalkerHalf;
}

/// Whether the box swept along `velocity` over the horizon crosses the box around the whole route.
bool CrossesRoute(const std::vector<Vector3>& path, const Vector3& from, const Vector3& half, const Vector3& velocity) {
  if (path.empty()) return false;
  // The sweep starts at once and ignores the drag, which only shortens the distance covered, so
  // this quick test never rules out a meeting that the sampling would find.
  const Vector3 to = from + velocity * kHorizon;
  float x0 = path[0].x, x1 = path[0].x, z0 = path[0].z, z1 = path[0].z;
  for (const Vector3& point : path) {
    x0 = std::min(x0, point.x);
    x1 = std::max(x1, point.x);
    z0 = std::min(z0, point.z);
    z1 = std::max(z1, point.z);
  }
  const float reachX = half.x + kWalkerHalf, reachZ = half.z + kWalkerHalf;
  return std::min(from.x, to.x) - reachX < x1 && x0 < std::max(from.x, to.x) + reachX &&
         std::min(from.z, to.z) - reachZ < z1 && z0 < std::max(from.z, to.z) + reachZ;
}

}  // namespace

Vector3 WalkerWatch::Ahead(const Mobrix::MoveScriptLady& walker, float seconds, float pauseLeft) {
  const std::vector<Vector3>& path = walker.Path;
  std::size_t leg = 0;
  float along = 0.0f;
  // The size test must come first, because LegCount would wrap around on an empty path. A walker
  // who cannot be placed on her route is taken to stay where she is.
  if (path.size() < 2 || walker.speed <= 0.0f || !FindLeg(walker, leg, along)) return walker.transform()->position();
  // At a leg's end she is at the next leg's start, about to pause.
  if (along >= 1.0f - 1e-3f) {
    leg = (leg + 1) % LegCount(path);
    along = 0.0f;
  }
  // The rest of a pause counts only at a leg's start; in mid-leg she is already walking.
  float left = seconds - (along <= 1e-3f ? pauseLeft : 0.0f);
  while (true) {
    const Vector3 a = path[LegStart(path, leg)];
    const Vector3 b = path[LegEnd(path, leg)];
    const float walking = Flat(b - a) * (1.0f - along) / walker.speed;
    const Vector3 from = a + (b - a) * along;
    // With speed 1, delay 1, legs of length 2 and her halfway along, 2.5 seconds ahead go 1 to
    // walking and 1 to the pause; the remaining 0.5 puts her a quarter along the next leg.
    if (left < walking) return left <= 0.0f ? from : from + (b - from) * (left / walking);
    left -= walking + walker.delay;
    leg = (leg + 1) % LegCount(path);
    along = 0.0f;
    // The time ran out during the pause, so she is standing at the leg's end.
    if (left < 0.0f) return b;
  }
}

bool WalkerWatch::Meets(const Mobrix::MoveScriptLady& walker, Vector3 from, Vector3 half, Vector3 velocity,
                        float dragSeconds) const {
  if (!CrossesRoute(walker.Path, from, half, velocity)) return false;
  // Clamped because she may have stood longer than her delay.
  const float pauseLeft = std::max(0.0f, walker.delay - Standing(walker));
  for (float t = 0.0f; t < kHorizon; t += kFrame) {
    // The vehicle holds its place until the drag is through, while the walker moves from the first
    // sample on.
    if (Overlaps(from + velocity * std::max(0.0f, t - dragSeconds), half, Ahead(walker, t, pauseLeft))) return true;
  }
  return false;
}

float WalkerWatch::Standing(const Mobrix::MoveScriptLady& walker) const {
  for (const Seen& seen : _seen)
    if (seen.walker == &walker) return seen.standing;
  // A walker not yet observed counts as having just stopped, with her whole pause ahead.
  return 0.0f;
}

void WalkerWatch::Observe(const Mobrix::GameController& controller, float frameSeconds) {
  for (const engine::Ref<Mobrix::ObjectView>& object : controller.AllObjects()) {
    const auto* obstacle = dynamic_cast<const Mobrix::ImpedimentView*>(object.Get());
    const auto* walker =
        obstacle ? dynamic_cast<const Mobrix::MoveScriptLady*>(obstacle->moveScriptBase.Get()) : nullptr;
    if (!walker) continue;
    auto seen = std::find_if(_seen.begin(), _seen.end(), [&](const Seen& s) { return s.walker == walker; });
    if (seen == _seen.end()) seen = _seen.insert(_seen.end(), Seen{walker, walker->transform()->position(), 0.0f});
    const Vector3 at = walker->transform()->position();
    // Compared before `at` is overwritten. A move under 0.0001 units counts as standing; any
    // larger one restarts the count.
    seen->standing = (at - seen->at).sqrMagnitude() < 1e-8f ? seen->standing + frameSeconds : 0.0f;
    seen->at = at;
  }
}

bool WalkerWatch::Clear(const Mobrix::GameController& controller, const Mobrix::VehicleView& vehicle, int direction,
                        float dragSeconds) const {
  const Vector3 heading = Mobrix::VehicleView::GetVector(Mobrix::BoardGeometry::FromBaseDirection(direction));
  // The vehicle is taken to run at its top speed from the first moment; without an animation it is
  // tested where it stands.
  const float speed = vehicle.splineAnimate ? vehicle.splineAnimate->MaxSpeed() : 0.0f;
  const bool alongZ = vehicle.descriptor.direction % 2 == 0;
  const float width = vehicle.CollSize.x / 2.0f + kMargin;
  const float length = vehicle.CollSize.y / 2.0f + kMargin;
  // CollSize holds width and length, so the half sizes swap with the axis: 1 by 2 gives (0.65, 0,
  // 1.15) along z and (1.15, 0, 0.65) along x.
  const Vector3 half = alongZ ? Vector3(width, 0.0f, length) : Vector3(length, 0.0f, width);
  for (const engine::Ref<Mobrix::ObjectView>& object : controller.AllObjects()) {
    const auto* obstacle = dynamic_cast<const Mobrix::ImpedimentView*>(object.Get());
    if (!obstacle || !obstacle->gameObject()->activeInHierarchy()) continue;
    const auto* walker = dynamic_cast<const Mobrix::MoveScriptLady*>(obstacle->moveScriptBase.Get());
    if (walker && Meets(*walker, vehicle.transform()->position(), half, heading * speed, dragSeconds)) {
      return false;
    }
  }
  return true;
}

std::optional<tovan::IntInt> WalkerWatch::WayOut(const Mobrix::GameController& controller, float dragSeconds) const {
  const std::vector<engine::Ref<Mobrix::VehicleView>>& vehicles = controller.ActiveVehicleViews();
  for (std::size_t i = 0; i < vehicles.size(); ++i) {
    Mobrix::VehicleView* vehicle = vehicles[i].Get();
    for (int direction = 0; vehicle && direction < 4; ++direction) {
      // Equal parity means the same axis: a vehicle facing 3 is tried toward 1 and 3. The walker
      // sampling runs last, only for departures the game allows.
      if (direction % 2 != vehicle->descriptor.direction % 2 ||
          !vehicle->CheckDepartable(Mobrix::BoardGeometry::FromBaseDirection(direction)) ||
          !Clear(controller, *vehicle, direction, dragSeconds))
        continue;
      // The index counts null entries too, so it fits ActiveVehicleViews only while that list is
      // unchanged.
      return tovan::IntInt(static_cast<int>(i), direction);
    }
  }
  return std::nullopt;
}

}  // namespace tovan::host
