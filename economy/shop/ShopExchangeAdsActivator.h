// ShopExchangeAdsActivator: on the shop screen, shows exactly one way of getting an item, the first the player can
// use: by exchange, by an exchange view, by purchase, else by watching an ad.
#pragma once

#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "platform/rx/CompositeDisposable.h"

namespace tovan {

class AdsItemView;
class BaseExchangeView;
class IndexPropertySourceRetriever;
class IntegerPropertyExchangeButton;

class ShopExchangeAdsActivator : public BaseFrameworkView {
 public:
  TOVAN_TYPE(ShopExchangeAdsActivator, BaseFrameworkView)

  /// The integer whose changes refresh the choice (the item's stock).
  engine::Ref<IndexPropertySourceRetriever> stockSource;
  std::vector<int> customConditions;
  engine::Ref<BaseExchangeView> shopItemView;
  engine::Ref<BaseExchangeView> exchangeView;
  engine::Ref<AdsItemView> adsItemView;
  engine::Ref<IntegerPropertyExchangeButton> exchangeButton;

  /// Shows the chosen way's object and hides the others (all of them when none is chosen).
  void UpdateState();
  /// Shows `component`'s object exactly when it is the chosen one.
  void Active(engine::Component* chosen);
  /// Every custom condition holds (true without any).
  bool ConditionValid();

 protected:
  void Register() override;
  void OnKernelLoaded() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Subscribe();

  std::vector<engine::Ref<engine::GameObject>> _toActives;
  rx::CompositeDisposable _subscriptions;
};

}  // namespace tovan
