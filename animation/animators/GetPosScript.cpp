/*
 * Resolves a place each time it is asked for, through the current screen space or the current game
 * controller. Nothing is cached, so a change of screen shows in the next call. GetAnchorPos builds
 * on the virtual GetWorldPos, so both subclasses share its canvas conversion.
 */
#include "animation/animators/GetPosScript.h"

#include <stdexcept>

#include "animation/base/IGameValues.h"
#include "common/extensions/PositionExtensions.h"
#include "platform/core/EnumTable.h"
#include "platform/engine/ui/RectTransform.h"
#include "widgets/screen/IScreenSpace.h"

namespace tovan {

engine::Vector2 GetPosScript::GetAnchorPos() { return FrameworkExtensions::WorldToPositionInCanvas(GetWorldPos()); }

engine::Transform* GetPosLocationScript::GetRectTransformTarget() {
  IScreenSpace* screens = IScreenSpace::Current();
  return screens ? screens->GetLocation(location) : nullptr;
}

engine::Vector3 GetPosLocationScript::GetWorldPos() {
  engine::Transform* target = GetRectTransformTarget();
  // A null target has two causes, no current screen space or no such location in it, and both end
  // in this error.
  if (!target) throw std::out_of_range("no screen location " + engine::EnumName(location));
  return target->position();
}

engine::Transform* GetPosScriptGameLocation::GetRectTransformTarget() {
  IGameValues* controller = IGameValues::Current();
  return controller ? controller->GetGameLocationEnum(location) : nullptr;
}

engine::Vector3 GetPosScriptGameLocation::GetWorldPos() {
  IGameValues* controller = IGameValues::Current();
  return controller ? controller->GetWorldPos(location) : engine::Vector3::zero();
}

}  // namespace tovan
