// MoveTarget: where a move channel record sends an object, for a plain transform and for a UI rectangle.
#pragma once

#include "animation/base/RxAnimatorChannels.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/math/Vector3.h"

namespace tovan::MoveTarget {

/// The end position of `move` for `target` (local or world space; z is 0 but for AddPosition). A missing location
/// logs "not found location" and gives the zero vector; a type outside the table is a std::out_of_range.
engine::Vector3 GetTarget(const RxAnimatorMove& move, const engine::Transform& target, bool local,
                          engine::Vector3 startPos);
/// The same for a UI rectangle, except that a location is expressed in the local space of the rectangle's parent
/// and offset by the value.
engine::Vector3 GetTargetRt(const RxAnimatorMove& move, const engine::ui::RectTransform& rt, bool local,
                            engine::Vector3 startPos);

}  // namespace tovan::MoveTarget
