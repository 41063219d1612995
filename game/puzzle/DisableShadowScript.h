// DisableShadowScript: a sample button that turns shadow casting off on every mesh renderer of the scene, to see
// what the shadows cost on a device.
#pragma once

#include "platform/engine/Component.h"

namespace Mobrix {

class DisableShadowScript : public engine::Behaviour {
 public:
  TOVAN_TYPE(DisableShadowScript, engine::Behaviour)

  /// Every active mesh renderer of the loaded scenes, and of the objects kept across loads, stops casting shadows.
  static void DisableShadows();

 protected:
  /// Listens to the click of the button on its own object.
  void Start() override;
};

}  // namespace Mobrix
