// InterstitialWait: the wait on the light-weight runner, asking the registered ads manager each frame.
#include "services/ads/InterstitialWait.h"

#include <tuple>
#include <utility>

#include "kernel/core/Kernel.h"
#include "platform/engine/Time.h"
#include "platform/rx/FrameSources.h"
#include "services/ads/AdsManager.h"

namespace tovan::TovanExtensions {
namespace {

/// The service registered under exactly the ads manager's key, or none (no throw: a scene may have no ads).
AdsManager* RegisteredAdsManager() {
  for (const auto& [key, service] : Kernel::Services()) {
    if (key == &engine::Type::Of<AdsManager>()) return dynamic_cast<AdsManager*>(service);
  }
  return nullptr;
}

}  // namespace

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

}  // namespace tovan::TovanExtensions
