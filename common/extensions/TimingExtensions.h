// TimingExtensions: deferred calls (one-shot timers in scaled or unscaled time, next-frame calls, a call held back
// while an interstitial ad shows) and the fan-out of one value to a list of binding or toggle scripts.
//
// Every deferring call returns the subscription handle: disposing it before the call fires cancels it. A view ties
// the handle to itself, so nothing fires after the view is gone: the forms taking an owner do it with DisposeWith.
#pragma once

#include <functional>
#include <vector>

#include "kernel/view/IDisposableContainer.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace engine {
class GameObject;
}

namespace tovan {
class IndexBindingScript;
class ToggleScript;
}  // namespace tovan

namespace tovan::TovanExtensions {

/// Runs `action` once after `timer` seconds of scaled game time (0 or less: the next frame, never inside the call).
rx::Disposable Timer(float timer, std::function<void()> action);
/// Timer, ended with `owner`'s disposer.
void Timer(float timer, std::function<void()> action, IDisposableContainer& owner);
/// Runs `action` once the unscaled frame times summed from the next frame on reach `timer` seconds.
rx::Disposable TimerUnscale(float timer, std::function<void()> action);
/// TimerUnscale, ended with `owner`'s disposer.
void TimerUnscale(float timer, std::function<void()> action, IDisposableContainer& owner);
/// A routine (not started) that waits `timer` scaled seconds, then runs `action`.
engine::Routine IeTimer(float timer, std::function<void()> action);

/// Runs `action` (when given) one or two frames later, on the light-weight runner; never inside the call.
rx::Disposable ExecuteInNextFrame(std::function<void()> action = {});
/// ExecuteInNextFrame, ended with `owner`'s disposer.
void ExecuteInNextFrame(std::function<void()> action, IDisposableContainer& owner);
/// Each subscription lets the light-weight runner pass once, then runs `action` when given, emits and completes.
rx::Observable<rx::Unit> IoExecuteInNextFrame(std::function<void()> action = {});
/// A routine (not started) that yields one frame, then runs `action` when given.
engine::Routine IeExecuteInNextFrame(std::function<void()> action);

/// Runs `action` once `wait` seconds of scaled time have passed and no interstitial ad is showing (checked once per
/// frame). Without an ads manager registered, no interstitial counts as showing.
rx::Disposable ExecuteAfterInterstitialClosed(std::function<void()> action, float wait);
/// ExecuteAfterInterstitialClosed, ended with `owner`'s disposer.
void ExecuteAfterInterstitialClosed(std::function<void()> action, float wait, IDisposableContainer& owner);
/// The routine (not started) behind ExecuteAfterInterstitialClosed.
engine::Routine IeExecuteAfterInterstitialClosed(std::function<void()> action, float wait);

/// Gives `value` to every toggle script in order; a missing entry logs "toggle is null" and is skipped.
void OnChanged(const std::vector<engine::Ref<ToggleScript>>& scripts, bool value);
/// The same, logging "toggle is null on <callFrom>" against `callFrom` for a missing entry.
void OnChanged(const std::vector<engine::Ref<ToggleScript>>& scripts, bool value, const engine::GameObject* callFrom);
/// Gives `value` to every binding script in order; a missing entry logs "IndexBindingScript is null".
void OnChanged(const std::vector<engine::Ref<IndexBindingScript>>& scripts, int value);
/// Gives `value` to every binding script as a bool; a missing entry logs "toggle is null".
void OnChangedBoolean(const std::vector<engine::Ref<IndexBindingScript>>& scripts, bool value);
/// Gives `value` to every toggle script as an int (non-zero is on); a missing entry logs "toggle is null".
void OnChangedInt(const std::vector<engine::Ref<ToggleScript>>& scripts, int value);

}  // namespace tovan::TovanExtensions
