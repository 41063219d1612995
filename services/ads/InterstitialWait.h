// InterstitialWait: a call held back while an interstitial ad shows. The handle it returns cancels the call when
// disposed first; the form taking an owner ties it to the owner's disposer.
#pragma once

#include <functional>

#include "common/extensions/IDisposableContainer.h"
#include "platform/engine/Routine.h"
#include "platform/rx/Disposable.h"

namespace tovan::TovanExtensions {

/// Runs `action` once `wait` seconds of scaled time have passed and no interstitial ad is showing (checked once per
/// frame). Without an ads manager registered, no interstitial counts as showing.
rx::Disposable ExecuteAfterInterstitialClosed(std::function<void()> action, float wait);
/// ExecuteAfterInterstitialClosed, ended with `owner`'s disposer.
void ExecuteAfterInterstitialClosed(std::function<void()> action, float wait, IDisposableContainer& owner);
/// The routine (not started) behind ExecuteAfterInterstitialClosed.
engine::Routine IeExecuteAfterInterstitialClosed(std::function<void()> action, float wait);

}  // namespace tovan::TovanExtensions
