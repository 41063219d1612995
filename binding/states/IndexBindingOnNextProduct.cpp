// IndexBindingOnNextProduct: the product published.
#include "binding/states/IndexBindingOnNextProduct.h"

#include "binding/scripts/ListIndex.h"
#include "kernel/events/SubjectController.h"

namespace tovan {

void IndexBindingOnNextProduct::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  // The base has already run when a value outside the list throws here, so whatever it did stands.
  const Product& product =
      products[CheckedListIndex("IndexBindingOnNextProduct: product", computedValue, products.size())];
  // Products of another quantity are passed over silently, without an error or an event.
  if (product.quantity == Quantity::GameAction)
    SubjectController::ProductGameActionEvent().OnNext(ProductAction::FromProduct(product));
}

}  // namespace tovan
