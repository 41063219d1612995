// Application: focus and pause notifications, links and resets.
#include "platform/engine/Application.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/engine/Device.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/Statics.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace engine {
namespace {
StaticReset resetApplication([] { Application::Reset(); });
}

// The flag changes before the broadcast, so a handler that reads isFocused sees the new value.
// Repeating the current value broadcasts nothing, and without a world only the flag changes.
void Application::SetFocus(bool focused) {
  if (_focused == focused) return;
  _focused = focused;
  if (World* world = World::CurrentOrNull()) world->BroadcastFocus(focused);
}

void Application::SetPause(bool paused) {
  if (_paused == paused) return;
  _paused = paused;
  if (World* world = World::CurrentOrNull()) world->BroadcastPause(paused);
}

void Application::Leave() {
  SetFocus(false);
  SetPause(true);
}

void Application::Return() {
  SetPause(false);
  SetFocus(true);
}

// Whichever order is asked, each change is broadcast at most once: with focusFirst, the closing
// SetFocus finds the flag already set and returns.
void Application::SetInFront(bool inFront, bool focusFirst) {
  if (focusFirst) SetFocus(inFront);
  SetPause(!inFront);
  SetFocus(inFront);
}

void Application::LeaveFor(double seconds) {
  Leave();
  // Time moves between Leave and Return, so handlers called on the return already see the gap. The
  // clock is moved by hand only when it is fixed.
  Time::AdvanceRealtime(seconds);
  if (Clock::IsFixed()) Clock::Advance(seconds);
  Return();
}

bool Application::OpenURL(const std::string& url) {
  bool accepted = url.rfind("https://", 0) == 0 || url.rfind("market://", 0) == 0;
  if (!accepted) {
    Debug::LogError("OpenURL refused a link that is neither https: nor market:");
    return false;
  }
  _openedUrls.push_back(url);
  return true;
}

// The flags are written directly, so no focus or pause broadcast goes out. The data path,
// identifier and version keep their values.
void Application::Reset() {
  _systemLanguage = SystemLanguage::English;
  _targetFrameRate = -1;
  _reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  _focused = true;
  _paused = false;
  _quitRequested = false;
  _openedUrls.clear();
  Screen::Reset();
  QualitySettings::SetVSyncCount(1);
  SystemInfo::Reset();
  Vibrator::Reset();
}

}  // namespace engine
