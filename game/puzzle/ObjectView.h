// ObjectView: the base of every board object: placement from a level item, colour, hit reaction, and reading the
// item back from the scene.
#pragma once

#include <string>
#include <vector>

#include "common/grid/PointDirection.h"
#include "game/puzzle/CurrentGameView.h"
#include "game/puzzle/ObjectKey.h"
#include "platform/engine/Ref.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/math/Vector2.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {
class DirectionHitScriptBase;
}

namespace Mobrix {

class ObjectView : public CurrentGameView {
 public:
  TOVAN_TYPE(ObjectView, CurrentGameView)

  /// The template's identity; the board's pools are looked up by it.
  ObjectKey key;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<engine::Rigidbody> rigid;
  /// The hit reaction; may be absent.
  engine::Ref<tovan::DirectionHitScriptBase> directionHitScript;
  /// Left out when a level is read back from the scene.
  bool ignore = false;
  std::vector<engine::Ref<tovan::IndexBindingScript>> colorBindings;
  /// The level item shown.
  ObjectDescriptor descriptor;
  /// The footprint.
  engine::Ref<engine::BoxCollider> coll;
  /// The collider's size along its local x (width) and local z (length), recorded at registration.
  engine::Vector2 CollSize;
  /// Facing, from the item's direction.
  tovan::PointDirection pointDirection = tovan::PointDirection::Top;

  /// Placed at (snapDistance * col, 0, snapDistance * row) in the board's space, turned by direction * 90 degrees,
  /// coloured.
  virtual void SetData(const ObjectDescriptor& desc);
  virtual void ChangeColor(int c);
  /// A vehicle moving toward `toPointDirection` ran into this object.
  virtual void GetHitFrom(tovan::PointDirection toPointDirection);
  /// The object as a level item: its cell from its local position, its direction from its world yaw.
  ObjectDescriptor GetDescriptor() const;

  const ObjectKey& Key() const { return key; }
  bool Ignore() const { return ignore; }
  tovan::PointDirection PointDirection() const { return pointDirection; }
  bool IsHorizontal() const { return descriptor.direction == 1 || descriptor.direction == 3; }

  /// The facing of a level item's direction (0 Top, 1 Right, 2 Bottom, 3 Left); any other value is a
  /// std::out_of_range.
  static tovan::PointDirection DirectionOf(int direction);
  /// The item direction of a world yaw in degrees; a hair above the yaw is taken so float noise never turns a
  /// whole quarter into the one below it, while the quotient is still truncated.
  static int DirectionOfYaw(float yawDegrees);

 protected:
  void Register() override;
};

}  // namespace Mobrix
