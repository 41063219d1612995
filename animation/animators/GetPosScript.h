// GetPosScript: names a place for a fly to start from or fly to, found when the fly plays: a screen location, or
// a game location the game controller supplies.
#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "widgets/screen/LocationEnum.h"

namespace engine {
class Transform;
}

namespace tovan {

class GetPosScript : public engine::Behaviour {
 public:
  TOVAN_TYPE(GetPosScript, engine::Behaviour)

  virtual engine::Transform* GetRectTransformTarget() = 0;
  virtual engine::Vector3 GetWorldPos() = 0;
  /// GetWorldPos as an anchored position on the screen root's canvas.
  virtual engine::Vector2 GetAnchorPos();
};

/// A named location of the current screen or popup.
class GetPosLocationScript : public GetPosScript {
 public:
  TOVAN_TYPE(GetPosLocationScript, GetPosScript)

  LocationEnum location = LocationEnum::Gold;

  /// None without a screen root or such a location.
  engine::Transform* GetRectTransformTarget() override;
  /// The location's world position; without the location an out-of-range error.
  engine::Vector3 GetWorldPos() override;
};

/// A game location of the game controller.
class GetPosScriptGameLocation : public GetPosScript {
 public:
  TOVAN_TYPE(GetPosScriptGameLocation, GetPosScript)

  int location = 0;

  engine::Transform* GetRectTransformTarget() override;
  /// The game controller's position of the location (zero without a controller); the controller raises an
  /// out-of-range error for a key it does not know.
  engine::Vector3 GetWorldPos() override;
};

}  // namespace tovan
