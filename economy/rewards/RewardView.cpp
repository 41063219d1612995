// RewardView: showing one product.
#include "economy/rewards/RewardView.h"

#include <string>

#include "binding/scripts/IndexBindingScript.h"
#include "binding/scripts/ToggleScript.h"
#include "common/extensions/TimingExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace tovan {

void RewardView::SetData(const tovan::Product& product, bool isClaimed) {
  // Mirrors that list each other would call round for ever: a nested call is dropped.
  if (_settingData) return;
  _settingData = true;
  for (const auto& other : others) {
    if (other) other->SetData(product, isClaimed);
  }
  _settingData = false;
  _product = product;
  SetClaimed(isClaimed);
  if (txtAmount) txtAmount->SetText(addText + std::to_string(product.amount));
  TovanExtensions::OnChanged(amountBindings, product.amount);
}

void RewardView::SetClaimed(bool isClaimed) { TovanExtensions::OnChanged(claimed, isClaimed, gameObject()); }

}  // namespace tovan
