// FadeScript: a glow that pulses an image's alpha back and forth between two values, pausing at each end; it starts
// from transparent on every enable.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Image.h"
#include "platform/math/Vector2.h"

namespace tovan {

class FadeScript : public engine::Behaviour {
 public:
  TOVAN_TYPE(FadeScript, engine::Behaviour)

  engine::Ref<engine::ui::Image> img;
  /// Seconds of real time before the first pass.
  float delay = 0.0f;
  /// Seconds of game time of one pass; 0 or less stops after the delay.
  float time = 1.0f;
  /// Alpha at the start and at the end of a forward pass.
  engine::Vector2 fromTo{0.1f, 1.0f};
  /// Seconds of real time of the pause after a forward (x) and a backward (y) pass.
  engine::Vector2 delayEach{0.2f, 0.2f};

 protected:
  void OnEnable() override;

 private:
  engine::Routine Pulse();
};

}  // namespace tovan
