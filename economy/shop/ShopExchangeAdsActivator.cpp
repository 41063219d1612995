// ShopExchangeAdsActivator: the choice and its refreshes.
#include "economy/shop/ShopExchangeAdsActivator.h"

#include "binding/buttons/IntegerPropertyExchangeButton.h"
#include "binding/sources/IndexPropertySourceRetriever.h"
#include "economy/rewards/AdsItemView.h"
#include "economy/shop/BaseExchangeView.h"
#include "kernel/core/Kernel.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/GameObject.h"
#include "ui/screens/IGameFlow.h"

namespace tovan {

// Shows one of up to four ways to get something, the first the player can afford, with the ad as
// the fallback. Register collects the objects to switch, Subscribe ties UpdateState to stock,
// purchase, exchange, popup and game condition events, and UpdateState passes its choice to
// Active. The subscriptions live only while the view is enabled.
void ShopExchangeAdsActivator::Register() {
  BaseFrameworkView::Register();
  auto collect = [this](BaseView* view) {
    if (!view) return;
    // Registered from here because Active may keep these views' objects inactive.
    view->CheckRegister();
    _toActives.emplace_back(view->gameObject());
  };
  collect(shopItemView.Get());
  collect(exchangeView.Get());
  collect(adsItemView.Get());
  collect(exchangeButton.Get());
}

void ShopExchangeAdsActivator::OnKernelLoaded() {
  BaseFrameworkView::OnKernelLoaded();
  for (BaseView* view : std::initializer_list<BaseView*>{shopItemView.Get(), exchangeView.Get(), adsItemView.Get(),
                                                         exchangeButton.Get()}) {
    if (view) view->CheckKernelLoaded();
  }
  // OnEnable skips subscribing while the kernel is not ready, so a view enabled before that gets
  // its subscriptions here.
  if (gameObject()->activeInHierarchy()) Subscribe();
}

void ShopExchangeAdsActivator::OnEnable() {
  BaseFrameworkView::OnEnable();
  if (Kernel::IsReady() && IsRegistered()) Subscribe();
}

void ShopExchangeAdsActivator::OnDisable() {
  // The callbacks hold a plain this pointer, so they are dropped as soon as the view is disabled;
  // the next OnEnable makes them again.
  _subscriptions.Clear();
  BaseFrameworkView::OnDisable();
}

void ShopExchangeAdsActivator::Subscribe() {
  // Made again at each enable: one set at a time.
  _subscriptions.Clear();
  if (rx::IntReactiveProperty* property = stockSource ? stockSource->Property() : nullptr) {
    _subscriptions.Add(property->Subscribe([this](int) { UpdateState(); }));
  }
  _subscriptions.Add(SubjectController::NotifyCustomGameCondition().Subscribe([this](bool) { UpdateState(); }));
  _subscriptions.Add(SubjectController::OnShopItemBought().Subscribe([this](int) { UpdateState(); }));
  _subscriptions.Add(SubjectController::OnExchanged().Subscribe([this](bool) { UpdateState(); }));
  _subscriptions.Add(SubjectController::PopupChanged().Subscribe([this](bool) { UpdateState(); }));
}

void ShopExchangeAdsActivator::UpdateState() {
  engine::Component* chosen = nullptr;
  // The order of the branches is the priority: if both the exchange view and the shop item are
  // affordable, the exchange view is shown and the shop item hidden.
  if (exchangeButton && exchangeButton->IsAffordable()) {
    chosen = exchangeButton.Get();
  } else if (exchangeView && exchangeView->IsAffordable()) {
    chosen = exchangeView.Get();
  } else if (shopItemView && shopItemView->IsAffordable()) {
    chosen = shopItemView.Get();
  } else if (adsItemView) {
    // The ad is taken without an affordability test. When there is no ad view either, chosen stays
    // null and Active hides everything.
    chosen = adsItemView.Get();
  }
  Active(chosen);
}

void ShopExchangeAdsActivator::Active(engine::Component* chosen) {
  for (const auto& object : _toActives) {
    // Game objects are compared, not components, so two views placed on the same object get the
    // same answer and do not switch each other off.
    if (object) object->SetActive(chosen && object.Get() == chosen->gameObject());
  }
}

bool ShopExchangeAdsActivator::ConditionValid() {
  IGameFlow* controller = IGameFlow::Current();
  for (int condition : customConditions) {
    // All the listed conditions must hold, and without a game flow the first one fails; an empty
    // list is valid even then.
    if (!controller || !controller->GetCustomCondition(condition)) return false;
  }
  return true;
}

}  // namespace tovan
