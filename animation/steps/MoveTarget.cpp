// MoveTarget: the move types resolved against the current screen's locations.
#include "animation/steps/MoveTarget.h"

#include <stdexcept>
#include <string>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/core/Log.h"
#include "widgets/screen/IScreenSpace.h"
#include "widgets/screen/LocationManager.h"

namespace tovan::MoveTarget {

namespace {

// Turns a move record into an end position. Both public functions try the shared cases first and
// differ in how they look up a named location: one reads the location's own position, the other
// asks the manager for a place relative to the rectangle's parent.
engine::Vector3 Flat(engine::Vector3 position) { return {position.x, position.y, 0.0f}; }

engine::Vector3 Current(const engine::Transform& target, bool local) {
  return Flat(local ? target.localPosition() : target.position());
}

// The zero vector is returned as a usable result, so a caller goes on and moves to the origin.
engine::Vector3 NotFound() {
  engine::Debug::LogError("not found location");
  return {};
}

/// The types both kinds of object resolve alike; false for LocationManager, which each resolves its own way.
bool Common(const RxAnimatorMove& move, const engine::Transform& target, bool local, engine::Vector3 startPos,
            engine::Vector3& result) {
  switch (move.type) {
    case AnimatorMoveType::SpecificPosition:
      result = Flat(move.value);
      return true;
    case AnimatorMoveType::ParentPosition:
      // In local space the parent's origin is zero; without a parent the world origin stands in.
      result = (local || !target.parent()) ? engine::Vector3{} : Flat(target.parent()->position());
      return true;
    case AnimatorMoveType::CurrentPosition:
      result = Current(target, local);
      return true;
    case AnimatorMoveType::AddPosition:
      // Counts from the given start, not the present position, so repeated plays do not add up:
      // start (10, 0, 2) plus (5, 0, 0) is (15, 0, 2) each time. The z is kept.
      result = startPos + move.value;
      return true;
    case AnimatorMoveType::LocationManager:
      return false;
  }
  throw std::out_of_range("move type " + std::to_string(static_cast<int>(move.type)));
}

}  // namespace

engine::Vector3 GetTarget(const RxAnimatorMove& move, const engine::Transform& target, bool local,
                          engine::Vector3 startPos) {
  engine::Vector3 result;
  if (Common(move, target, local, startPos, result)) return result;
  IScreenSpace* screens = IScreenSpace::Current();
  engine::ui::RectTransform* location = screens ? screens->GetLocation(move.locationEnum) : nullptr;
  return location ? Current(*location, local) : NotFound();
}

engine::Vector3 GetTargetRt(const RxAnimatorMove& move, const engine::ui::RectTransform& rt, bool local,
                            engine::Vector3 startPos) {
  engine::Vector3 result;
  if (Common(move, rt, local, startPos, result)) return result;
  IScreenSpace* screens = IScreenSpace::Current();
  LocationManager* manager = screens ? screens->GetLocationManager() : nullptr;
  // Everything the conversion below needs is tested first, including the parent it dereferences.
  if (!manager || !rt.parent() || !manager->GetLocation(move.locationEnum)) return NotFound();
  return manager->GetRelativeLocalPosition(move.locationEnum, *rt.parent()) + move.value;
}

}  // namespace tovan::MoveTarget
