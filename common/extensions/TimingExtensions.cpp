// TimingExtensions: timers on the reactive layer's frame-driven timer, next-frame calls and the interstitial wait on
// its light-weight runner, and the fan-out loops.
#include "common/extensions/TimingExtensions.h"

#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "animation/bindable/ToggleScript.h"
#include "kernel/core/Kernel.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/rx/FrameSources.h"
#include "services/ads/AdsManager.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan::TovanExtensions {
namespace {

rx::Disposable RunOnTimer(float timer, engine::TimerClock clock, std::function<void()> action) {
  return rx::Timer(timer, clock).Subscribe([action = std::move(action)](long) { action(); });
}

/// The service registered under exactly the ads manager's key, or none (no throw: a scene may have no ads).
AdsManager* RegisteredAdsManager() {
  for (const auto& [key, service] : Kernel::Services()) {
    if (key == &engine::Type::Of<AdsManager>()) return dynamic_cast<AdsManager*>(service);
  }
  return nullptr;
}

/// Calls `change` on every present script; a missing one writes `missingText` to the error log and is skipped.
/// The text is a view and `callFrom`'s name is added only for a missing script: a fan-out in a steady frame
/// allocates nothing.
template <class Script, class Change>
void FanOut(const std::vector<engine::Ref<Script>>& scripts, std::string_view missingText,
            const engine::GameObject* callFrom, bool named, Change change) {
  for (const engine::Ref<Script>& script : scripts) {
    if (Script* present = script.Get()) {
      change(*present);
    } else if (named) {
      engine::Debug::LogError(std::string(missingText) + (callFrom ? callFrom->name() : std::string("null")), callFrom);
    } else {
      engine::Debug::LogError(missingText, callFrom);
    }
  }
}

}  // namespace

rx::Disposable Timer(float timer, std::function<void()> action) {
  return RunOnTimer(timer, engine::TimerClock::Scaled, std::move(action));
}

void Timer(float timer, std::function<void()> action, IDisposableContainer& owner) {
  std::ignore = DisposeWith(Timer(timer, std::move(action)), owner);
}

rx::Disposable TimerUnscale(float timer, std::function<void()> action) {
  return RunOnTimer(timer, engine::TimerClock::Unscaled, std::move(action));
}

void TimerUnscale(float timer, std::function<void()> action, IDisposableContainer& owner) {
  std::ignore = DisposeWith(TimerUnscale(timer, std::move(action)), owner);
}

engine::Routine IeTimer(float timer, std::function<void()> action) {
  co_await engine::WaitForSeconds{timer};
  action();
}

rx::Disposable ExecuteInNextFrame(std::function<void()> action) {
  return IoExecuteInNextFrame(std::move(action)).Subscribe([](const rx::Unit&) {});
}

void ExecuteInNextFrame(std::function<void()> action, IDisposableContainer& owner) {
  std::ignore = DisposeWith(ExecuteInNextFrame(std::move(action)), owner);
}

rx::Observable<rx::Unit> IoExecuteInNextFrame(std::function<void()> action) {
  return rx::FromMicroCoroutine([action = std::move(action)] { return IeExecuteInNextFrame(action); });
}

engine::Routine IeExecuteInNextFrame(std::function<void()> action) {
  co_await engine::NextFrame{};
  if (action) action();
}

rx::Disposable ExecuteAfterInterstitialClosed(std::function<void()> action, float wait) {
  return rx::FromMicroCoroutine(
             [action = std::move(action), wait] { return IeExecuteAfterInterstitialClosed(action, wait); })
      .Subscribe([](const rx::Unit&) {});
}

void ExecuteAfterInterstitialClosed(std::function<void()> action, float wait, IDisposableContainer& owner) {
  std::ignore = DisposeWith(ExecuteAfterInterstitialClosed(std::move(action), wait), owner);
}

engine::Routine IeExecuteAfterInterstitialClosed(std::function<void()> action, float wait) {
  // Counted frame by frame: on the light-weight runner a timed wait would last a single frame.
  for (const double until = engine::Time::timeAsDouble() + wait; engine::Time::timeAsDouble() < until;) {
    co_await engine::NextFrame{};
  }
  // Resolved once; a manager that goes away meanwhile shows nothing any more.
  engine::Ref<AdsManager> ads(RegisteredAdsManager());
  while (ads && ads->IsIntersShowing()) co_await engine::NextFrame{};
  action();
}

void OnChanged(const std::vector<engine::Ref<ToggleScript>>& scripts, bool value) {
  FanOut(scripts, "toggle is null", nullptr, false, [value](ToggleScript& script) { script.OnChanged(value); });
}

void OnChanged(const std::vector<engine::Ref<ToggleScript>>& scripts, bool value, const engine::GameObject* callFrom) {
  FanOut(scripts, "toggle is null on ", callFrom, true, [value](ToggleScript& script) { script.OnChanged(value); });
}

void OnChanged(const std::vector<engine::Ref<IndexBindingScript>>& scripts, int value) {
  FanOut(scripts, "IndexBindingScript is null", nullptr, false,
         [value](IndexBindingScript& script) { script.OnChanged(value); });
}

void OnChangedBoolean(const std::vector<engine::Ref<IndexBindingScript>>& scripts, bool value) {
  FanOut(scripts, "toggle is null", nullptr, false,
         [value](IndexBindingScript& script) { script.OnChangedBoolean(value); });
}

void OnChangedInt(const std::vector<engine::Ref<ToggleScript>>& scripts, int value) {
  FanOut(scripts, "toggle is null", nullptr, false, [value](ToggleScript& script) { script.OnChanged(value); });
}

}  // namespace tovan::TovanExtensions
