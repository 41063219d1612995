// PlayerPrefLong: a 64-bit setting kept as decimal text in the preferences store, cached from construction.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tovan {

class PlayerPrefLong {
 public:
  /// Caches the stored value; a stored text that is not a 64-bit int is logged and read as 0.
  explicit PlayerPrefLong(std::string name);

  std::int64_t Value() const { return _currentValue; }
  /// Stores the decimal text, caches it and calls OnChanged, only when it differs from the cached value.
  void SetValue(std::int64_t value);

  const std::string& Key() const { return _name; }

  std::function<void(std::int64_t)> OnChanged;

 private:
  std::string _name;
  std::int64_t _currentValue = 0;
};

}  // namespace tovan
