// TovanVibration: vibrates the device under the player's vibration switch.
#pragma once

namespace tovan::TovanVibration {

/// Vibrates for `milliseconds` when it is above 0, the player's vibration switch is on and the device has a
/// vibrator; nothing otherwise.
void Vibration(int milliseconds);

}  // namespace tovan::TovanVibration
