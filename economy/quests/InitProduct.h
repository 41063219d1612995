// InitProduct: the starting grant, given once per install on the first launch that reaches it.
#pragma once

#include <string>
#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "model/Product.h"

namespace tovan {

class InitProduct : public BaseFrameworkView {
 public:
  TOVAN_TYPE(InitProduct, BaseFrameworkView)

  std::vector<Product> products;
  /// The preference that records the grant.
  std::string key = "init_product";
  /// Nothing is granted, though the grant is recorded.
  bool notOnProduction = false;
  /// The component does nothing.
  bool disable = false;

  /// Developer action: grants the products again.
  void LogCustom() override;

 protected:
  void OnKernelLoaded() override;

 private:
  void Grant();
};

}  // namespace tovan
