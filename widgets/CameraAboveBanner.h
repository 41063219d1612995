// CameraAboveBanner: keeps what an orthographic camera frames clear of the ad banner at the bottom of the screen.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace engine {
class Camera;
}

namespace tovan {

/// Once a banner has loaded (its height is the ads manager's), the camera's view grows downwards by the banner's
/// share of the screen: what the camera was given to frame keeps its top edge and fills the screen above the
/// banner, shrunk to fit. The framing stays while a banner hides for a moment, so the board does not jump. Whatever
/// moves the camera (its rig's presets and tweens) is taken as the framing to keep clear, each frame.
class CameraAboveBanner : public engine::Behaviour {
 public:
  TOVAN_TYPE(CameraAboveBanner, engine::Behaviour)

  engine::Ref<engine::Camera> camera;

  /// The framing for a banner `bannerPixels` high on a screen `screenPixels` high: the orthographic size and the
  /// shift of the camera along its own down axis, in world units.
  struct Room {
    float size;
    float shiftDown;
  };
  static Room RoomFor(float size, float bannerPixels, float screenPixels);

 protected:
  void LateUpdate() override;

 private:
  /// What the camera was given to frame, and what this component made of it last.
  engine::Vector3 _framedPosition;
  float _framedSize = 0.0f;
  engine::Vector3 _shownPosition;
  float _shownSize = -1.0f;
};

}  // namespace tovan
