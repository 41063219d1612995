// ParamaterHandler_ClaimProduct: claims its product for the player in the amount its owner's parameter carries.
#pragma once

#include "animation/actions/ParameterHandlerScript.h"
#include "kernel/data/ReactivePlayerData.h"
#include "model/Product.h"

namespace tovan {

class ParamaterHandler_ClaimProduct : public ParameterHandlerScript {
 public:
  TOVAN_TYPE(ParamaterHandler_ClaimProduct, ParameterHandlerScript)

  Product product;

  using BaseActionScript::StartAction;
  /// The owner calls SetParameter first: its `value` is the amount.
  void StartAction() override {
    ReactivePlayerData& player = PlayerData();
    player.Claim(product.AlterAmount(parameters.value), true, false);
    // A grant is progress: it is on disk before the frame ends.
    player.Save();
  }
  void Prepare() override {}
};

}  // namespace tovan
