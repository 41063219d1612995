// ProductExtensions: weighted picks and merging of product lists.
#include "model/ProductExtensions.h"

#include "common/extensions/RandomExtensions.h"
#include "common/math/ClampToInt.h"

namespace tovan::TovanExtensions {

// Picks from product lists by weight and merges them by kind and index. A pick is a pointer into
// the caller's array, so it lasts no longer than that array. The RotateExtensions form forwards
// here and drops the position.
const Product* TakeByWeight(std::span<const Product> arrs, int& index) {
  // A lone product is picked without looking at its weight, even when that is 0.
  if (arrs.size() == 1) {
    index = 0;
    return &arrs[0];
  }
  std::vector<int> weights;
  weights.reserve(arrs.size());
  for (const Product& product : arrs) weights.push_back(product.parameter);
  index = PickIndexByWeight(weights);
  return index >= 0 ? &arrs[static_cast<std::size_t>(index)] : nullptr;
}

void Merge(std::vector<Product>& list, std::span<const Product> otherList) {
  for (const Product& other : otherList) {
    bool matched = false;
    for (Product& product : list) {
      if (product.quantity != other.quantity || product.index != other.index) continue;
      product.amount = ClampedAdd(product.amount, other.amount);
      matched = true;
    }
    // The appended copy can be matched by later products: merging gold 5 and gold 5 of one index
    // into an empty list gives a single gold 10.
    if (!matched) list.push_back(other.Clone());
  }
}

}  // namespace tovan::TovanExtensions

namespace tovan::RotateExtensions {

const Product* TakeByWeight(std::span<const Product> arrs) {
  int index = -1;
  return TovanExtensions::TakeByWeight(arrs, index);
}

}  // namespace tovan::RotateExtensions
