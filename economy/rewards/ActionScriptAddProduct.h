// ActionScriptAddProduct: grants its products to the player a set time after it is told to, and can show the first
// of them on a reward view.
#pragma once

#include <vector>

#include "animation/base/BaseActionScript.h"
#include "model/Product.h"
#include "platform/engine/Ref.h"

namespace tovan {

class RewardView;

class ActionScriptAddProduct : public BaseActionScript {
 public:
  TOVAN_TYPE(ActionScriptAddProduct, BaseActionScript)

  std::vector<Product> products;
  /// Seconds of game time before the claim; 0 still waits for the next timer turn.
  float delay = 0.0f;
  /// Shows products[0] (unclaimed) at registration.
  engine::Ref<RewardView> rewardBindings;

  using BaseActionScript::StartAction;
  void StartAction() override;
  void Prepare() override {}

 protected:
  void Register() override;
};

}  // namespace tovan
