// EngineFixture: a fresh World over a fresh temporary data folder per test, a fixed-step clock, log capture,
// statics reset and a simulated relaunch over the same folder.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "tests/support/LogCapture.h"

namespace testkit {

class EngineFixture : public ::testing::Test {
 public:
  /// 1/64 s: exact in binary, so 64 frames are exactly one second of game time.
  static constexpr float kFrame = 1.0f / 64.0f;

 protected:
  void SetUp() override;
  void TearDown() override;

  /// One frame of `dt` unscaled seconds.
  void Step(float dt = kFrame);
  void RunFrames(int frames, float dt = kFrame);
  /// Frames of `dt` until `seconds` of unscaled time have passed (rounded up to whole frames).
  void RunFor(float seconds, float dt = kFrame);
  void SetTimeScale(float scale);
  /// Quits and starts again over the same data folder: the World goes, every static is reset, a new World comes.
  void Relaunch();

  engine::World& world() { return *_world; }
  LogCapture& log() { return *_log; }
  const std::string& dataPath() const { return _dataPath; }

 private:
  void StartWorld();

  std::string _dataPath;
  std::unique_ptr<LogCapture> _log;
  std::unique_ptr<engine::World> _world;
};

}  // namespace testkit
