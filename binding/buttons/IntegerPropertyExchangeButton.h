// IntegerPropertyExchangeButton: exchanges an amount of one integer property (tickets, keys, a custom counter) for a
// product; when the player has too little it clicks another button instead (a shop, an ad offer).
#pragma once

#include <string>
#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "model/Product.h"
#include "platform/engine/Ref.h"
#include "platform/rx/ReactiveProperty.h"

namespace engine::ui {
class Button;
}

namespace tovan {

class BaseButton;
class IndexBindingScript;
class IndexPropertySourceRetriever;
class ToggleScript;

class IntegerPropertyExchangeButton : public BaseFrameworkView {
 public:
  TOVAN_TYPE(IntegerPropertyExchangeButton, BaseFrameworkView)

  /// The integer that is spent.
  engine::Ref<IndexPropertySourceRetriever> source;
  engine::Ref<engine::ui::Button> button;
  /// Spent per exchange.
  int spend = 1;
  /// What an exchange grants (the "return" setting).
  Product returnProduct;
  /// Show the source's value.
  std::vector<engine::Ref<IndexBindingScript>> bindings;
  /// Show whether the exchange is valid.
  std::vector<engine::Ref<ToggleScript>> toggles;
  /// When set, must hold a value above 0 for the toggles to show valid; the exchange itself does not ask it.
  engine::Ref<IndexPropertySourceRetriever> otherToggleSource;
  /// A game condition that must hold for the exchange; 0 is none.
  int customCondition = 0;
  std::vector<engine::Ref<ToggleScript>> customConditionBinding;
  /// No behaviour.
  rx::BoolReactiveProperty toggleProperty{false};
  /// Clicked instead when the source holds too little.
  engine::Ref<BaseButton> showPopupButton;
  /// When set, an exchange counts as a use of this booster.
  std::string boosterName;

  /// The source holds at least `spend`.
  bool IsAffordable();
  /// Affordable and, with otherToggleSource, its value above 0.
  bool Valid();
  virtual void CheckCustomCondition();
  /// The click: with the custom condition holding, the sound, then the exchange or the other button.
  void Exchange();

 protected:
  void OnKernelLoaded() override;

 private:
  rx::IntReactiveProperty* Source() const;
  void ShowValid();
};

}  // namespace tovan
