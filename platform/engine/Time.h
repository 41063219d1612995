// Time: the frame clocks that World::Step advances (scaled, unscaled and real time).
#pragma once

#include <cstdint>

namespace engine {

class Time {
 public:
  /// Scaled seconds of the last frame (0 while the time scale is 0).
  static float deltaTime() { return _deltaTime; }
  static float unscaledDeltaTime() { return _unscaledDeltaTime; }
  static float timeScale() { return _timeScale; }
  /// Negative scales are clamped to 0.
  static void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
  /// Scaled seconds since start-up.
  static float time() { return static_cast<float>(_time); }
  static double timeAsDouble() { return _time; }
  static float unscaledTime() { return static_cast<float>(_unscaledTime); }
  static double unscaledTimeAsDouble() { return _unscaledTime; }
  /// Real seconds since start-up; also advances while the app is away.
  static float realtimeSinceStartup() { return static_cast<float>(_realtime); }
  static double realtimeSinceStartupAsDouble() { return _realtime; }
  /// Scaled seconds since the last scene load.
  static float timeSinceLevelLoad() { return static_cast<float>(_timeSinceLevelLoad); }
  static double timeSinceLevelLoadAsDouble() { return _timeSinceLevelLoad; }
  static std::uint64_t frameCount() { return _frameCount; }
  /// The longest scaled step one frame may take.
  static float maximumDeltaTime() { return _maximumDeltaTime; }
  static void SetMaximumDeltaTime(float seconds) { _maximumDeltaTime = seconds; }

 private:
  friend class World;
  friend class Application;

  static void Reset();
  static void Advance(float unscaledDt);
  static void AdvanceRealtime(double seconds) { _realtime += seconds; }
  static void RestartLevelClock() { _timeSinceLevelLoad = 0.0; }

  static inline float _deltaTime = 0.0f;
  static inline float _unscaledDeltaTime = 0.0f;
  static inline float _timeScale = 1.0f;
  static inline float _maximumDeltaTime = 1.0f / 3.0f;
  static inline double _time = 0.0;
  static inline double _unscaledTime = 0.0;
  static inline double _realtime = 0.0;
  static inline double _timeSinceLevelLoad = 0.0;
  static inline std::uint64_t _frameCount = 0;
};

}  // namespace engine
