// IndexBindingOnNextProduct: performs the game-action product its value picks (a booster, a continue) through the
// event bus.
#pragma once

#include <vector>

#include "model/Product.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

class IndexBindingOnNextProduct : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingOnNextProduct, IndexBindingScript)

  std::vector<Product> products;

  /// Base, then products[v] is published when it is a game action; a value outside the list is an out-of-range
  /// error that publishes nothing.
  void OnValueChanged(int computedValue) override;
  int Size() const override { return static_cast<int>(products.size()); }
};

}  // namespace tovan
