// ArrayInt: the weighted pick and the stored form.
#include "devtools/ArrayInt.h"

#include <stdexcept>
#include <utility>

#include "platform/core/Random.h"

namespace tovan {

// A null list is replaced by a new empty one, which keeps `values` non-null for the code that
// dereferences it unchecked.
ArrayInt::ArrayInt(std::shared_ptr<Values> shared) : values(shared ? std::move(shared) : std::make_shared<Values>()) {}

ArrayInt::ArrayInt(std::int32_t value1, std::int32_t value2, std::int32_t value3, std::int32_t value4)
    : values(std::make_shared<Values>(Values{value1, value2, value3, value4})) {}

ArrayInt& ArrayInt::operator=(const ArrayInt& other) {
  // Assigning makes a new list instead of writing into the old one, so another holder of a shared
  // list sees no change and the sharing ends here. Self-assignment keeps the list as it is.
  if (this != &other) values = std::make_shared<Values>(*other.values);
  return *this;
}

std::int32_t ArrayInt::GetRandom() const {
  const Values& weights = *values;
  if (weights.size() == 1) return 0;
  // Running sums in single precision, as the weights were always summed.
  std::vector<float> sums;
  sums.reserve(weights.size());
  float total = 0.0f;
  for (std::int32_t weight : weights) sums.push_back(total += static_cast<float>(weight));
  const float draw = engine::Random::Range(0.0f, total);
  // Weights 1, 3, 0, 6 give the sums 1, 4, 4, 10: a draw of 2.5 picks index 1 and a draw of 4
  // picks index 3. A zero weight repeats the sum before it, so the strict comparison never picks
  // it.
  for (std::size_t i = 0; i < sums.size(); ++i) {
    if (sums[i] > draw) return static_cast<std::int32_t>(i);
  }
  return -1;
}

engine::JsonReadResult ReadJson(ArrayInt& array, const engine::Json& json, const engine::detail::JsonPath& at) {
  if (!json.is_object()) return engine::detail::WrongType(at, "an object", json);
  auto found = json.find("values");
  // An object without "values" counts as success and leaves the list unchanged.
  if (found == json.end()) return engine::JsonReadResult::Ok();
  // Reading into a local list first means a failed read leaves the array untouched.
  ArrayInt::Values read;
  if (engine::JsonReadResult result = engine::detail::ReadValue(read, *found, engine::detail::JsonPath{&at, "values"});
      !result) {
    return result;
  }
  *array.values = std::move(read);
  return engine::JsonReadResult::Ok();
}

void to_json(engine::Json& json, const ArrayInt& array) { json = engine::Json{{"values", *array.values}}; }

void from_json(const engine::Json& json, ArrayInt& array) {
  if (engine::JsonReadResult result = ReadJson(array, json, engine::detail::JsonPath{}); !result) {
    throw std::invalid_argument(result.error());
  }
}

}  // namespace tovan
