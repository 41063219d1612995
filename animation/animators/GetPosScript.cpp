#include "animation/animators/GetPosScript.h"

#include <stdexcept>

#include "common/extensions/PositionExtensions.h"
#include "game/framework/BaseGameController.h"
#include "kernel/core/RootView.h"
#include "platform/core/EnumTable.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

engine::Vector2 GetPosScript::GetAnchorPos() { return FrameworkExtensions::WorldToPositionInCanvas(GetWorldPos()); }

engine::Transform* GetPosLocationScript::GetRectTransformTarget() {
  RootView* root = RootView::rootView();
  ScreenRoot* screens = root ? root->screenRoot.Get() : nullptr;
  return screens ? screens->GetLocation(location) : nullptr;
}

engine::Vector3 GetPosLocationScript::GetWorldPos() {
  engine::Transform* target = GetRectTransformTarget();
  if (!target) throw std::out_of_range("no screen location " + engine::EnumName(location));
  return target->position();
}

engine::Transform* GetPosScriptGameLocation::GetRectTransformTarget() {
  RootView* root = RootView::rootView();
  BaseGameController* controller = root ? root->gameController.Get() : nullptr;
  return controller ? controller->GetGameLocationEnum(location) : nullptr;
}

engine::Vector3 GetPosScriptGameLocation::GetWorldPos() {
  RootView* root = RootView::rootView();
  BaseGameController* controller = root ? root->gameController.Get() : nullptr;
  return controller ? controller->GetWorldPos(location) : engine::Vector3::zero();
}

}  // namespace tovan
