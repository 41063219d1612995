// RewardView: the widget that shows one product: its amount as text and in bindings, its claimed state, and the
// same call on the views that mirror it.
#pragma once

#include <string>
#include <vector>

#include "kernel/pools/PoolItem.h"
#include "model/Product.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace tovan {

class BaseProductBinding;
class IndexBindingScript;
class ToggleScript;

class RewardView : public PoolItem {
 public:
  TOVAN_TYPE(RewardView, PoolItem)

  /// Optional; the product's picture from the graphic asset database.
  engine::Ref<engine::ui::Image> image;
  /// `addText` followed by the amount.
  engine::Ref<engine::ui::Text> txtAmount;
  /// Receive the claimed state.
  std::vector<engine::Ref<ToggleScript>> claimed;
  std::vector<engine::Ref<IndexBindingScript>> amountBindings;
  /// Receive the product.
  std::vector<engine::Ref<BaseProductBinding>> productBindings;
  std::string addText;
  /// Views that mirror this one.
  std::vector<engine::Ref<RewardView>> others;
  /// Opens the preview of the shown product's kind; optional.
  engine::Ref<engine::ui::Button> previewButton;

  virtual const tovan::Product& Product() const { return _product; }
  /// Mirrors first, then stores and shows the product and its claimed state.
  virtual void SetData(const tovan::Product& product, bool isClaimed);
  void SetClaimed(bool isClaimed);
  /// The picture of the kind and index, when `image` is set and the database has one.
  void SetImage(Quantity quantity, int index);
  /// The dialog host's product preview for the shown product; nothing without one.
  void ShowPreview();

 protected:
  void Register() override;

 private:
  tovan::Product _product;
  bool _settingData = false;
};

/// A reward view with its own index, ready toggles and a button (the day-event prizes).
class RewardViewExtended : public RewardView {
 public:
  TOVAN_TYPE(RewardViewExtended, RewardView)

  std::vector<engine::Ref<IndexBindingScript>> indexBinds;
  std::vector<engine::Ref<ToggleScript>> onReady;
  engine::Ref<engine::ui::Button> button;

  int Index() const override { return _index; }
  /// Stores the index and pushes it to indexBinds.
  void SetIndex(int i);
  void SetReady(bool ready);
  engine::ui::Button* Button() const { return button.Get(); }

 private:
  int _index = 0;
};

/// A reward view of a product set in the scene.
class RewardViewProduct : public RewardView {
 public:
  TOVAN_TYPE(RewardViewProduct, RewardView)

  tovan::Product product;

  const tovan::Product& Product() const override { return product; }
  /// Shows its own product, unclaimed.
  void SetDataItSelf() { SetData(product, false); }
};

}  // namespace tovan
