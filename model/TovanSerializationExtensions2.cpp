// TovanSerializationExtensions2: product lists to and from their comma-separated text.
#include "model/TovanSerializationExtensions2.h"

#include "model/TovanSerializationExtensions.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace tovan::TovanSerializationExtensions2 {

// Flattens products into ints, five each, and rebuilds them, leaving the text itself to the
// int-list functions. Writer and reader must keep the same order of five, or stored text changes
// meaning. The kind is cast from its number without a check that it is a known one.
std::string ListProductToString(std::span<const Product> products) {
  std::vector<int> values;
  values.reserve(products.size() * 5);
  for (const Product& product : products) {
    values.insert(values.end(), {static_cast<int>(product.quantity), product.amount, product.index, product.parameter,
                                 product.parameter2});
  }
  return TovanSerializationExtensions::ToString(values);
}

std::optional<std::vector<Product>> ListProductFromString(std::string_view text) {
  std::optional<std::vector<int>> values = TovanSerializationExtensions::ListIntFromString(text);
  if (!values) {
    engine::Debug::LogError(engine::Format("ListProductFromString: not a list of ints: \"{0}\"", text));
    return std::nullopt;
  }
  std::vector<Product> products;
  // Seven ints give one product and the last two are dropped.
  for (std::size_t i = 0; i + 5 <= values->size(); i += 5) {
    const int* v = values->data() + i;
    // This is the constructor's order, with index third, not the order of the fields, where index
    // comes last.
    products.emplace_back(static_cast<Quantity>(v[0]), v[1], v[2], v[3], v[4]);
  }
  return products;
}

}  // namespace tovan::TovanSerializationExtensions2
