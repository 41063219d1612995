// TovanVibration: the vibration gate.
#include "kernel/audio/TovanVibration.h"

#include "kernel/data/ReactivePlayerData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Device.h"

namespace tovan::TovanVibration {

// Tests the duration first, so that 0 or less returns before the player's switch or the device is
// consulted.
void Vibration(int milliseconds) {
  if (milliseconds <= 0) return;
  if (!BaseFrameworkView::PlayerData().isVibrationEnable.BoolValue() || !engine::Vibrator::hasVibrator()) return;
  engine::Vibrator::Vibrate(milliseconds);
}

}  // namespace tovan::TovanVibration
