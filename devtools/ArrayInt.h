// ArrayInt: a serialisable list of integers (the editor's form of an int list), with a pick weighted by the values.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/storage/JsonRecord.h"

namespace tovan {

class ArrayInt {
 public:
  using Values = std::vector<std::int32_t>;

  /// The list, never null. Copies of an ArrayInt get their own list; only the sharing constructor shares one.
  std::shared_ptr<Values> values = std::make_shared<Values>();

  ArrayInt() = default;
  /// Keeps the given list itself: a change made through either side shows on the other.
  explicit ArrayInt(std::shared_ptr<Values> shared);
  ArrayInt(std::int32_t value1, std::int32_t value2, std::int32_t value3, std::int32_t value4);
  ArrayInt(const ArrayInt& other) : values(std::make_shared<Values>(*other.values)) {}
  ArrayInt& operator=(const ArrayInt& other);
  ArrayInt(ArrayInt&&) = default;
  ArrayInt& operator=(ArrayInt&&) = default;

  /// A new ArrayInt with a copy of the list.
  ArrayInt Clone() const { return *this; }

  /// An index drawn with a chance proportional to its value, from the engine's shared generator: a single entry is
  /// 0 without a draw; otherwise one float in [0, total], both ends included, picks the first index whose running
  /// sum exceeds it. Nothing picked is -1: an empty list, all weights 0, and (kept as designed) a draw that lands
  /// exactly on the total.
  std::int32_t GetRandom() const;
};

/// Stored as {"values":[...]}, each number through the range-checked reader.
engine::JsonReadResult ReadJson(ArrayInt& array, const engine::Json& json, const engine::detail::JsonPath& at);
void to_json(engine::Json& json, const ArrayInt& array);
/// For nlohmann's own conversions; a bad text throws std::invalid_argument, which the record readers report.
void from_json(const engine::Json& json, ArrayInt& array);

}  // namespace tovan
