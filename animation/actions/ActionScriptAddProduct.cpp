// ActionScriptAddProduct: the deferred claim.
#include "animation/actions/ActionScriptAddProduct.h"

#include "common/extensions/TimingExtensions.h"
#include "economy/rewards/RewardView.h"
#include "kernel/data/ReactivePlayerData.h"

namespace tovan {

void ActionScriptAddProduct::Register() {
  BaseActionScript::Register();
  if (!products.empty() && rewardBindings) rewardBindings->SetData(products[0], false);
}

void ActionScriptAddProduct::StartAction() {
  // Not cancelled by a disable; dropped with the script.
  TovanExtensions::Timer(
      delay,
      [this] {
        for (const Product& product : products) PlayerData().Claim(product, true, false);
      },
      *this);
}

}  // namespace tovan
