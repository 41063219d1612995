// DeactiveIfNoAds: the checks.
#include "economy/shop/DeactiveIfNoAds.h"

#include "kernel/core/Kernel.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/GameObject.h"
#include "platform/rx/FrameSources.h"
#include "platform/rx/Operators.h"
#include "services/ads/AdsManager.h"

namespace tovan {
namespace {

constexpr int kChecks = 20;

}  // namespace

void DeactiveIfNoAds::Check() {
  const AdsManager* ads = Kernel::ResolveDirty<AdsManager>();
  if (ads && ads->IsNoAds()) gameObject()->SetActive(false);
}

void DeactiveIfNoAds::OnKernelLoaded() {
  BaseFrameworkView::OnKernelLoaded();
  Check();
  if (!continueChecking) return;
  std::ignore = DisposeWith(rx::Interval(1.0f).Take(kChecks).Subscribe([this](long) { Check(); }), *this);
}

void DeactiveIfNoAds::OnEnable() {
  BaseFrameworkView::OnEnable();
  if (!Kernel::IsReady()) return;
  _purchases.Dispose();
  _purchases = SubjectController::OnShopItemBought().Subscribe([this](int) { Check(); });
  // After the follow is made: a check that hides the object ends it again in OnDisable.
  Check();
}

void DeactiveIfNoAds::OnDisable() {
  _purchases.Dispose();
  BaseFrameworkView::OnDisable();
}

}  // namespace tovan
