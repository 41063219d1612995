// IndexBindingOnNextProduct: the product published.
#include "binding/states/IndexBindingOnNextProduct.h"

#include <stdexcept>
#include <string>

#include "kernel/events/SubjectController.h"

namespace tovan {

void IndexBindingOnNextProduct::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  if (computedValue < 0 || computedValue >= Size())
    throw std::out_of_range("IndexBindingOnNextProduct: product " + std::to_string(computedValue) + " of " +
                            std::to_string(Size()));
  const Product& product = products[static_cast<std::size_t>(computedValue)];
  if (product.quantity == Quantity::GameAction)
    SubjectController::ProductGameActionEvent().OnNext(ProductAction::FromProduct(product));
}

}  // namespace tovan
