// RewardView: the widget that shows one product: its amount as text and in bindings, its claimed state, and the
// same call on the views that mirror it.
#pragma once

#include <string>
#include <vector>

#include "common/pools/PoolItem.h"
#include "economy/model/Product.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace tovan {

class IndexBindingScript;
class ToggleScript;

class RewardView : public PoolItem {
 public:
  TOVAN_TYPE(RewardView, PoolItem)

  /// `addText` followed by the amount.
  engine::Ref<engine::ui::Text> txtAmount;
  /// Receive the claimed state.
  std::vector<engine::Ref<ToggleScript>> claimed;
  std::vector<engine::Ref<IndexBindingScript>> amountBindings;
  std::string addText;
  /// Views that mirror this one.
  std::vector<engine::Ref<RewardView>> others;

  virtual const tovan::Product& Product() const { return _product; }
  /// Mirrors first, then stores and shows the product and its claimed state.
  virtual void SetData(const tovan::Product& product, bool isClaimed);
  void SetClaimed(bool isClaimed);

 private:
  tovan::Product _product;
  bool _settingData = false;
};

}  // namespace tovan
