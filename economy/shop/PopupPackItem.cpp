// PopupPackItem: the pack's reward views and its in and out.
#include "economy/shop/PopupPackItem.h"

#include "animation/base/RxAnimator.h"
#include "economy/rewards/RewardView.h"
#include "kernel/data/ReactiveSessionData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"

namespace tovan {

// Fills a pack's reward views from its products and plays its animators in and out. The close
// button only runs OnCloseAction, read at click time, so an action set or wrapped after loading
// still takes effect.
void PopupPackItem::OnKernelLoaded() {
  ShopItemView::OnKernelLoaded();
  if (!btnClose) return;
  engine::Ref<PopupPackItem> self(this);
  btnClose->onClick().AddListener([self] {
    if (self && self->OnCloseAction) self->OnCloseAction();
  });
}

void PopupPackItem::UpdateView() {
  CheckKernelLoaded();
  BaseShopItemView::UpdateView();
  const std::vector<Product> products = Products();
  // Stops at the shorter list: with three views and two products, the third view keeps what it
  // had.
  for (std::size_t i = 0; i < rewardViews.size() && i < products.size(); ++i) {
    if (rewardViews[i]) rewardViews[i]->SetData(products[i], false);
  }
}

void PopupPackItem::Show() {
  SessionData().packShowed.Set(key, SessionData().packShowed[key] + 1);
  // Activated before the animators start, since SetPack leaves the pack inactive.
  gameObject()->SetActive(true);
  for (const auto& animator : animators) {
    if (animator) animator->Animator_In();
  }
}

void PopupPackItem::Close() {
  if (!gameObject()->activeInHierarchy()) return;
  for (const auto& animator : animators) {
    if (animator) animator->Animator_Out();
  }
}

}  // namespace tovan
