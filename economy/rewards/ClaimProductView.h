// ClaimProductView: a button that claims a fixed list of products into the player record.
#pragma once

#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "model/Product.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Button;
}

namespace tovan {

class ClaimProductView : public BaseFrameworkView {
 public:
  TOVAN_TYPE(ClaimProductView, BaseFrameworkView)

  /// Optional; a press claims the products.
  engine::Ref<engine::ui::Button> claimButton;
  std::vector<Product> products;

  const std::vector<Product>& Products() const { return products; }
  /// Developer hook: claims the products.
  void LogCustom() override;

 protected:
  void OnKernelLoaded() override;

 private:
  void ClaimAll();
};

}  // namespace tovan
