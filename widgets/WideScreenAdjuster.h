// WideScreenAdjuster: on screens wider than a ratio (tablets), keeps an element at its phone aspect and scales it
// by the screen's aspect.
#pragma once

#include "platform/engine/Component.h"

namespace tovan {

class WideScreenAdjuster : public engine::Behaviour {
 public:
  TOVAN_TYPE(WideScreenAdjuster, engine::Behaviour)

  /// Width over height above which the element is adjusted.
  float Ratio = 0.65f;
  /// The aspect the element keeps.
  float Default = 0.5625f;

  void SetPos();
  /// Stretches the element over its parent.
  void FitParent();

 protected:
  void Awake() override { SetPos(); }
};

}  // namespace tovan
