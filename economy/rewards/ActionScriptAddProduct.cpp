// ActionScriptAddProduct: the deferred claim.
#include "economy/rewards/ActionScriptAddProduct.h"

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
        ReactivePlayerData& player = PlayerData();
        for (const Product& product : products) player.Claim(product, true, false);
        // A grant is progress: it is on disk before the frame ends.
        player.Save();
      },
      *this);
}

}  // namespace tovan
