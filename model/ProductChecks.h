// ProductChecks: collects the first negative amount or price, or setting out of its bounds, of a data asset, so a
// remote text or shipped file that brings one is refused before it replaces anything.
#pragma once

#include <span>
#include <string>

#include "model/Product.h"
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

  /// `value` must lie in [low, high]; NaN never does.
  void Within(const std::string& at, float value, float low, float high) {
    if (_first.empty() && !(value >= low && value <= high))
      _first = engine::Format("{0} is {1}, outside {2} to {3}", at, value, low, high);
  }

  /// Empty when everything checked was 0 or more, or within its bounds.
  const std::string& First() const { return _first; }

 private:
  std::string _first;
};

}  // namespace tovan
