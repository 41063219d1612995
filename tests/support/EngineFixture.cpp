// EngineFixture: set-up and tear-down of the engine around one test.
#include "tests/support/EngineFixture.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/core/Clock.h"
#include "platform/engine/Application.h"
#include "platform/engine/Statics.h"
#include "platform/engine/Time.h"

namespace testkit {
namespace {

// The fixture surrounds each test with a temporary data folder, a log capture and a world, and
// takes them down again. Stepping goes through the current world, and Relaunch replaces that world
// while the folder, the captured log and the clock's time carry on.
std::string MakeTemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tovan-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so `pattern` holds the real path afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary data folder");
  return pattern;
}

bool ShowLog() {
  const char* show = std::getenv("TOVAN_TEST_LOG");
  // Unset, empty or starting with '0' keeps the console quiet.
  return show && *show && *show != '0';
}

}  // namespace

void EngineFixture::SetUp() {
  engine::Statics::ResetAll();
  engine::Application::Reset();
  _dataPath = MakeTemporaryFolder();
  engine::Application::SetPersistentDataPath(_dataPath);
  engine::Debug::SetConsoleEnabled(ShowLog());
  // Capturing starts before the world exists, so messages from its creation are recorded too.
  _log = std::make_unique<LogCapture>();
  StartWorld();
}

void EngineFixture::StartWorld() {
  // A fixed wall clock: a Tuesday at noon, well away from any daylight-saving change.
  engine::Clock::SetNow(engine::DateTime(2026, 3, 10, 12, 0, 0));
  _world = std::make_unique<engine::World>();
}

void EngineFixture::TearDown() {
  // The world goes first, while the statics and the log capture it may still use are there.
  _world.reset();
  engine::Statics::ResetAll();
  engine::Application::Reset();
  _log.reset();
  engine::Debug::SetConsoleEnabled(true);
  std::error_code ignored;
  std::filesystem::permissions(_dataPath, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                               ignored);
  std::filesystem::remove_all(_dataPath, ignored);
}

void EngineFixture::Step(float dt) { _world->Step(dt); }

void EngineFixture::RunFrames(int frames, float dt) {
  for (int i = 0; i < frames; ++i) _world->Step(dt);
}

void EngineFixture::RunFor(float seconds, float dt) {
  // The small subtraction absorbs float error: 1.5 s is 96 frames, and a quotient just above 96
  // must not become 97.
  RunFrames(static_cast<int>(std::ceil(seconds / dt - 1e-4f)), dt);
}

void EngineFixture::SetTimeScale(float scale) { engine::Time::SetTimeScale(scale); }

void EngineFixture::Relaunch() {
  // Read before the resets and put back at the end, so time does not jump back to the fixed noon.
  engine::DateTime now = engine::Clock::Now();
  _world.reset();
  engine::Statics::ResetAll();
  engine::Application::Reset();
  engine::Application::SetPersistentDataPath(_dataPath);
  _world = std::make_unique<engine::World>();
  engine::Clock::SetNow(now);
}

}  // namespace testkit
