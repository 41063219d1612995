/*
 * Places a board object from a level item and reads the item back from the scene. SetData stores
 * the item, then derives facing, position, rotation and colour from it; GetDescriptor reverses
 * this, taking cell and direction from the transform, so an object moved since then reports its
 * new place. Hits are passed on to an optional script.
 */
#include "game/puzzle/ObjectView.h"

#include <array>
#include <stdexcept>

#include "animation/effects/DirectionHitScriptBase.h"
#include "common/extensions/TimingExtensions.h"
#include "common/grid/PointExtension.h"
#include "platform/core/Log.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"

namespace Mobrix {

namespace {
constexpr std::array<tovan::PointDirection, 4> kFacings{tovan::PointDirection::Top, tovan::PointDirection::Right,
                                                        tovan::PointDirection::Bottom, tovan::PointDirection::Left};
}

tovan::PointDirection ObjectView::DirectionOf(int direction) {
  if (direction < 0 || direction >= static_cast<int>(kFacings.size())) throw std::out_of_range("direction");
  return kFacings[static_cast<std::size_t>(direction)];
}

// A yaw of 89.9995 counts as 1 and 270 as 3, while 45 is cut down to 0.
int ObjectView::DirectionOfYaw(float yawDegrees) { return static_cast<int>((yawDegrees + 0.001f) / 90.0f); }

void ObjectView::Register() {
  CurrentGameView::Register();
  // The collider's y size is its height and plays no part in the footprint; without a collider
  // CollSize keeps its value.
  if (coll) CollSize = engine::Vector2(coll->size().x, coll->size().z);
}

void ObjectView::SetData(const ObjectDescriptor& desc) {
  descriptor = desc;
  pointDirection = DirectionOf(desc.direction);
  const float snap = Host()->BoardSetting().snapDistance;
  transform()->SetLocalPosition(engine::Vector3(snap * static_cast<float>(desc.position.col), 0.0f,
                                                snap * static_cast<float>(desc.position.row)));
  transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, static_cast<float>(desc.direction) * 90.0f, 0.0f));
  ChangeColor(desc.color);
}

void ObjectView::ChangeColor(int c) { tovan::TovanExtensions::OnChanged(colorBindings, c); }

void ObjectView::GetHitFrom(tovan::PointDirection toPointDirection) {
  const tovan::PointDirectionBase mover = tovan::PointExtension::ToBaseDirection(toPointDirection);
  // The script is given the opposite of the mover's heading: a mover going Top strikes from the
  // Bottom.
  if (directionHitScript) directionHitScript->Hit(static_cast<int>(tovan::PointExtension::Reverse(mover)));
  engine::Debug::Log((directionHitScript ? directionHitScript->name() : std::string()) + " " + engine::EnumName(mover),
                     this);
}

ObjectDescriptor ObjectView::GetDescriptor() const {
  // Type and key come from the template, but colour and path cannot be read from the transform and
  // are taken from the stored item.
  return ObjectDescriptor(key.type, key.key, descriptor.color, Host()->GetPoint(transform()->localPosition()),
                          DirectionOfYaw(transform()->eulerAngles().y), descriptor.path);
}

}  // namespace Mobrix
