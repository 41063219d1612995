// TimingExtensions: deferred calls: one-shot timers in scaled or unscaled time and next-frame calls (the call held
// back while an interstitial shows is the ads' InterstitialWait).
//
// Every deferring call returns the subscription handle: disposing it before the call fires cancels it. A view ties
// the handle to itself, so nothing fires after the view is gone: the forms taking an owner do it with DisposeWith.
#pragma once

#include <functional>

#include "common/extensions/IDisposableContainer.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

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

}  // namespace tovan::TovanExtensions
