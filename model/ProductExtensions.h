// ProductExtensions: the helpers over product lists: picks weighted by each product's `parameter` and the merge of
// two lists.
#pragma once

#include <span>
#include <vector>

#include "model/Product.h"

namespace tovan::TovanExtensions {

/// A product picked in proportion to its `parameter`; `index` receives its position, or -1 (and null) when no
/// product has weight.
const Product* TakeByWeight(std::span<const Product> arrs, int& index);
/// Adds each product of `otherList`, in order, to every product of `list` of the same kind and index; one that
/// matched none is appended as a copy.
void Merge(std::vector<Product>& list, std::span<const Product> otherList);

}  // namespace tovan::TovanExtensions

namespace tovan::RotateExtensions {

/// A product picked in proportion to its `parameter`; null after the error "Error:GetByWeight" when none has
/// weight.
const Product* TakeByWeight(std::span<const Product> arrs);

}  // namespace tovan::RotateExtensions
