// Device: the screen, the hardware facts and the vibrator of the device the game runs on; hosts and tests set them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/math/Rect.h"

namespace engine {

class Screen {
 public:
  /// Size in pixels.
  static int width() { return _width; }
  static int height() { return _height; }
  static void SetResolution(int width, int height);
  static float dpi() { return _dpi; }
  static void SetDpi(float dpi) { _dpi = dpi; }
  /// The part of the screen not covered by notches and bars, in pixels from the bottom-left corner.
  static Rect safeArea() { return _safeArea; }
  static void SetSafeArea(const Rect& area) { _safeArea = area; }
  /// The display's refresh rate in hertz.
  static int refreshRate() { return _refreshRate; }
  static void SetRefreshRate(int hertz) { _refreshRate = hertz; }
  static void Reset();

 private:
  static inline int _width = 1080;
  static inline int _height = 1920;
  static inline float _dpi = 420.0f;
  static inline Rect _safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
  static inline int _refreshRate = 60;
};

class SystemInfo {
 public:
  /// Memory in megabytes.
  static int systemMemorySize() { return _memoryMegabytes; }
  static void SetSystemMemorySize(int megabytes) { _memoryMegabytes = megabytes; }
  static const std::string& deviceModel() { return _model; }
  static const std::string& operatingSystem() { return _operatingSystem; }
  static const std::string& deviceUniqueIdentifier() { return _deviceId; }
  static void SetDeviceUniqueIdentifier(std::string id) { _deviceId = std::move(id); }
  static void Reset();

 private:
  static inline int _memoryMegabytes = 4096;
  static inline std::string _model = "Desktop";
  static inline std::string _operatingSystem = "Linux";
  static inline std::string _deviceId = "00000000000000000000000000000000";
};

/// The haptic motor: calls are counted so tests and hosts can see them.
class Vibrator {
 public:
  static bool hasVibrator() { return _present; }
  static void SetPresent(bool present) { _present = present; }
  /// A vibration of `milliseconds` (0: the device's default short buzz); nothing without a motor.
  static void Vibrate(int milliseconds = 0);
  static int vibrationCount() { return _count; }
  static int lastDurationMilliseconds() { return _lastMilliseconds; }
  static void Reset();

 private:
  static inline bool _present = true;
  static inline int _count = 0;
  static inline int _lastMilliseconds = 0;
};

}  // namespace engine
