// KernelGameController: the game controller as the kernel, the records and the services call it: the analytics level
// and mode, the banner rule, the remote-configuration and user-property hooks, sounds, quest notifications and the
// game's conditions. The game framework's controller derives from it.
#pragma once

#include <optional>

#include "kernel/core/ILogParameterValueRetriever.h"
#include "kernel/events/EventPayloads.h"
#include "kernel/view/BaseFrameworkView.h"
#include "model/Product.h"

namespace tovan {

class KernelGameController : public BaseFrameworkView, public ILogParameterValueRetriever {
 public:
  TOVAN_TYPE(KernelGameController, BaseFrameworkView)

  /// The banner rule: forbids banners unless the game allows ads, then lets the ads manager re-check its banner.
  virtual void CheckShowBannerAds() = 0;
  /// The remote configuration's first fetch finished (complete when it succeeded).
  virtual void OnRemoteConfigFetched(bool complete) = 0;
  /// The analytics user properties should be refreshed.
  virtual void UpdateUserProperty() = 0;
  /// The toast for finished daily quest `key`, or none.
  virtual std::optional<InGameNotification> GetQuestNotification(int key) = 0;
  /// After every sound of the sound front door.
  virtual void OnPlaySound(int sound) = 0;
  /// The product a CustomProduct stands for in the game.
  virtual Product GetCustomProduct(const Product& product) = 0;
  /// Whether the game condition `condition` holds.
  virtual bool GetCustomCondition(int condition) = 0;
  /// Whether offer `key` may show now.
  virtual bool IsOfferOkayToShow(int key) = 0;
  /// The game's own no-ads condition.
  virtual bool CustomNoAds() = 0;
};

}  // namespace tovan
