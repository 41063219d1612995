// TovanSerializationExtensions2: the compact text form of product lists, five ints per product
// (kind, amount, index, parameter, parameter2) joined by commas: gold 100 then 3 of item 2 is "0,100,0,0,0,6,3,2,0,0".
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/Product.h"

namespace tovan::TovanSerializationExtensions2 {

/// The empty list gives the empty text.
std::string ListProductToString(std::span<const Product> products);
/// One product per whole group of five ints (a trailing partial group is ignored); the empty text is the empty
/// list. None, with an error log, when a piece is not a 32-bit int.
std::optional<std::vector<Product>> ListProductFromString(std::string_view text);

}  // namespace tovan::TovanSerializationExtensions2
