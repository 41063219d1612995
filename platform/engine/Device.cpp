// Device: defaults and resets.
#include "platform/engine/Device.h"

namespace engine {

// Also sets the safe area back to the full screen, so a custom one has to be set again after each
// call.
void Screen::SetResolution(int width, int height) {
  _width = width;
  _height = height;
  _safeArea = Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
}

void Screen::Reset() {
  _dpi = 420.0f;
  _refreshRate = 60;
  SetResolution(1080, 1920);
}

void SystemInfo::Reset() {
  _memoryMegabytes = 4096;
  _deviceId = "00000000000000000000000000000000";
}

void Vibrator::Vibrate(int milliseconds) {
  // Without a motor, neither the count nor the last duration changes.
  if (!_present) return;
  ++_count;
  _lastMilliseconds = milliseconds;
}

void Vibrator::Reset() {
  _present = true;
  _count = 0;
  _lastMilliseconds = 0;
}

}  // namespace engine
