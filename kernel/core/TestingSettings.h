// TestingSettings: developer switches that pause into the debugger at chosen points of the game, and the banner
// switch the service test panel resets.
#pragma once

namespace tovan {

class TestingSettings {
 public:
  /// When on, BaseFrameworkView's MyDebugBreak pauses into the debugger.
  static bool DebugBreak();
  static void SetDebugBreak(bool on);
  /// When on, MyDebugBreak1 does.
  static bool DebugBreak1();
  static void SetDebugBreak1(bool on);
  /// Turned off by the test panel's "delete all preferences".
  static bool TurnOffBanner();
  static void SetTurnOffBanner(bool on);
};

}  // namespace tovan
