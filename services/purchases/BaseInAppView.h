// BaseInAppView: a buy button for one store item with its localised price; what the purchase grants is the
// subclass's Claim.
#pragma once

#include "kernel/core/KernelLoadedView.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Button;
class RichTextLabel;
class Text;
}  // namespace engine::ui

namespace tovan {

class BaseInAppView : public KernelLoadedView {
 public:
  TOVAN_TYPE(BaseInAppView, KernelLoadedView)

  /// The shop key to buy.
  int key = 0;
  engine::Ref<engine::ui::RichTextLabel> textPrice;
  engine::Ref<engine::ui::Text> textPrice2;
  engine::Ref<engine::ui::Button> buyButton;

  /// Each price label that is set shows the purchase service's price text (empty without the service).
  virtual void UpdateView();

 protected:
  void Start() override;
  void OnKernelLoaded() override { UpdateView(); }
  void OnEnable() override { UpdateView(); }
  /// Runs once the purchase succeeded.
  virtual void Claim() = 0;
};

}  // namespace tovan
