// ProductChecks: collects the first negative amount or price of a data asset, so a remote text that brings one is
// refused before it replaces anything.
#pragma once

#include <span>
#include <string>

#include "economy/model/Product.h"
#include "platform/core/Format.h"

namespace tovan {

class ProductChecks {
 public:
  void Amount(const std::string& at, const Product& product) { NotNegative(at + ".amount", product.amount); }
  void Amounts(const std::string& at, std::span<const Product> products) {
    for (std::size_t i = 0; i < products.size(); ++i) Amount(engine::Format("{0}[{1}]", at, i), products[i]);
  }
  template <class N>
  void NotNegative(const std::string& at, N value) {
    if (_first.empty() && value < 0) _first = engine::Format("{0} is negative ({1})", at, value);
  }

  /// Empty when everything checked was 0 or more.
  const std::string& First() const { return _first; }

 private:
  std::string _first;
};

}  // namespace tovan
